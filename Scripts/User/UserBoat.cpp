/*
 * Keeps the equipped boat and turns the owned boats into a stored record and back. The item list
 * lives in the base class; the overrides here supply its ids from the Boat table and its refresh
 * event. A change of boat sets the id, notifies the interface and the running game, and then
 * saves.
 */
#include "Scripts/User/UserBoat.h"

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserModuleSupport.h"

std::vector<int> UserBoat::tableIds() const {
    auto* table = UserModuleSupport::table<BoatTable>(eTable::Boat);
    return table ? table->getIds() : std::vector<int>{};
}

void UserBoat::raiseListRefresh() { UserModuleSupport::raise<UIBoatLayoutGroupRefreshEventArgs>(); }

void UserBoat::equip(int id) {
    if (id < 0) return;
    m_equipId = id;
    // Without a running game flow this step is skipped; the events, messages and save below still
    // happen.
    if (auto* flow = GameServices::gameFlow()) flow->setCanAddtionalMove(false);
    UserModuleSupport::raise<UIBoatLayoutGroupRefreshEventArgs>();
    UserModuleSupport::raise<UICarryRefreshEventArgs>();
    UserModuleSupport::send<MsgUpdatePlayerMoveLimit>();
    UserModuleSupport::send<MsgApplyChangePlayerBoat>();
    saveData();
}

// Stops at the first match: with 500 gold and unowned boats at 800 and 300, the second one gives
// true. Ids without a table row are passed over before getRow is used.
bool UserBoat::canAcquires() const {
    auto* table = UserModuleSupport::table<BoatTable>(eTable::Boat);
    if (!table) return false;
    const auto& wallet = User::instance().userCurrency();
    for (const auto& [id, boat] : m_items) {
        if (boat.isAcquired || !table->existRow(id)) continue;
        if (wallet.canDecreaseGold(table->getRow(id)->price)) return true;
    }
    return false;
}

void UserBoat::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    // The cast gives null for a missing record as well as for one of another type, and both leave
    // the module unchanged.
    const auto* data = dynamic_cast<const UserBoatData::Data*>(record);
    if (!data) return;
    std::vector<std::pair<int, bool>> stored;
    for (const auto& boat : data->boatDatas) stored.emplace_back(boat.tableId, false);
    applyStored(stored, data->equipId, false);
}

void UserBoat::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserBoatData::Data>();
    for (const auto& [id, boat] : owned()) data->boatDatas.push_back({id});
    data->equipId = m_equipId;
    writeRecord(eUserDataKey::Boat, std::move(data));
}
