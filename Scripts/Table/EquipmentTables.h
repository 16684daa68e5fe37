/*
 * Equipment data as plain numbers, names and ids, mapped to JSON by the macro in each class. Rod,
 * reel and line rows share level, upgradePrice and nextId and differ in the value a level carries.
 * RodTable alone adds searches, by power and by level. nextId is a plain id, so following a chain
 * means looking up the next row in the same table.
 */
#pragma once
// What the player fishes with: option items, crews, boats, costumes and the rod, reel and line chains
// (each row one level; a nextId of 0 or less ends the chain).
#include <string>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

// The ability field has the same name as its enum, so the type is written with a leading ::, which
// keeps it distinct from the member.
class OptionItemRow : public Corvex::TableRow {
public:
    int nameId = 0;
    int descId = 0;
    int resId = 0;
    std::string spriteName;
    int price = 0;
    int maxCount = 0;
    ::eAbilityType eAbilityType = ::eAbilityType::None;
    float abilityValue = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(OptionItemRow, Corvex::TableRow, nameId, descId, resId, spriteName, price,
                                    maxCount, eAbilityType, abilityValue)
};
class OptionItemTable : public Corvex::Table<OptionItemRow> {};

class CrewRow : public Corvex::TableRow {
public:
    int nameId = 0;
    std::string spriteName;
    ePriceType priceType = ePriceType::None;
    int price = 0;
    float goldBonusRate = 0.0f;
    int costumeId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(CrewRow, Corvex::TableRow, nameId, spriteName, priceType, price, goldBonusRate,
                                    costumeId)
};
class CrewTable : public Corvex::Table<CrewRow> {};

class BoatRow : public Corvex::TableRow {
public:
    int resId = 0;
    int nameId = 0;
    std::string spriteName;
    float speed = 0.0f;
    int carry = 0;
    float move = 0.0f;
    int price = 0;
    // Stored apart from move; neither value is derived from the other here.
    float moveAds = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(BoatRow, Corvex::TableRow, resId, nameId, spriteName, speed, carry, move, price,
                                    moveAds)
};
class BoatTable : public Corvex::Table<BoatRow> {};

class CostumeRow : public Corvex::TableRow {
public:
    int nameId = 0;
    int hintDescId = 0;
    int resId = 0;
    std::string spriteName;
    // Read together with unlockValue. A default-built row already has GetCrew, so an unset type
    // looks like a real one.
    eCostumeUnlockType unlockType = eCostumeUnlockType::GetCrew;
    int unlockValue = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(CostumeRow, Corvex::TableRow, nameId, hintDescId, resId, spriteName, unlockType,
                                    unlockValue)
};
class CostumeTable : public Corvex::Table<CostumeRow> {};

// One level of the rod chain. Rows with ids 1, 2 and 3 and nextId 2, 3 and 0 form a chain of three
// levels that ends at id 3.
class RodRow : public Corvex::TableRow {
public:
    int level = 0;
    // Equal power is enough for getNeedLevelByPower(): with rods of 10 and 20 in that order,
    // asking for 10 gives the first one's level and 10.5 the second's.
    float power = 0.0f;
    int upgradePrice = 0;
    int nextId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(RodRow, Corvex::TableRow, level, power, upgradePrice, nextId)
};

class RodTable : public Corvex::Table<RodRow> {
public:
    // Level of the first rod (table order) at least as strong as the power; 0 when none is.
    int getNeedLevelByPower(float power) const;
    // The first rod whose level equals the given one, or none.
    const RodRow* getRowByLevel(float level) const;
};

// Chained like the rods, with lengthPercent as the value of each level.
class ReelRow : public Corvex::TableRow {
public:
    int level = 0;
    float lengthPercent = 0.0f;
    int upgradePrice = 0;
    int nextId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(ReelRow, Corvex::TableRow, level, lengthPercent, upgradePrice, nextId)
};
class ReelTable : public Corvex::Table<ReelRow> {};

// Chained in the same way, but its level value is a length rather than a percentage.
class FishLineRow : public Corvex::TableRow {
public:
    int level = 0;
    float length = 0.0f;
    int upgradePrice = 0;
    int nextId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(FishLineRow, Corvex::TableRow, level, length, upgradePrice, nextId)
};
class FishLineTable : public Corvex::Table<FishLineRow> {};
