#pragma once
// The root of the player state: one object per player module, and the whole-state steps. initialize runs
// once per run; deserialize runs at start-up and again at every reload, cloud load and restore load; each
// module saves itself after every change, and saveAll rewrites every stored record.
#include <memory>
#include <vector>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/Services/IPlayerState.h"

namespace Engine {
class Preferences;
}

class UserBase;
class UserDataSerializer;
class UserInfo;
class UserCurrency;
class UserOptionItem;
class UserStatus;
class UserChest;
class UserCrew;
class UserBoat;
class UserCarry;
class UserQuest;
class UserRod;
class UserReel;
class UserFishLine;
class UserAquarium;
class UserCatalog;
class UserMap;
class UserDailyReserve;
class UserTutorial;
class UserShopFreeGold;
class UserCoupon;
class UserSummon;
class UserContinuousLoginBait;
class UserEventMap;
class UserFriendSummon;
class UserBossQuest;
class UserMapQuest;
class UserTicket;
class UserProfile;
class UserPVPSettings;
class UserCostume;
class UserBuff;
class UserHatchery;
class UserUpdateReward;
class UserCouponV2;
class UserInfoV2;
class UserSurvival;
class UserSeasonPass;

// Each User installs itself as the registry's player state while it lives (the last made answers).
class User : public Corvex::NonMonoSingleton<User>, private IPlayerState {
public:
    // The game uses instance(); tests and tools may make their own.
    User();
    ~User() override;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    UserInfo& userInfo() const { return *m_userInfo; }
    UserCurrency& userCurrency() const { return *m_userCurrency; }
    UserOptionItem& userOptionItem() const { return *m_userOptionItem; }
    UserStatus& userStatus() const { return *m_userStatus; }
    UserChest& userChest() const { return *m_userChest; }
    UserCrew& userCrew() const { return *m_userCrew; }
    UserBoat& userBoat() const { return *m_userBoat; }
    UserCarry& userCarry() const { return *m_userCarry; }
    UserQuest& userQuest() const { return *m_userQuest; }
    UserRod& userRod() const { return *m_userRod; }
    UserReel& userReel() const { return *m_userReel; }
    UserFishLine& userFishLine() const { return *m_userFishLine; }
    UserAquarium& userAquarium() const { return *m_userAquarium; }
    UserCatalog& userCatalog() const { return *m_userCatalog; }
    UserMap& userMap() const { return *m_userMap; }
    UserDailyReserve& userDailyReserve() const { return *m_userDailyReserve; }
    UserTutorial& userTutorial() const { return *m_userTutorial; }
    UserShopFreeGold& userShopFreeGold() const { return *m_userShopFreeGold; }
    UserCoupon& userCoupon() const { return *m_userCoupon; }
    UserSummon& userSummon() const { return *m_userSummon; }
    UserContinuousLoginBait& userContinuousLoginBait() const { return *m_userContinuousLoginBait; }
    UserEventMap& userEventMap() const { return *m_userEventMap; }
    UserFriendSummon& userFriendSummon() const { return *m_userFriendSummon; }
    UserBossQuest& userBossQuest() const { return *m_userBossQuest; }
    UserMapQuest& userMapQuest() const { return *m_userMapQuest; }
    UserTicket& userTicket() const { return *m_userTicket; }
    UserProfile& userProfile() const { return *m_userProfile; }
    UserPVPSettings& userPVPSettings() const { return *m_userPVPSettings; }
    UserCostume& userCostume() const { return *m_userCostume; }
    UserBuff& userBuff() const { return *m_userBuff; }
    UserHatchery& userHatchery() const { return *m_userHatchery; }
    UserUpdateReward& userUpdateReward() const { return *m_userUpdateReward; }
    UserCouponV2& userCouponV2() const { return *m_userCouponV2; }
    UserInfoV2& userInfoV2() const { return *m_userInfoV2; }
    UserSurvival& userSurvival() const { return *m_userSurvival; }
    UserSeasonPass& userSeasonPass() const { return *m_userSeasonPass; }

