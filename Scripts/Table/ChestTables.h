#pragma once
// Chests and their weighted contents.
#include <map>
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

class ChestRow : public Corvex::TableRow {
public:
    eChestType chestType = eChestType::None;
    bool isAd = false;
    int resId = 0;
    std::string openSpriteName;
    std::string closeSpriteName;
    int nameId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(ChestRow, Corvex::TableRow, chestType, isAd, resId, openSpriteName,
                                    closeSpriteName, nameId)
};
class ChestTable : public Corvex::Table<ChestRow> {};

class ChestContentsRow : public Corvex::TableRow {
public:
    int chestId = 0;
    // Weight in the chest's draw.
    int probability = 0;
    eItemType itemType = eItemType::Gold;
    int itemId = 0;
    int rewardMin = 0;
    int rewardMax = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(ChestContentsRow, Corvex::TableRow, chestId, probability, itemType, itemId,
                                    rewardMin, rewardMax)
};

class ChestContentsTable : public Corvex::Table<ChestContentsRow> {
public:
    // The chest's contents in table order; a chest without contents logs an error and has none.
    const std::vector<const ChestContentsRow*>& getRows(int chestId) const;

protected:
    void loadDone() override;

private:
    std::map<int, std::vector<const ChestContentsRow*>> m_rowsByChestId;
};
