/*
 * Tracks each boss quest from hunted to rewarded and saves as soon as a flag is set. The table
 * decides which quests exist: initialize makes one entry per row, and the setters and setData
 * ignore ids without an entry. The record is sparse, since saving leaves out untouched quests and
 * loading resets everything before applying it.
 */
#include "Scripts/User/UserBossQuest.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/User/UserTimeSupport.h"

void UserBossQuest::initialize() {
    UserBase::initialize();
    m_bossQuests.clear();
    if (const auto* table = UserModuleSupport::table<BossQuestTable>(eTable::BossQuest))
        for (const auto& row : *table) m_bossQuests[row.id] = BossQuest{};
}

void UserBossQuest::setHunted(int tableId) {
    auto it = m_bossQuests.find(tableId);
    // A second hunt of the same boss ends here, so it causes no further save.
    if (it == m_bossQuests.end() || it->second.isHunted) return;
    it->second.isHunted = true;
    saveData();
}

// Maps the caught fish to its quest through the table; a fish that belongs to no boss quest
// changes nothing.
void UserBossQuest::setHuntedByFish(int fishId) {
    const auto* table = UserModuleSupport::table<BossQuestTable>(eTable::BossQuest);
    if (!table) return;
    if (const auto* row = table->getRowByFish(fishId)) setHunted(row->id);
}

void UserBossQuest::setRewarded(int tableId) {
    auto it = m_bossQuests.find(tableId);
    if (it == m_bossQuests.end() || it->second.isRewarded) return;
    // Also sets hunted, so a quest rewarded here never stays in the state rewarded but not hunted.
    it->second.isHunted = true;
    it->second.isRewarded = true;
    saveData();
    UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
}

bool UserBossQuest::isHunted(int tableId) const {
    auto it = m_bossQuests.find(tableId);
    return it != m_bossQuests.end() && it->second.isHunted;
}

bool UserBossQuest::isRewarded(int tableId) const {
    auto it = m_bossQuests.find(tableId);
    return it != m_bossQuests.end() && it->second.isRewarded;
}

// A quest with both flags set no longer counts: hunted and unrewarded gives true, hunted and
// rewarded gives false.
bool UserBossQuest::isHunted() const {
    return std::any_of(m_bossQuests.begin(), m_bossQuests.end(),
                       [](const auto& q) { return q.second.isHunted && !q.second.isRewarded; });
}

void UserBossQuest::resetData() {
    for (auto& [id, quest] : m_bossQuests) quest = BossQuest{};
}

void UserBossQuest::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserBossQuestData::Data*>(record);
    if (!data) return;
    // Quests missing from the record must return to their defaults, because saveData does not
    // write those with both flags false.
    resetData();
    for (const auto& stored : data->bossQuestDatas) {
        auto it = m_bossQuests.find(stored.tableId);
        // An id the table no longer has is dropped, and the next save leaves it out of the record.
        if (it == m_bossQuests.end()) continue;
        it->second.isHunted = stored.isHunted;
        it->second.isRewarded = stored.isRewarded;
    }
}

void UserBossQuest::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserBossQuestData::Data>();
    for (const auto& [id, quest] : m_bossQuests)
        if (quest.isHunted || quest.isRewarded) data->bossQuestDatas.push_back({id, quest.isHunted, quest.isRewarded});
    writeRecord(eUserDataKey::BossQuest, std::move(data));
}
