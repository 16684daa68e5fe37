/*
 * Tracks which tutorial steps are cleared, in table order, with a map from step id to position.
 * Each completing method sets flags, brings the cached all-completed flag up to date and saves.
 * Loading rebuilds the flags from the record and follows the table's nextId links, so a cleared
 * step carries over to steps after it.
 */
#include "Scripts/User/UserTutorial.h"

#include <set>

#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/User/UserModuleSupport.h"

void UserTutorial::initialize() {
    UserBase::initialize();
    m_tutorials.clear();
    m_index.clear();
    if (auto* table = UserModuleSupport::table<TutorialTable>(eTable::Tutorial)) {
        for (const auto& row : table->rows()) {
            m_index.emplace(row.id, m_tutorials.size());
            m_tutorials.emplace_back(row.id, Tutorial{row.id, false, row.groupId});
        }
    }
    m_isAllCompleted = false;
}

UserTutorial::Tutorial* UserTutorial::find(int id) {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_tutorials[it->second].second;
}

const UserTutorial::Tutorial* UserTutorial::find(int id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_tutorials[it->second].second;
}

void UserTutorial::complete(int tableId) {
    auto* step = find(tableId);
    if (!step) return;
    step->isClear = true;
    // Only this path logs the event; completeAll and completeGroup do not.
    if (updateCompletedAll()) GameServices::logEvent("EventTutorialAllComplete");
    saveData();
}

void UserTutorial::completeAll() {
    for (auto& [id, step] : m_tutorials) step.isClear = true;
    m_isAllCompleted = true;
    saveData();
}

void UserTutorial::completeGroup(int groupId) {
    for (auto& [id, step] : m_tutorials)
        if (step.groupId == groupId) step.isClear = true;
    updateCompletedAll();
    saveData();
}

bool UserTutorial::isCompleted(int tableId) const {
    const auto* step = find(tableId);
    return step && step->isClear;
}

// Goes by table order, not by chain: with steps 1 and 3 cleared and 2 not, it returns 2.
int UserTutorial::getLatestId() const {
    for (const auto& [id, step] : m_tutorials)
        if (!step.isClear) return id;
    return 0;
}

// An empty list counts as all completed, since no uncleared step is found. The cached flag is only
// as fresh as the last call, so code that changes isClear has to call this or set the flag itself.
bool UserTutorial::updateCompletedAll() {
    bool all = true;
    for (const auto& [id, step] : m_tutorials)
        if (!step.isClear) all = false;
    m_isAllCompleted = all;
    return all;
}

void UserTutorial::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserTutorialData::Data*>(record);
    if (!data) return;
    auto* table = UserModuleSupport::table<TutorialTable>(eTable::Tutorial);
    // Steps the record does not name are not cleared.
    for (auto& [id, step] : m_tutorials) step.isClear = false;
    // Ids reached from a cleared step, including that step. A stored step found here is cleared
    // even when its own flag is false: if 1 is cleared and its nextId is 2, a following entry for
    // 2 loads as cleared. Its chain was already walked, so it is not walked again.
    std::set<int> implied;
    for (const auto& stored : data->tutorialDatas) {
        auto* step = find(stored.tableId);
        if (!step) continue;
        if (implied.count(stored.tableId)) {
            step->isClear = true;
        } else if (stored.isClear) {
            step->isClear = true;
            // The step and every later step of its chain. A chain that loops back stops at a step seen.
            for (int id = stored.tableId; id > 0 && table && implied.insert(id).second;) {
                // A link to an id without a row ends the walk, as does a nextId of 0 or below
                // through the loop condition.
                if (!table->existRow(id)) break;
                id = table->getRow(id)->nextId;
            }
        }
    }
    // Derived from the loaded flags, because the record does not hold it.
    updateCompletedAll();
}

void UserTutorial::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserTutorialData::Data>();
    for (const auto& [id, step] : m_tutorials) data->tutorialDatas.push_back({id, step.isClear});
    writeRecord(eUserDataKey::Tutorial, std::move(data));
}
