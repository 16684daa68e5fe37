#pragma once
// The stored records of the player modules; a member's name is its key in the preferences store.
// Values are fixed: never renumber.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

class DataSerializerData;

enum class eUserDataKey : int {
    Info = 0,
    Currency = 1,
    OptionItem = 2,
    Chest = 3,
    Crew = 4,
    Boat = 5,
    Carry = 6,
    Quest = 7,
    Rod = 8,
    Reel = 9,
    FishLine = 10,
    Aquarium = 11,
    Catalog = 12,
    Map = 13,
    DailyReserve = 14,
    Tutorial = 15,
    ShopFreeGold = 16,
    Summon = 17,
    ContinuousLoginBait = 18,
    Status = 19,
    EventMap = 20,
    BossQuest = 21,
    MapQuest = 22,
    Profile = 23,
    Ticket = 24,
    PVPSettings = 25,
    Costume = 26,
    Buff = 27,
    Hatchery = 28,
    UpdateReward = 29,
    CouponV2 = 30,
    InfoV2 = 31,
    Survival = 32,
    SeasonPass = 33,
};

class UserDataKeys {
public:
    static constexpr int kCount = 34;

    // All keys in value order.
    static const std::array<eUserDataKey, kCount>& all();
    // The order of whole reads and writes: 0 to 17, Status, ContinuousLoginBait, 20 to 33.
    static const std::array<eUserDataKey, kCount>& readOrder();
    static std::string_view name(eUserDataKey key);
    static std::optional<eUserDataKey> fromName(std::string_view name);
    // A new, empty holder of the key's record kind.
    static std::unique_ptr<DataSerializerData> makeHolder(eUserDataKey key);
};
