/*
 * Builds the player-state modules, answers the registry's player-state questions from them, and
 * runs the steps that touch the whole state. Construction makes the modules and registers the
 * object; initialize then sets up their defaults, deserialize feeds them stored records, and
 * saveMissing or saveAll writes records back. Each step walks its own fixed list, so a stored
 * module has to stand in the initialize, save and deserialize lists alike. The initialized flag is
 * shared: while it is false, both save steps do nothing. resetInitialized replaces the modules and
 * clears the flag, after which initialize must run again.
 */
#include "Scripts/User/User.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/User/UserModules.h"

// The modules come first, because from the moment of install a caller may reach this object
// through the registry, and the overrides below dereference module pointers without a check.
User::User() {
    makeModules();
    m_installed.install(this);
}

// Modules are made in property order.
void User::makeModules() {
    // Also runs on reset. Each assignment builds the new module before the old one is destroyed,
    // so for a moment both exist, and the modules further down are still the old ones.
    m_userInfo = std::make_unique<UserInfo>();
    m_userCurrency = std::make_unique<UserCurrency>();
    m_userOptionItem = std::make_unique<UserOptionItem>();
    m_userStatus = std::make_unique<UserStatus>();
    m_userChest = std::make_unique<UserChest>();
    m_userCrew = std::make_unique<UserCrew>();
    m_userBoat = std::make_unique<UserBoat>();
    m_userCarry = std::make_unique<UserCarry>();
    m_userQuest = std::make_unique<UserQuest>();
    m_userRod = std::make_unique<UserRod>();
    m_userReel = std::make_unique<UserReel>();
    m_userFishLine = std::make_unique<UserFishLine>();
    m_userAquarium = std::make_unique<UserAquarium>();
    m_userCatalog = std::make_unique<UserCatalog>();
    m_userMap = std::make_unique<UserMap>();
    m_userDailyReserve = std::make_unique<UserDailyReserve>();
    m_userTutorial = std::make_unique<UserTutorial>();
    m_userShopFreeGold = std::make_unique<UserShopFreeGold>();
    m_userCoupon = std::make_unique<UserCoupon>();
    m_userSummon = std::make_unique<UserSummon>();
    m_userContinuousLoginBait = std::make_unique<UserContinuousLoginBait>();
    m_userEventMap = std::make_unique<UserEventMap>();
    m_userFriendSummon = std::make_unique<UserFriendSummon>();
    m_userBossQuest = std::make_unique<UserBossQuest>();
    m_userMapQuest = std::make_unique<UserMapQuest>();
    m_userTicket = std::make_unique<UserTicket>();
    m_userProfile = std::make_unique<UserProfile>();
    m_userPVPSettings = std::make_unique<UserPVPSettings>();
    m_userCostume = std::make_unique<UserCostume>();
    m_userBuff = std::make_unique<UserBuff>();
    m_userHatchery = std::make_unique<UserHatchery>();
    m_userUpdateReward = std::make_unique<UserUpdateReward>();
    m_userCouponV2 = std::make_unique<UserCouponV2>();
    m_userInfoV2 = std::make_unique<UserInfoV2>();
    m_userSurvival = std::make_unique<UserSurvival>();
    m_userSeasonPass = std::make_unique<UserSeasonPass>();
}

// The registration is left in place: the overrides look up their module at the time of the call,
// so the registry answers from the new modules at once.
void User::resetInitialized() {
    // Every module anew: the next boot starts from the defaults, never from what the last run left in memory
    // (a module's initialize sets up its tables, not every value it holds).
    makeModules();
    // With the flag down, saveAll and saveMissing cannot write the bare new modules over stored
    // records before initialize has run.
    m_isInitialized = false;
}

// Defaulted here rather than in the header, since unique_ptr needs the complete module types to
// delete them and the header only forward-declares them.
User::~User() = default;

// This and the next seven are the IPlayerState answers. They forward to the owning module and hold
// no copy, so a change in a module shows in the next call.
int User::equippedBoatId() const { return userBoat().equipId(); }
int User::equippedCrewId() const { return userCrew().equipId(); }
int User::equippedCostumeId() const { return userCostume().equipId(); }
float User::rodPower() const { return userRod().power(); }
float User::fishLineLength() const { return userFishLine().length(); }
float User::reelLengthPercent() const { return userReel().lengthPercent(); }
void User::addEventMapFish(int uid) { userEventMap().addFish(uid); }
void User::saveShopFreeGold() { userShopFreeGold().saveData(); }

