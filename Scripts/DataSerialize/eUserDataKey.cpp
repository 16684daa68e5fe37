/*
 * Maps each record key of the player save to its stored name and to a holder of its record kind,
 * and a name back to its key. The enum value is the shared index: it picks the entry in the name
 * table and the slot in the key lists, so the enum, the count, the table and the holder switch
 * have to change together. UserDataSerializer turns a key into its store name here before it reads
 * or writes a record. The key lists are built once, on first use, and are read-only afterwards.
 */
#include "Scripts/DataSerialize/eUserDataKey.h"

#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/Data/UserDailyReserveData.h"
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"
#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"

namespace {
// Indexed by enum value, so the order must match eUserDataKey: Rod is 8 and kNames[8] is "Rod". A
// swapped pair would send two records to each other's entry, and a changed text would leave
// records saved under the old one unreachable. An initialiser may be shorter than its array, so a
// forgotten entry still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, UserDataKeys::kCount> kNames = {
    "Info",
    "Currency",
    "OptionItem",
    "Chest",
    "Crew",
    "Boat",
    "Carry",
    "Quest",
    "Rod",
    "Reel",
    "FishLine",
    "Aquarium",
    "Catalog",
    "Map",
    "DailyReserve",
    "Tutorial",
    "ShopFreeGold",
    "Summon",
    "ContinuousLoginBait",
    "Status",
    "EventMap",
    "BossQuest",
    "MapQuest",
    "Profile",
    "Ticket",
    "PVPSettings",
    "Costume",
    "Buff",
    "Hatchery",
    "UpdateReward",
    "CouponV2",
    "InfoV2",
    "Survival",
    "SeasonPass",
};
}  // namespace

const std::array<eUserDataKey, UserDataKeys::kCount>& UserDataKeys::all() {
    // Casting the index gives the key because the values run from 0 to 33 without a gap; a hole in
    // the enum would put a value here that has no member.
    static const auto keys = [] {
        std::array<eUserDataKey, kCount> out{};
        for (int i = 0; i < kCount; ++i) out[i] = static_cast<eUserDataKey>(i);
        return out;
    }();
    return keys;
}

const std::array<eUserDataKey, UserDataKeys::kCount>& UserDataKeys::readOrder() {
    static const auto keys = [] {
        // Starts as a copy of value order, so a key added at the end is included without a change
        // here. Slots 18 and 19 must both be written, or one key would appear twice and the other
        // be missed.
        std::array<eUserDataKey, kCount> out = all();
        // Status is read before ContinuousLoginBait.
        out[18] = eUserDataKey::Status;
        out[19] = eUserDataKey::ContinuousLoginBait;
        return out;
    }();
    return keys;
}

// The view points at a literal and stays valid for the whole run. An enum can hold other ints
// through a cast, so the range is checked before indexing: 34 gives an empty view, not a read past
// the table.
std::string_view UserDataKeys::name(eUserDataKey key) {
    const int i = static_cast<int>(key);
    return (i >= 0 && i < kCount) ? kNames[i] : std::string_view();
}

// A linear search with exact, case-sensitive comparison: "Rod" matches at index 8 and gives Rod,
// while "rod" reaches the end and gives nullopt.
std::optional<eUserDataKey> UserDataKeys::fromName(std::string_view name) {
    for (int i = 0; i < kCount; ++i)
        if (kNames[i] == name) return static_cast<eUserDataKey>(i);
    return std::nullopt;
}

// make_unique needs the full type of each holder, which is why the data headers are included
// above. There is no default label, so a compiler that warns about unhandled enum values can point
// out a key added without a holder.
std::unique_ptr<DataSerializerData> UserDataKeys::makeHolder(eUserDataKey key) {
    switch (key) {
        case eUserDataKey::Info: return std::make_unique<UserInfoData>();
        case eUserDataKey::Currency: return std::make_unique<UserCurrencyData>();
        case eUserDataKey::OptionItem: return std::make_unique<UserOptionItemData>();
        case eUserDataKey::Chest: return std::make_unique<UserChestData>();
        case eUserDataKey::Crew: return std::make_unique<UserCrewData>();
        case eUserDataKey::Boat: return std::make_unique<UserBoatData>();
        case eUserDataKey::Carry: return std::make_unique<UserCarryData>();
        case eUserDataKey::Quest: return std::make_unique<UserQuestData>();
        case eUserDataKey::Rod: return std::make_unique<UserRodData>();
        case eUserDataKey::Reel: return std::make_unique<UserReelData>();
        case eUserDataKey::FishLine: return std::make_unique<UserFishLineData>();
        case eUserDataKey::Aquarium: return std::make_unique<UserAquariumData>();
        case eUserDataKey::Catalog: return std::make_unique<UserCatalogData>();
        case eUserDataKey::Map: return std::make_unique<UserMapData>();
        case eUserDataKey::DailyReserve: return std::make_unique<UserDailyReserveData>();
        case eUserDataKey::Tutorial: return std::make_unique<UserTutorialData>();
        case eUserDataKey::ShopFreeGold: return std::make_unique<UserShopFreeGoldData>();
        case eUserDataKey::Summon: return std::make_unique<UserSummonData>();
        case eUserDataKey::ContinuousLoginBait: return std::make_unique<UserContinuousLoginBaitData>();
        case eUserDataKey::Status: return std::make_unique<UserStatusData>();
        case eUserDataKey::EventMap: return std::make_unique<UserEventMapData>();
        case eUserDataKey::BossQuest: return std::make_unique<UserBossQuestData>();
        case eUserDataKey::MapQuest: return std::make_unique<UserMapQuestData>();
        case eUserDataKey::Profile: return std::make_unique<UserProfileData>();
        case eUserDataKey::Ticket: return std::make_unique<UserTicketData>();
        case eUserDataKey::PVPSettings: return std::make_unique<UserPVPSettingsData>();
        case eUserDataKey::Costume: return std::make_unique<UserCostumeData>();
        case eUserDataKey::Buff: return std::make_unique<UserBuffData>();
        case eUserDataKey::Hatchery: return std::make_unique<UserHatcheryData>();
        case eUserDataKey::UpdateReward: return std::make_unique<UserUpdateRewardData>();
        case eUserDataKey::CouponV2: return std::make_unique<UserCouponV2Data>();
        case eUserDataKey::InfoV2: return std::make_unique<UserInfoV2Data>();
        case eUserDataKey::Survival: return std::make_unique<UserSurvivalData>();
        case eUserDataKey::SeasonPass: return std::make_unique<UserSeasonPassData>();
    }
    // Reached only for a value outside the enum, so a caller with a key cast from an int has to
    // test the result.
    return nullptr;
}
