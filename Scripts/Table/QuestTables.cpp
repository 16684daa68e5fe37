/*
 * Picks fish quests at random and finds boss quests by map or by fish. The random pick scans all
 * rows on each call, while boss quests are indexed once in loadDone, which must run before the two
 * getters can find anything.
 */
#include "Scripts/Table/QuestTables.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Random.h"

bool QuestRow::containFishId(int fishId) const {
    return std::find(fishIds.begin(), fishIds.end(), fishId) != fishIds.end();
}

const QuestRow* QuestTable::getRandRowBySlotIdx(eQuestSlot eSlot, const std::vector<int>& mapIds) const {
    std::vector<const QuestRow*> candidates;
    for (const auto& row : m_rows) {
        if (row.eQuestSlot != eSlot) continue;
        // With mapIds 1 and 3 a quest on map 3 stays and one on map 2 is dropped; an empty mapIds
        // leaves no candidates.
        if (std::find(mapIds.begin(), mapIds.end(), row.mapId) == mapIds.end()) continue;
        candidates.push_back(&row);
    }
    // Must come before the draw, whose upper bound would be -1 for an empty list.
    if (candidates.empty()) return nullptr;
    int index = Engine::Random::range(0, static_cast<int>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(index)];
}

void BossQuestTable::loadDone() {
    m_mapSortedRows.clear();
    m_fishSortedRows.clear();
    for (const auto& row : m_rows) {
        // emplace never replaces an entry, so the first row in table order keeps the map. The two
        // indexes are independent: a row refused here can still be found by its fish.
        if (!m_mapSortedRows.emplace(row.mapId, &row).second)
            Corvex::Console::error("BossQuestTable: map {0} has a second boss quest {1}", row.mapId, row.id);
        if (!m_fishSortedRows.emplace(row.fishId, &row).second)
            Corvex::Console::error("BossQuestTable: fish {0} has a second boss quest {1}", row.fishId, row.id);
    }
}

const BossQuestRow* BossQuestTable::getRowByMap(int mapId) const {
    auto it = m_mapSortedRows.find(mapId);
    return it == m_mapSortedRows.end() ? nullptr : it->second;
}

const BossQuestRow* BossQuestTable::getRowByFish(int fishId) const {
    auto it = m_fishSortedRows.find(fishId);
    return it == m_fishSortedRows.end() ? nullptr : it->second;
}
