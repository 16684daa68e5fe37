/*
 * Turns rows of the fish line table into the steps UserChainBase works with, and the player's
 * place in the chain into a record and back. Each lookup copes with a missing table.
 */
#include "Scripts/User/UserFishLine.h"

#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
UserChainBase::ChainRow stepOf(const FishLineRow& r) {
    // Filled by position, so this order must follow ChainRow's fields; the line length goes last.
    return UserChainBase::ChainRow{r.id, r.level, r.upgradePrice, r.nextId, r.length};
}
}  // namespace

std::optional<UserChainBase::ChainRow> UserFishLine::chainRow(int id) const {
    auto* t = UserModuleSupport::table<FishLineTable>(eTable::FishLine);
    if (!t || !t->existRow(id)) return std::nullopt;
    return stepOf(*t->getRow(id));
}

std::optional<UserChainBase::ChainRow> UserFishLine::firstRow() const {
    auto* t = UserModuleSupport::table<FishLineTable>(eTable::FishLine);
    // The first step is the first row in table order, not the lowest id.
    if (!t || t->rows().empty()) return std::nullopt;
    return stepOf(t->rows().front());
}

int UserFishLine::rowCount() const {
    auto* t = UserModuleSupport::table<FishLineTable>(eTable::FishLine);
    return t ? t->rowCount() : 0;
}

std::optional<int> UserFishLine::storedTableId(const Corvex::SerializeData* record) const {
    const auto* data = dynamic_cast<const UserFishLineData::Data*>(record);
    if (!data) return std::nullopt;
    return data->tableId;
}

std::shared_ptr<Corvex::SerializeData> UserFishLine::makeRecord() const {
    auto data = std::make_shared<UserFishLineData::Data>();
    // Only the id is stored; level, price and length come from its row.
    data->tableId = m_tableId;
    return data;
}

void UserFishLine::announceUpgrade() {
    UserModuleSupport::send<MsgApplyPlayerLength>();
}