// All 36 modules, in the order makeModules creates them. This is the one list that includes
// userCoupon and userFriendSummon; the step lists below leave them out. The pointers are borrowed
// and end with resetInitialized or this object.
std::vector<UserBase*> User::modules() const {
    return {m_userInfo.get(), m_userCurrency.get(), m_userOptionItem.get(), m_userStatus.get(), m_userChest.get(), m_userCrew.get(), m_userBoat.get(), m_userCarry.get(), m_userQuest.get(), m_userRod.get(), m_userReel.get(), m_userFishLine.get(), m_userAquarium.get(), m_userCatalog.get(), m_userMap.get(), m_userDailyReserve.get(), m_userTutorial.get(), m_userShopFreeGold.get(), m_userCoupon.get(), m_userSummon.get(), m_userContinuousLoginBait.get(), m_userEventMap.get(), m_userFriendSummon.get(), m_userBossQuest.get(), m_userMapQuest.get(), m_userTicket.get(), m_userProfile.get(), m_userPVPSettings.get(), m_userCostume.get(), m_userBuff.get(), m_userHatchery.get(), m_userUpdateReward.get(), m_userCouponV2.get(), m_userInfoV2.get(), m_userSurvival.get(), m_userSeasonPass.get()};
}

// Differs from creation order in two places: the catalog and map come before the quest, and the
// status waits until after the free-gold shop.
std::vector<UserBase*> User::initializeOrder() const {
    return {m_userInfo.get(), m_userCurrency.get(), m_userOptionItem.get(), m_userChest.get(), m_userCrew.get(), m_userBoat.get(), m_userCarry.get(), m_userCatalog.get(), m_userMap.get(), m_userQuest.get(), m_userRod.get(), m_userReel.get(), m_userFishLine.get(), m_userAquarium.get(), m_userDailyReserve.get(), m_userTutorial.get(), m_userShopFreeGold.get(), m_userStatus.get(), m_userSummon.get(), m_userContinuousLoginBait.get(), m_userEventMap.get(), m_userBossQuest.get(), m_userMapQuest.get(), m_userTicket.get(), m_userProfile.get(), m_userPVPSettings.get(), m_userCostume.get(), m_userBuff.get(), m_userHatchery.get(), m_userUpdateReward.get(), m_userCouponV2.get(), m_userInfoV2.get(), m_userSurvival.get(), m_userSeasonPass.get()};
}

// Holds the same 34 modules as initializeOrder, but the catalog follows the aquarium and the
// summon precedes the status.
std::vector<UserBase*> User::saveOrder() const {
    return {m_userInfo.get(), m_userCurrency.get(), m_userOptionItem.get(), m_userChest.get(), m_userCrew.get(), m_userBoat.get(), m_userCarry.get(), m_userMap.get(), m_userQuest.get(), m_userRod.get(), m_userReel.get(), m_userFishLine.get(), m_userAquarium.get(), m_userCatalog.get(), m_userDailyReserve.get(), m_userTutorial.get(), m_userShopFreeGold.get(), m_userSummon.get(), m_userStatus.get(), m_userContinuousLoginBait.get(), m_userEventMap.get(), m_userBossQuest.get(), m_userMapQuest.get(), m_userTicket.get(), m_userProfile.get(), m_userPVPSettings.get(), m_userCostume.get(), m_userBuff.get(), m_userHatchery.get(), m_userUpdateReward.get(), m_userCouponV2.get(), m_userInfoV2.get(), m_userSurvival.get(), m_userSeasonPass.get()};
}

