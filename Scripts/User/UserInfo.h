/*
 * Declares a player module whose state falls into two groups. Stored members change through
 * setters that end in saveData, most plain flags by way of the shared setFlag helper. Run-only
 * members have inline setters that just assign, so changing them costs no save and leaves no trace
 * in the record. A load through setData replaces the stored group and leaves the run-only group
 * alone.
 */
#pragma once
// The player module of general switches, one-time markers and the caught-fish total, plus a few values
// that live only while the app runs. Every stored property's setter saves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/User/UserBase.h"

// To add a stored flag, give it a member with a default, a setter through setFlag, and a line in
// both setData and saveData. The default is what getters return until a record has been loaded.
class UserInfo : public UserBase {
public:
    bool isActiveBgm() const { return m_isActiveBgm; }
    void setIsActiveBgm(bool value);  // also switches the music channel
    bool isActiveSE() const { return m_isActiveSE; }
    void setIsActiveSE(bool value);  // also switches the effect channel
    bool isActiveVibration() const { return m_isActiveVibration; }
    // Passes the member itself by reference, so setFlag can change it before saving. Each call
    // saves, even when the value is the same as before.
    void setIsActiveVibration(bool value) { setFlag(m_isActiveVibration, value); }
    bool isAskReview() const { return m_isAskReview; }
    void setIsAskReview(bool value) { setFlag(m_isAskReview, value); }
    bool isNoAds() const { return m_isNoAds; }
    void setIsNoAds(bool value) { setFlag(m_isNoAds, value); }
    bool isShowCartoon() const { return m_isShowCartoon; }
    void setIsShowCartoon(bool value) { setFlag(m_isShowCartoon, value); }
    bool isGetNewbiePackage() const { return m_isGetNewbiePackage; }
    void setIsGetNewbiePackage(bool value) { setFlag(m_isGetNewbiePackage, value); }
    bool isShowedNewbiePackage() const { return m_isShowedNewbiePackage; }
    void setIsShowedNewbiePackage(bool value) { setFlag(m_isShowedNewbiePackage, value); }
    bool isGetGraywhalePackage() const { return m_isGetGraywhalePackage; }
    void setIsGetGraywhalePackage(bool value) { setFlag(m_isGetGraywhalePackage, value); }
    bool isGetLeviathanPackage() const { return m_isGetLeviathanPackage; }
    void setIsGetLeviathanPackage(bool value) { setFlag(m_isGetLeviathanPackage, value); }
    bool isGetNewUserPackage() const { return m_isGetNewUserPackage; }
    void setIsGetNewUserPackage(bool value) { setFlag(m_isGetNewUserPackage, value); }
    bool isShowedNewUserPackage() const { return m_isShowedNewUserPackage; }
    void setIsShowedNewUserPackage(bool value) { setFlag(m_isShowedNewUserPackage, value); }
    bool isShowedFirstPVP() const { return m_isShowedFirstPVP; }
    void setIsShowedFirstPVP(bool value) { setFlag(m_isShowedFirstPVP, value); }
    bool isShowedHatcheryEvent() const { return m_isShowedHatcheryEvent; }
    void setIsShowedHatcheryEvent(bool value) { setFlag(m_isShowedHatcheryEvent, value); }
    // There is no plain setter: the total changes only through addCaughtFishCount and setData. It
    // is never negative, as it starts at 0, a load raises negative values to 0, and counting stops
    // at the maximum.
    int64_t caughtFishCount() const { return m_caughtFishCount; }
    // Returns a reference to the member, so a later setter call or load changes what the caller
    // sees; copy it to keep the old value.
    const std::optional<std::string>& moregameOpenTriggerTime() const { return m_moregameOpenTriggerTime; }
    // Pass std::nullopt to clear the time. The text is stored as given, with no check of its
    // format.
    void setMoregameOpenTriggerTime(std::optional<std::string> value);
    // A shop gift is given once per Shop table row; taking it saves at once.
    bool isTakenShopGift(int shopId) const;
    // A second call with the same id changes nothing and does not save.
    void setTakenShopGift(int shopId);
    const std::vector<int>& takenShopGiftIds() const { return m_takenShopGiftIds; }

    // This run only; never stored.
    int curAquariumId() const { return m_curAquariumId; }
    // The id is not checked here; initialize sets it back to 1.
    void setCurAquariumId(int id) { m_curAquariumId = id; }
    bool isShowedOneShotNewbiePackage() const { return m_isShowedOneShotNewbiePackage; }
    void setIsShowedOneShotNewbiePackage(bool value) { m_isShowedOneShotNewbiePackage = value; }
    bool isShowedMoveGuide() const { return m_isShowedMoveGuide; }
    void setIsShowedMoveGuide(bool value) { m_isShowedMoveGuide = value; }
    bool canOpenMoreGameWindow() const { return m_canOpenMoreGameWindow; }
    void setCanOpenMoreGameWindow(bool value) { m_canOpenMoreGameWindow = value; }
    bool inHouseAdGranted() const { return m_inHouseAdGranted; }
    void setInHouseAdGranted(bool value) { m_inHouseAdGranted = value; }
    int fishingSuccessCount() const { return m_fishingSuccessCount; }
    void setFishingSuccessCount(int value) { m_fishingSuccessCount = value; }

    void initialize() override;
    // Replaces the stored members without saving. A record of the wrong type is ignored.
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    // One more fish; the total stops at the largest value.
    void addCaughtFishCount();

private:
    // Works only on members of this object that saveData writes; for a run-only member the save
    // would be wasted.
    void setFlag(bool& field, bool value);

    bool m_isActiveBgm = true;
    bool m_isActiveSE = true;
    bool m_isActiveVibration = true;
    bool m_isAskReview = false;
    bool m_isNoAds = false;
    bool m_isShowCartoon = false;
    bool m_isGetNewbiePackage = false;
    bool m_isShowedNewbiePackage = false;
    bool m_isGetGraywhalePackage = false;
    bool m_isGetLeviathanPackage = false;
    bool m_isGetNewUserPackage = false;
    bool m_isShowedNewUserPackage = false;
    bool m_isShowedFirstPVP = false;
    bool m_isShowedHatcheryEvent = false;
    // 64 bits wide, and only ever raised by one at a time outside a load.
    int64_t m_caughtFishCount = 0;
    std::optional<std::string> m_moregameOpenTriggerTime;
    // Ids in the order they were taken. Lookup is a linear search, so its cost grows with the
    // number of gifts taken.
    std::vector<int> m_takenShopGiftIds;
    int m_curAquariumId = 1;
    bool m_isShowedOneShotNewbiePackage = false;
    bool m_isShowedMoveGuide = false;
    bool m_canOpenMoreGameWindow = false;
    bool m_inHouseAdGranted = false;
    int m_fishingSuccessCount = 0;
};
