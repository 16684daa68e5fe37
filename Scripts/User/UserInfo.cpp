/*
 * Keeps player switches, markers and the caught-fish total in members and copies them to and from
 * a stored record. A setter changes its member first and then calls saveData, which builds a fresh
 * record from the members. setData runs the other way: it loads a record and passes the sound and
 * no-ads settings on to GameServices. Both return at once while m_isInitialized is false, so a
 * load made too early is dropped.
 */
#include "Scripts/User/UserInfo.h"

#include <algorithm>
#include <limits>

#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"

// Only these fields go back to their defaults; others, such as the caught-fish total, keep what
// they hold.
void UserInfo::initialize() {
    UserBase::initialize();
    m_curAquariumId = 1;
    m_takenShopGiftIds.clear();
    m_isActiveBgm = true;
    m_isActiveSE = true;
    m_isActiveVibration = true;
}

// The assignment has to come first because saveData reads the members, so field must refer to a
// member of this object.
void UserInfo::setFlag(bool& field, bool value) {
    field = value;
    saveData();
}

void UserInfo::setIsActiveBgm(bool value) {
    m_isActiveBgm = value;
    GameServices::setActiveBgm(value);
    saveData();
}

void UserInfo::setIsActiveSE(bool value) {
    m_isActiveSE = value;
    GameServices::setActiveSE(value);
    saveData();
}

void UserInfo::setMoregameOpenTriggerTime(std::optional<std::string> value) {
    m_moregameOpenTriggerTime = std::move(value);
    saveData();
}

bool UserInfo::isTakenShopGift(int shopId) const {
    return std::find(m_takenShopGiftIds.begin(), m_takenShopGiftIds.end(), shopId) != m_takenShopGiftIds.end();
}

void UserInfo::setTakenShopGift(int shopId) {
    // A repeated id returns early, which keeps the list free of duplicates and avoids a needless
    // save.
    if (isTakenShopGift(shopId)) return;
    m_takenShopGiftIds.push_back(shopId);
    saveData();
}

void UserInfo::addCaughtFishCount() {
    // Tested before the increment because signed overflow is undefined. At the limit nothing is
    // sent or saved; otherwise 41 becomes 42, and 42 goes to both services and into the record.
    if (m_caughtFishCount == std::numeric_limits<int64_t>::max()) return;
    ++m_caughtFishCount;
    GameServices::setLeaderboard(m_caughtFishCount);
    GameServices::setUserPropertyCaughtFish(m_caughtFishCount);
    saveData();
}

void UserInfo::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserInfoData::Data*>(record);
    // A null record or one of another type leaves the current values as they are.
    if (!data) return;
    m_isActiveBgm = data->isActiveBgm;
    m_isActiveSE = data->isActiveSE;
    m_isActiveVibration = data->isActiveVibration;
    // The setters are bypassed during a load, since each of them would save a half-loaded mix of
    // old and new values.
    GameServices::setActiveBgm(m_isActiveBgm);
    GameServices::setActiveSE(m_isActiveSE);
    m_isAskReview = data->isAskReview;
    m_isNoAds = data->isNoAds;
    // A damaged negative total reads as none caught.
    m_caughtFishCount = data->caughtFishCount < 0 ? 0 : data->caughtFishCount;
    m_isShowCartoon = data->isShowCartoon;
    m_isGetNewbiePackage = data->isGetNewbiePackage;
    m_isShowedNewbiePackage = data->isShowedNewbiePackage;
    m_isGetGraywhalePackage = data->isGetGraywhalePackage;
    m_isGetLeviathanPackage = data->isGetLeviathanPackage;
    m_isGetNewUserPackage = data->isGetNewUserPackage;
    m_isShowedNewUserPackage = data->isShowedNewUserPackage;
    m_isShowedFirstPVP = data->isShowedFirstPVP;
    m_isShowedHatcheryEvent = data->isShowedHatcheryEvent;
    m_moregameOpenTriggerTime = data->moregameOpenTriggerTime;
    m_takenShopGiftIds = data->takenShopGiftIds;
    GameServices::setNoAds(m_isNoAds);
}

void UserInfo::saveData() {
    if (!m_isInitialized) return;
    // The record starts from its own defaults, so a new stored field needs a line here and one in
    // setData to survive a restart.
    auto data = std::make_shared<UserInfoData::Data>();
    data->isActiveBgm = m_isActiveBgm;
    data->isActiveSE = m_isActiveSE;
    data->isAskReview = m_isAskReview;
    data->isNoAds = m_isNoAds;
    data->caughtFishCount = m_caughtFishCount;
    data->isShowCartoon = m_isShowCartoon;
    data->isActiveVibration = m_isActiveVibration;
    data->isGetNewbiePackage = m_isGetNewbiePackage;
    data->isShowedNewbiePackage = m_isShowedNewbiePackage;
    data->isGetGraywhalePackage = m_isGetGraywhalePackage;
    data->isGetLeviathanPackage = m_isGetLeviathanPackage;
    data->isGetNewUserPackage = m_isGetNewUserPackage;
    data->isShowedNewUserPackage = m_isShowedNewUserPackage;
    data->isShowedFirstPVP = m_isShowedFirstPVP;
    data->isShowedHatcheryEvent = m_isShowedHatcheryEvent;
    data->moregameOpenTriggerTime = m_moregameOpenTriggerTime;
    data->takenShopGiftIds = m_takenShopGiftIds;
    writeRecord(eUserDataKey::Info, std::move(data));
}