    bool isInitialized() const { return m_isInitialized; }
    // Back to before initialize (the game's process-state reset): every module is made anew, so the next boot
    // brings each to its defaults again and restarts their routines, which the engine reset has stopped.
    // References to the old modules end here.
    void resetInitialized();

    // Defaults of the 34 stored modules (userCoupon and userFriendSummon stay uninitialised).
    void initialize();
    // Feeds every stored module the serializer's record of its key (none keeps the module as it is), then
    // runs the costume module's post step. isCloudData tells a cloud or restore load from a local one.
    void deserialize(const UserDataSerializer& serializer, bool isCloudData);
    void postDeserialize();
    // Writes the records the store does not hold yet (a first start, or one cut short); records already
    // stored, damaged ones included, are left alone. The number written; nothing before initialize.
    int saveMissing(const Engine::Preferences& preferences);
    // Writes all 34 stored records; nothing before initialize.
    void saveAll();

    // The modules in each step's order (tests, diagnostics).
    std::vector<UserBase*> modules() const;
    std::vector<UserBase*> initializeOrder() const;
    std::vector<UserBase*> saveOrder() const;
    struct Feed {
        UserBase* module;
        int key;  // eUserDataKey
    };
    std::vector<Feed> deserializeOrder() const;

private:
    void makeModules();

    std::unique_ptr<UserInfo> m_userInfo;
    std::unique_ptr<UserCurrency> m_userCurrency;
    std::unique_ptr<UserOptionItem> m_userOptionItem;
    std::unique_ptr<UserStatus> m_userStatus;
    std::unique_ptr<UserChest> m_userChest;
    std::unique_ptr<UserCrew> m_userCrew;
    std::unique_ptr<UserBoat> m_userBoat;
    std::unique_ptr<UserCarry> m_userCarry;
    std::unique_ptr<UserQuest> m_userQuest;
    std::unique_ptr<UserRod> m_userRod;
    std::unique_ptr<UserReel> m_userReel;
    std::unique_ptr<UserFishLine> m_userFishLine;
    std::unique_ptr<UserAquarium> m_userAquarium;
    std::unique_ptr<UserCatalog> m_userCatalog;
    std::unique_ptr<UserMap> m_userMap;
    std::unique_ptr<UserDailyReserve> m_userDailyReserve;
    std::unique_ptr<UserTutorial> m_userTutorial;
    std::unique_ptr<UserShopFreeGold> m_userShopFreeGold;
    std::unique_ptr<UserCoupon> m_userCoupon;
    std::unique_ptr<UserSummon> m_userSummon;
    std::unique_ptr<UserContinuousLoginBait> m_userContinuousLoginBait;
    std::unique_ptr<UserEventMap> m_userEventMap;
    std::unique_ptr<UserFriendSummon> m_userFriendSummon;
    std::unique_ptr<UserBossQuest> m_userBossQuest;
    std::unique_ptr<UserMapQuest> m_userMapQuest;
    std::unique_ptr<UserTicket> m_userTicket;
    std::unique_ptr<UserProfile> m_userProfile;
    std::unique_ptr<UserPVPSettings> m_userPVPSettings;
    std::unique_ptr<UserCostume> m_userCostume;
    std::unique_ptr<UserBuff> m_userBuff;
    std::unique_ptr<UserHatchery> m_userHatchery;
    std::unique_ptr<UserUpdateReward> m_userUpdateReward;
    std::unique_ptr<UserCouponV2> m_userCouponV2;
    std::unique_ptr<UserInfoV2> m_userInfoV2;
    std::unique_ptr<UserSurvival> m_userSurvival;
    std::unique_ptr<UserSeasonPass> m_userSeasonPass;
    bool m_isInitialized = false;

    // What the messages and the scheduler read and store through the registry.
    int equippedBoatId() const override;
    int equippedCrewId() const override;
    int equippedCostumeId() const override;
    float rodPower() const override;
    float fishLineLength() const override;
    float reelLengthPercent() const override;
    void addEventMapFish(int uid) override;
    void saveShopFreeGold() override;

    // Last, so that it is taken out before the modules go.
    ScopedService<IPlayerState> m_installed;
};
