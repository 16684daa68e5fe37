/*
 * Plain data rows, each paired with a table type that adds no members of its own. A field joins
 * its row's JSON mapping by being named in the macro at the end of the class. Rows refer to other
 * data by integer id and hold no pointers, so the caller does the lookups.
 */
#pragma once
// Aquariums and their slots, hatchery slots and creatures, buffs, items and the resource directory.
#include <cstdint>
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

class AquariumRow : public Corvex::TableRow {
public:
    int bgMapResId = 0;
    // An empty list makes containDefaultSlotId() return false for every id; with {1, 2, 3}, id 2
    // gives true and 4 gives false.
    std::vector<int> defaultSlotIds;
    // 64 bits wide, unlike the int prices below, so it can go past 2,147,483,647.
    int64_t maxSafeGold = 0;
    float feedTime = 0.0f;

    bool containDefaultSlotId(int tableId) const;

    TIDECREST_JSON_FIELDS_WITH_BASE(AquariumRow, Corvex::TableRow, bgMapResId, defaultSlotIds, maxSafeGold, feedTime)
};
class AquariumTable : public Corvex::Table<AquariumRow> {};

class AquariumSlotRow : public Corvex::TableRow {
public:
    int price = 0;
    ePriceType priceType = ePriceType::None;

    TIDECREST_JSON_FIELDS_WITH_BASE(AquariumSlotRow, Corvex::TableRow, price, priceType)
};
class AquariumSlotTable : public Corvex::Table<AquariumSlotRow> {};

class HatcherySlotRow : public Corvex::TableRow {
public:
    int price = 0;
    ePriceType priceType = ePriceType::None;
    // False by default, so a slot has to be marked explicitly.
    bool defaultActivate = false;

    TIDECREST_JSON_FIELDS_WITH_BASE(HatcherySlotRow, Corvex::TableRow, price, priceType, defaultActivate)
};
class HatcherySlotTable : public Corvex::Table<HatcherySlotRow> {};

class CreatureRow : public Corvex::TableRow {
public:
    eCreatureType creatureType = eCreatureType::None;
    std::string iconName;
    int resId = 0;
    float growthTime = 0.0f;
    // A float here, while the chest contents use an integer weight under the same name.
    float probability = 0.0f;

    TIDECREST_JSON_FIELDS_WITH_BASE(CreatureRow, Corvex::TableRow, creatureType, iconName, resId, growthTime,
                                    probability)
};
class CreatureTable : public Corvex::Table<CreatureRow> {};

class BuffRow : public Corvex::TableRow {
public:
    // A default-built row is already a Rod buff with LevelUp values, so an unset type can't be
    // told from a real one.
    eBuffType buffType = eBuffType::Rod;
    eBuffValueType buffValueType = eBuffValueType::LevelUp;
    float buffValue = 0.0f;
    float buffDuration = 0.0f;
    int dailyUseCount = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(BuffRow, Corvex::TableRow, buffType, buffValueType, buffValue, buffDuration,
                                    dailyUseCount)
};
class BuffTable : public Corvex::Table<BuffRow> {};

class ItemRow : public Corvex::TableRow {
public:
    // Decides which table tableIdByType refers to, so the two must be changed together.
    eItemType itemType = eItemType::Gold;
    // Row id in the table of the item type (OptionItem, Boat, Crew or Ticket).
    int tableIdByType = 0;
    std::string whiteIconName;
    std::string colorIconName;
    int nameId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(ItemRow, Corvex::TableRow, itemType, tableIdByType, whiteIconName, colorIconName,
                                    nameId)
};
class ItemTable : public Corvex::Table<ItemRow> {};

class ResourceRow : public Corvex::TableRow {
public:
    // Kept apart from the file name; fullPath() builds the joined string anew on each call.
    std::string path;
    std::string fileName;

    // path and fileName joined with one separator.
    std::string fullPath() const;

    TIDECREST_JSON_FIELDS_WITH_BASE(ResourceRow, Corvex::TableRow, path, fileName)
};
class ResourceTable : public Corvex::Table<ResourceRow> {};
