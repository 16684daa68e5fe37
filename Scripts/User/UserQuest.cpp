/*
 * Records caught fish against the quest in each slot. A slot holds a quest row id and the fish ids
 * recorded so far; the row's fish list is looked up anew each time progress is asked for.
 * addFishId moves a quest forward, refreshQuest replaces it with a fresh draw, and setData
 * restores the stored slots or creates the first quests when there is no record.
 */
#include "Scripts/User/UserQuest.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const QuestRow* questRow(int id) {
    // 0 marks a slot without a quest, so it never reaches the table.
    if (id <= 0) return nullptr;
    return UserTimeSupport::findRow<QuestTable>(eTable::Quest, id);
}
}  // namespace

void UserQuest::initialize() {
    UserBase::initialize();
    m_quests.clear();
    // These are the only two slots created. The other methods use find, so an unknown slot adds no
    // entry.
    m_quests[eQuestSlot::Normal] = Quest{};
    m_quests[eQuestSlot::Hard] = Quest{};
}

int UserQuest::getQuestId(eQuestSlot slot) const {
    auto it = m_quests.find(slot);
    return it == m_quests.end() ? 0 : it->second.tableId;
}

bool UserQuest::isCompleted(eQuestSlot slot) const {
    auto it = m_quests.find(slot);
    if (it == m_quests.end()) return false;
    const auto* row = questRow(it->second.tableId);
    if (!row) return false;
    // Comparing sizes needs a list without repeats, which addFishId and setData keep: with 3 fish
    // in the row, 2 recorded is still open and 3 is complete.
    return it->second.completeFishIds.size() >= row->fishIds.size();
}

int UserQuest::getRemainCount(eQuestSlot slot) const {
    auto it = m_quests.find(slot);
    if (it == m_quests.end()) return 0;
    const auto* row = questRow(it->second.tableId);
    if (!row) return 0;
    const auto& done = it->second.completeFishIds;
    // Counts the row's fish not yet recorded: a row of 4, 7 and 9 with 7 recorded leaves 2.
    return static_cast<int>(std::count_if(row->fishIds.begin(), row->fishIds.end(), [&](int fish) {
        return std::find(done.begin(), done.end(), fish) == done.end();
    }));
}

bool UserQuest::containFishId(eQuestSlot slot, int fishId) const {
    auto it = m_quests.find(slot);
    if (it == m_quests.end()) return false;
    const auto& done = it->second.completeFishIds;
    return std::find(done.begin(), done.end(), fishId) != done.end();
}

void UserQuest::addFishId(int fishId) {
    // One catch can count in both slots, and each slot it changes is saved on its own.
    for (auto& [slot, quest] : m_quests) {
        if (quest.tableId <= 0) continue;
        const auto* row = questRow(quest.tableId);
        if (!row || !row->containFishId(fishId) || containFishId(slot, fishId)) continue;
        quest.completeFishIds.push_back(fishId);
        if (isCompleted(eQuestSlot::Normal)) GameServices::logEvent("EventClearQuestNormal");
        else if (isCompleted(eQuestSlot::Hard)) GameServices::logEvent("EventClearQuestHard");
        UserModuleSupport::raise<UIQuestMiniRefreshEventArgs>();
        UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
        saveData();
    }
}

void UserQuest::completeQuest(eQuestSlot slot) {
    auto it = m_quests.find(slot);
    if (it == m_quests.end()) return;
    if (const auto* row = questRow(it->second.tableId)) {
        const std::vector<int> fish = row->fishIds;
        // addFishId walks both slots, so a fish that the other quest also needs is recorded there
        // too.
        for (int fishId : fish) addFishId(fishId);
    }
    UserModuleSupport::raise<UIQuestMiniRefreshEventArgs>();
}

int UserQuest::drawQuest(eQuestSlot slot) {
    const auto* table = UserModuleSupport::table<QuestTable>(eTable::Quest);
    if (!table) return 0;
    // The acquired maps narrow the draw. When no row comes back, the 0 leaves the slot without a
    // quest.
    const auto* row = table->getRandRowBySlotIdx(slot, User::instance().userMap().getAcquired());
    return row ? row->id : 0;
}

int UserQuest::refreshQuest(eQuestSlot slot) {
    auto it = m_quests.find(slot);
    if (it == m_quests.end()) return 0;
    it->second.tableId = drawQuest(slot);
    // The recorded fish belong to the old row and would otherwise count in the new quest's size
    // check.
    it->second.completeFishIds.clear();
    isShowedToast = false;
    UserModuleSupport::raise<UIQuestMiniRefreshEventArgs>();
    saveData();
    return it->second.tableId;
}

void UserQuest::resetData() {
    for (auto& [slot, quest] : m_quests) {
        quest.tableId = slot == eQuestSlot::Normal ? 1 : drawQuest(slot);
        quest.completeFishIds.clear();
    }
}

void UserQuest::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserQuestData::Data*>(record);
    // A null record or one of another kind fails the cast and is taken as a first start.
    if (!data) {
        // First start: quest 1 and a drawn hard quest, written at once.
        resetData();
        saveData();
        return;
    }
    for (const auto& stored : data->quests) {
        auto it = m_quests.find(stored.questSlot);
        if (it == m_quests.end()) continue;
        it->second.tableId = stored.tableId;
        it->second.completeFishIds.clear();
        // Repeats in a damaged record would count one fish twice toward completion.
        for (int fish : stored.completeFishIds)
            if (std::find(it->second.completeFishIds.begin(), it->second.completeFishIds.end(), fish) ==
                it->second.completeFishIds.end())
                it->second.completeFishIds.push_back(fish);
    }
}

void UserQuest::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserQuestData::Data>();
    for (const auto& [slot, quest] : m_quests) data->quests.push_back({quest.tableId, slot, quest.completeFishIds});
    writeRecord(eUserDataKey::Quest, std::move(data));
}