// Pairs a module with the key of its record. The key is kept as an int, so the header needs no
// definition of eUserDataKey; users of the list cast it back. Here the catalog comes before the
// carry module. saveMissing walks this list too, because it needs the key as well as the module.
std::vector<User::Feed> User::deserializeOrder() const {
    return {
        {m_userInfo.get(), static_cast<int>(eUserDataKey::Info)},
        {m_userCurrency.get(), static_cast<int>(eUserDataKey::Currency)},
        {m_userOptionItem.get(), static_cast<int>(eUserDataKey::OptionItem)},
        {m_userChest.get(), static_cast<int>(eUserDataKey::Chest)},
        {m_userCrew.get(), static_cast<int>(eUserDataKey::Crew)},
        {m_userBoat.get(), static_cast<int>(eUserDataKey::Boat)},
        {m_userCatalog.get(), static_cast<int>(eUserDataKey::Catalog)},
        {m_userCarry.get(), static_cast<int>(eUserDataKey::Carry)},
        {m_userMap.get(), static_cast<int>(eUserDataKey::Map)},
        {m_userQuest.get(), static_cast<int>(eUserDataKey::Quest)},
        {m_userRod.get(), static_cast<int>(eUserDataKey::Rod)},
        {m_userReel.get(), static_cast<int>(eUserDataKey::Reel)},
        {m_userFishLine.get(), static_cast<int>(eUserDataKey::FishLine)},
        {m_userAquarium.get(), static_cast<int>(eUserDataKey::Aquarium)},
        {m_userDailyReserve.get(), static_cast<int>(eUserDataKey::DailyReserve)},
        {m_userTutorial.get(), static_cast<int>(eUserDataKey::Tutorial)},
        {m_userShopFreeGold.get(), static_cast<int>(eUserDataKey::ShopFreeGold)},
        {m_userSummon.get(), static_cast<int>(eUserDataKey::Summon)},
        {m_userStatus.get(), static_cast<int>(eUserDataKey::Status)},
        {m_userContinuousLoginBait.get(), static_cast<int>(eUserDataKey::ContinuousLoginBait)},
        {m_userEventMap.get(), static_cast<int>(eUserDataKey::EventMap)},
        {m_userBossQuest.get(), static_cast<int>(eUserDataKey::BossQuest)},
        {m_userMapQuest.get(), static_cast<int>(eUserDataKey::MapQuest)},
        {m_userTicket.get(), static_cast<int>(eUserDataKey::Ticket)},
        {m_userProfile.get(), static_cast<int>(eUserDataKey::Profile)},
        {m_userPVPSettings.get(), static_cast<int>(eUserDataKey::PVPSettings)},
        {m_userCostume.get(), static_cast<int>(eUserDataKey::Costume)},
        {m_userBuff.get(), static_cast<int>(eUserDataKey::Buff)},
        {m_userHatchery.get(), static_cast<int>(eUserDataKey::Hatchery)},
        {m_userUpdateReward.get(), static_cast<int>(eUserDataKey::UpdateReward)},
        {m_userCouponV2.get(), static_cast<int>(eUserDataKey::CouponV2)},
        {m_userInfoV2.get(), static_cast<int>(eUserDataKey::InfoV2)},
        {m_userSurvival.get(), static_cast<int>(eUserDataKey::Survival)},
        {m_userSeasonPass.get(), static_cast<int>(eUserDataKey::SeasonPass)},
    };
}

// The flag rises only after the last module is done, so a saveAll or saveMissing reached from
// inside a module's initialize returns without writing half-built state.
void User::initialize() {
    for (auto* module : initializeOrder()) module->initialize();
    m_isInitialized = true;
}

// Does not test the initialized flag itself; the modules decide what to do with a record that
// arrives early.
void User::deserialize(const UserDataSerializer& serializer, bool isCloudData) {
    (void)isCloudData;  // both kinds of load feed the modules alike
    for (const auto& feed : deserializeOrder()) {
        // The local holds the record while the module reads it through a plain pointer. With no
        // record the pointer is null, which setData must accept.
        auto record = serializer.getData(static_cast<eUserDataKey>(feed.key));
        feed.module->setData(record.get());
    }
    // Runs after the loop, when the other modules already hold their loaded data.
    m_userCostume->postDeserialize();
}

void User::postDeserialize() { m_userCostume->postDeserialize(); }

// The store is only asked here; the writing goes through the module's own saveData. If 30 of the
// 34 keys exist, four modules save and the result is 4.
int User::saveMissing(const Engine::Preferences& preferences) {
    if (!m_isInitialized) return 0;
    int written = 0;
    for (const auto& feed : deserializeOrder()) {
        // Only the presence of the key counts, its content is not read. That is what keeps a
        // damaged record from being overwritten with defaults.
        if (preferences.hasKey(UserDataKeys::name(static_cast<eUserDataKey>(feed.key)))) continue;
        feed.module->saveData();
        ++written;
    }
    return written;
}

// Unlike saveMissing, this does not look at what is stored, so it also replaces records that could
// not be read.
void User::saveAll() {
    if (!m_isInitialized) return;
    for (auto* module : saveOrder()) module->saveData();
    Corvex::Console::debug("[All] Save");
}
