/*
 * Runs one quest chain per active map, each holding its current quest id and catch count.
 * initialize sets each chain to its first quest, and setData overwrites those for which the record
 * has a known quest. Catches come in through increaseQuestClearValue, which looks at the unlock
 * and visit flags of UserMap and saves if any chain matched. runNextQuest moves a chain on but
 * does not save, so its caller must call saveData.
 */
#include "Scripts/User/UserMapQuest.h"

#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const MapQuestRow* mapQuestRow(int id) {
    // Ids from 1 up are real quests; a chain with id 0 has none, and no table lookup is made for
    // it.
    if (id <= 0) return nullptr;
    return UserTimeSupport::findRow<MapQuestTable>(eTable::MapQuest, id);
}
}  // namespace

void UserMapQuest::initialize() {
    UserBase::initialize();
    m_mapQuests.clear();
    if (const auto* maps = UserModuleSupport::table<MapTable>(eTable::Map))
        for (const auto& row : *maps)
            if (row.active) m_mapQuests.emplace_back(row.id, Quest{row.startMapQuestId, 0, false, false});
}

UserMapQuest::Quest* UserMapQuest::find(int mapId) {
    for (auto& [id, quest] : m_mapQuests)
        if (id == mapId) return &quest;
    return nullptr;
}

const UserMapQuest::Quest* UserMapQuest::getQuest(int mapId) const {
    for (const auto& [id, quest] : m_mapQuests)
        if (id == mapId) return &quest;
    return nullptr;
}

void UserMapQuest::increaseQuestClearValue(int fishId) {
    const auto* flow = GameServices::gameFlow();
    // Catches in a single event map do not count toward the chains. Without a game flow object the
    // counting goes on.
    if (flow && flow->gameType() == eGameType::SingleEventMap) return;
    const auto& maps = User::instance().userMap();
    bool counted = false;
    for (auto& [mapId, quest] : m_mapQuests) {
        // A map must be both unlocked and visited. One catch can count on several maps if their
        // current quests ask for the same fish.
        if (quest.completed || !maps.isAcquired(mapId) || !maps.isEntry(mapId)) continue;
        const auto* row = mapQuestRow(quest.questId);
        if (!row || row->questFishId != fishId) continue;
        // The count stops at the largest 32-bit value instead of overflowing.
        if (quest.questClearValue < INT32_MAX) ++quest.questClearValue;
        counted = true;
    }
    if (counted) saveData();
}

void UserMapQuest::runNextQuest(int mapId) {
    auto* quest = find(mapId);
    if (!quest || quest->questId <= 0) return;
    const auto* row = mapQuestRow(quest->questId);
    if (!row) return;
    // The last quest keeps its id and count and is only marked completed, which stops further
    // counting on that map.
    if (row->nextQuestId < 1) {
        quest->completed = true;
        return;
    }
    // Progress belongs to a single quest, so it is cleared with the step: quest 5 at count 10 with
    // next id 6 becomes quest 6 at count 0.
    quest->questId = row->nextQuestId;
    quest->questClearValue = 0;
    quest->completed = false;
    quest->isFoundLocation = false;
}

void UserMapQuest::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserMapQuestData::Data*>(record);
    if (!data) return;
    for (const auto& stored : data->mapQuestDatas) {
        const auto* row = mapQuestRow(stored.questId);
        if (!row) continue;
        // The record holds no map id, so the quest's table row tells which chain it belongs to.
        // Chains without a usable entry keep their current state.
        auto* quest = find(row->mapId);
        if (!quest) continue;
        quest->questId = stored.questId;
        quest->questClearValue = stored.questClearValue;
        quest->completed = stored.completed;
        quest->isFoundLocation = stored.isFoundLocation;
        // The chain may have been extended since it was completed.
        if (stored.completed && row->nextQuestId > 0) runNextQuest(row->mapId);
    }
}

void UserMapQuest::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserMapQuestData::Data>();
    // Chains without a quest are written too; setData skips them because their id has no row.
    for (const auto& [mapId, quest] : m_mapQuests)
        data->mapQuestDatas.push_back({quest.questId, quest.questClearValue, quest.completed, quest.isFoundLocation});
    writeRecord(eUserDataKey::MapQuest, std::move(data));
}
