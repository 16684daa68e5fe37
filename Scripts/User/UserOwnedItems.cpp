/*
 * Keeps the entries in a vector for table order and a map from id to vector position for lookup.
 * The two are filled together in initialize, and a single entry is reached through find. Stored
 * ids come in through applyStored, and owned gives back the entries whose flag is set.
 */
#include "Scripts/User/UserOwnedItems.h"

#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/User/UserModuleSupport.h"

void UserOwnedItems::initialize() {
    UserBase::initialize();
    m_items.clear();
    m_index.clear();
    for (int id : tableIds()) {
        if (m_index.count(id)) continue;
        // The size before the append is the new entry's position: the third distinct id gets 2. A
        // repeated id is skipped above, so both containers stay the same length.
        m_index.emplace(id, m_items.size());
        m_items.emplace_back(id, Item{});
    }
    if (auto* first = find(1)) first->isAcquired = true;
    m_equipId = 1;
}

UserOwnedItems::Item* UserOwnedItems::find(int id) {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_items[it->second].second;
}

const UserOwnedItems::Item* UserOwnedItems::find(int id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_items[it->second].second;
}

bool UserOwnedItems::isAcquired(int id) const {
    const auto* item = find(id);
    return item && item->isAcquired;
}

void UserOwnedItems::acquire(int id) {
    auto* item = find(id);
    if (!item) return;
    item->isAcquired = true;
    raiseListRefresh();
    UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
    saveData();
}

void UserOwnedItems::resetData() {
    // Only the values are replaced, so the positions in m_index stay valid.
    for (auto& [id, item] : m_items) item = Item{};
}

void UserOwnedItems::applyStored(const std::vector<std::pair<int, bool>>& stored, int storedEquipId, bool takeNewFlag) {
    resetData();
    for (const auto& [id, isNew] : stored) {
        auto* item = find(id);
        if (!item) continue;
        item->isAcquired = true;
        if (takeNewFlag) item->isNewAcquired = isNew;
    }
    // Tested after the loop, since ownership has just been rebuilt from the stored ids.
    m_equipId = isAcquired(storedEquipId) ? storedEquipId : 1;
}

std::vector<std::pair<int, UserOwnedItems::Item>> UserOwnedItems::owned() const {
    std::vector<std::pair<int, Item>> out;
    for (const auto& entry : m_items)
        if (entry.second.isAcquired) out.push_back(entry);
    return out;
}
