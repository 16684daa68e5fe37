/*
 * Holds the carried fish in a list and saves the whole list after each addition or removal. Events
 * are raised once the list has changed, so a listener that reads it sees the new state. The record
 * keeps just the table ids; loading builds new item objects from them and raises no event.
 */
#include "Scripts/User/UserCarry.h"

#include <algorithm>

#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/UserModuleSupport.h"

using UserModuleSupport::raise;

namespace {
void raiseMarkers() { raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None); }
}  // namespace

void UserCarry::addFish(int tableId) {
    if (tableId < 0) return;
    m_carries.push_back(std::make_shared<CarryItem>(CarryItem{tableId}));
    raise<UICarryRefreshEventArgs>();
    raiseMarkers();
    saveData();
}

void UserCarry::removeFish(const std::shared_ptr<CarryItem>& item) {
    // Compares pointers, not fish ids: with two items of fish 7, only the one passed in goes. An
    // item that is not in the list removes nothing, but the markers and the save still follow.
    auto it = std::find(m_carries.begin(), m_carries.end(), item);
    if (it != m_carries.end()) m_carries.erase(it);
    raiseMarkers();
    saveData();
}

void UserCarry::removeAllFish() {
    m_carries.clear();
    raiseMarkers();
    saveData();
}

long long UserCarry::getPrice() const {
    auto* fish = UserModuleSupport::table<FishTable>(eTable::Fish);
    if (!fish) return 0;
    long long price = 0;
    // Each item counts separately, so two fish at 100 add 200. An item without a row adds nothing
    // and logs an error, and the rest are still summed.
    for (const auto& item : m_carries)
        if (fish->existRow(item->fishTableId)) price += fish->getRow(item->fishTableId)->price;
        else Corvex::Console::error("Carried fish {0} has no Fish row", item->fishTableId);
    return price;
}

void UserCarry::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCarryData::Data*>(record);
    if (!data) return;
    // Cleared first so that loading replaces the carried fish instead of adding to them.
    m_carries.clear();
    for (int id : data->carryDatas) m_carries.push_back(std::make_shared<CarryItem>(CarryItem{id}));
}

void UserCarry::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCarryData::Data>();
    for (const auto& item : m_carries) data->carryDatas.push_back(item->fishTableId);
    writeRecord(eUserDataKey::Carry, std::move(data));
}
