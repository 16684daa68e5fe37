/*
 * Feeds the rod table into the shared upgrade chain: stepOf turns a row into the chain's common
 * form, with the power in the last field. The record is given the row id alone, and an upgrade is
 * announced both as a message and as an event.
 */
#include "Scripts/User/UserRod.h"

#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
UserChainBase::ChainRow stepOf(const RodRow& r) {
    return UserChainBase::ChainRow{r.id, r.level, r.upgradePrice, r.nextId, r.power};
}
}  // namespace

std::optional<UserChainBase::ChainRow> UserRod::chainRow(int id) const {
    auto* t = UserModuleSupport::table<RodTable>(eTable::Rod);
    if (!t || !t->existRow(id)) return std::nullopt;
    return stepOf(*t->getRow(id));
}

std::optional<UserChainBase::ChainRow> UserRod::firstRow() const {
    auto* t = UserModuleSupport::table<RodTable>(eTable::Rod);
    // front() on an empty row list is undefined, so emptiness is tested first.
    if (!t || t->rows().empty()) return std::nullopt;
    return stepOf(t->rows().front());
}

int UserRod::rowCount() const {
    auto* t = UserModuleSupport::table<RodTable>(eTable::Rod);
    return t ? t->rowCount() : 0;
}

std::optional<int> UserRod::storedTableId(const Corvex::SerializeData* record) const {
    const auto* data = dynamic_cast<const UserRodData::Data*>(record);
    // Empty when the record is null or not a rod record.
    if (!data) return std::nullopt;
    return data->tableId;
}

std::shared_ptr<Corvex::SerializeData> UserRod::makeRecord() const {
    auto data = std::make_shared<UserRodData::Data>();
    data->tableId = m_tableId;
    return data;
}

void UserRod::announceUpgrade() {
    UserModuleSupport::send<MsgApplyPlayerPower>();
    UserModuleSupport::raise<UIRodLevelRefreshEventArgs>();
}
