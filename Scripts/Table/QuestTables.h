#pragma once
// Fish quests of the two quest slots, map quest chains and boss quests.
#include <map>
#include <string>
#include <vector>

#include "Corvex/Table/Table.h"
#include "Engine/Math/Color.h"
#include "Scripts/Constant/GameEnums.h"

class QuestRow : public Corvex::TableRow {
public:
    int nameId = 0;
    int descId = 0;
    ::eQuestSlot eQuestSlot = ::eQuestSlot::Normal;
    std::vector<int> fishIds;
    int reward = 0;
    int mapId = 0;

    const std::vector<int>& getFishEnumerator() const { return fishIds; }
    std::vector<int> getFishList() const { return fishIds; }
    bool containFishId(int fishId) const;

    TIDECREST_JSON_FIELDS_WITH_BASE(QuestRow, Corvex::TableRow, nameId, descId, eQuestSlot, fishIds, reward, mapId)
};

class QuestTable : public Corvex::Table<QuestRow> {
public:
    // A random row of the slot on one of the maps; none when there is no candidate. The draw's upper bound
    // excludes the last candidate unless it is the only one.
    const QuestRow* getRandRowBySlotIdx(eQuestSlot eSlot, const std::vector<int>& mapIds) const;
};

class MapQuestRow : public Corvex::TableRow {
public:
    int mapId = 0;
    int nextQuestId = 0;
    int questNameId = 0;
    int questFishId = 0;
    int questClearValue = 0;
    int rewardGold = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(MapQuestRow, Corvex::TableRow, mapId, nextQuestId, questNameId, questFishId,
                                    questClearValue, rewardGold)
};
class MapQuestTable : public Corvex::Table<MapQuestRow> {};

class BossQuestRow : public Corvex::TableRow {
public:
    std::string spriteName;
    int mapId = 0;
    int fishId = 0;
    int reward = 0;
    Engine::Color nameColor;

    TIDECREST_JSON_FIELDS_WITH_BASE(BossQuestRow, Corvex::TableRow, spriteName, mapId, fishId, reward, nameColor)
};

class BossQuestTable : public Corvex::Table<BossQuestRow> {
public:
    const BossQuestRow* getRowByMap(int mapId) const;
    const BossQuestRow* getRowByFish(int fishId) const;

protected:
    // A second boss quest on one map or for one fish is reported and left out of that index.
    void loadDone() override;

private:
    std::map<int, const BossQuestRow*> m_mapSortedRows;
    std::map<int, const BossQuestRow*> m_fishSortedRows;
};
