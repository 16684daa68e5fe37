/*
 * Connects the shared owned-items logic to the costume table, the costume events and the costume
 * record. Loading hands the stored ids and new flags to applyStored, and postDeserialize then adds
 * the costumes that come with owned crews. That second step reads the crew module, so the crews
 * have to be loaded before it runs.
 */
#include "Scripts/User/UserCostume.h"

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserModuleSupport.h"

std::vector<int> UserCostume::tableIds() const {
    auto* table = UserModuleSupport::table<CostumeTable>(eTable::Costume);
    return table ? table->getIds() : std::vector<int>{};
}

void UserCostume::raiseListRefresh() { UserModuleSupport::raise<UICostumeLayoutGroupRefreshEventArgs>(); }

void UserCostume::equip(int id) {
    // The id is stored before the refresh and the message go out, so a handler that reads this
    // module sees the new costume.
    m_equipId = id;
    UserModuleSupport::raise<UICostumeLayoutGroupRefreshEventArgs>();
    UserModuleSupport::send<MsgApplyChangePlayerCostume>();
    saveData();
}

bool UserCostume::isNewAcquired(int id) const {
    const auto* item = find(id);
    return item && item->isNewAcquired;
}

void UserCostume::setNewAcquired(int id, bool active) {
    if (auto* item = find(id)) item->isNewAcquired = active;
    UserModuleSupport::raise<UINotifiMarkerEventArgs>(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Costume);
}

// A record of another kind, or none, leaves the current items untouched.
void UserCostume::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCostumeData::Data*>(record);
    if (!data) return;
    std::vector<std::pair<int, bool>> stored;
    for (const auto& costume : data->costumeDatas) stored.emplace_back(costume.costumeId, costume.isNewAcquired);
    applyStored(stored, data->equipId, true);
}

void UserCostume::postDeserialize() {
    auto* table = UserModuleSupport::table<CostumeTable>(eTable::Costume);
    if (!table) return;
    const auto& crews = User::instance().userCrew();
    // Ids first: acquire raises events whose handlers may read this module.
    std::vector<int> ids;
    for (const auto& [id, costume] : m_items) ids.push_back(id);
    for (int id : ids) {
        // The items can hold an id that the table does not, so the row is tested before it is
        // read.
        if (!table->existRow(id)) continue;
        const auto* row = table->getRow(id);
        if (row->unlockType != eCostumeUnlockType::GetCrew) continue;
        // For this unlock type unlockValue is the id of the crew that brings the costume.
        if (!crews.isAcquired(row->unlockValue)) continue;
        acquire(row->id);
        // The flag is cleared after acquire, so the costume ends as not new whatever acquire did
        // to the flag.
        setNewAcquired(row->id, false);
    }
}

void UserCostume::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCostumeData::Data>();
    // Only owned costumes are written, each with its new flag.
    for (const auto& [id, costume] : owned()) data->costumeDatas.push_back({id, costume.isNewAcquired});
    data->equipId = m_equipId;
    writeRecord(eUserDataKey::Costume, std::move(data));
}
