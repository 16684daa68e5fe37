/*
 * Connects the shared owned-items logic to the crew table, the crew events and the crew record.
 * canAcquires also reads the wallet, to tell whether a crew still to be bought is within reach.
 */
#include "Scripts/User/UserCrew.h"

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserModuleSupport.h"

std::vector<int> UserCrew::tableIds() const {
    auto* table = UserModuleSupport::table<CrewTable>(eTable::Crew);
    return table ? table->getIds() : std::vector<int>{};
}

void UserCrew::raiseListRefresh() { UserModuleSupport::raise<UICrewLayoutGroupRefreshEventArgs>(); }

void UserCrew::equip(int id) {
    // Stored first, so handlers of the refresh and the message read the new crew.
    m_equipId = id;
    UserModuleSupport::raise<UICrewLayoutGroupRefreshEventArgs>();
    UserModuleSupport::send<MsgApplyChangePlayerCrew>();
    saveData();
}

bool UserCrew::canAcquires() const {
    auto* table = UserModuleSupport::table<CrewTable>(eTable::Crew);
    if (!table) return false;
    const auto& wallet = User::instance().userCurrency();
    for (const auto& [id, crew] : m_items) {
        if (crew.isAcquired || !table->existRow(id)) continue;
        // Each price is held against the full gold on its own. With 500 gold and crews at 300 and
        // 400 the answer is true, though both together cost too much.
        if (wallet.canDecreaseGold(table->getRow(id)->price)) return true;
    }
    return false;
}

void UserCrew::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCrewData::Data*>(record);
    if (!data) return;
    std::vector<std::pair<int, bool>> stored;
    // The crew record has no new flag, so every stored crew is passed on as not new.
    for (const auto& crew : data->crewDatas) stored.emplace_back(crew.tableId, false);
    applyStored(stored, data->m_equipId, false);
}

void UserCrew::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCrewData::Data>();
    // Only the ids of owned crews are written.
    for (const auto& [id, crew] : owned()) data->crewDatas.push_back({id});
    data->m_equipId = m_equipId;
    writeRecord(eUserDataKey::Crew, std::move(data));
}
