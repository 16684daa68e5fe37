/*
 * Supplies the shared upgrade chain with the reel table's rows and the reel's stored record. Each
 * row is turned into a ChainRow whose last field carries the length share, and only the row id is
 * saved.
 */
#include "Scripts/User/UserReel.h"

#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
UserChainBase::ChainRow stepOf(const ReelRow& r) {
    return UserChainBase::ChainRow{r.id, r.level, r.upgradePrice, r.nextId, r.lengthPercent};
}
}  // namespace

std::optional<UserChainBase::ChainRow> UserReel::chainRow(int id) const {
    auto* t = UserModuleSupport::table<ReelTable>(eTable::Reel);
    // No table and no such id give the same empty result, and getRow is reached only for an
    // existing row.
    if (!t || !t->existRow(id)) return std::nullopt;
    return stepOf(*t->getRow(id));
}

std::optional<UserChainBase::ChainRow> UserReel::firstRow() const {
    auto* t = UserModuleSupport::table<ReelTable>(eTable::Reel);
    if (!t || t->rows().empty()) return std::nullopt;
    return stepOf(t->rows().front());
}

int UserReel::rowCount() const {
    auto* t = UserModuleSupport::table<ReelTable>(eTable::Reel);
    return t ? t->rowCount() : 0;
}

std::optional<int> UserReel::storedTableId(const Corvex::SerializeData* record) const {
    const auto* data = dynamic_cast<const UserReelData::Data*>(record);
    // A null record or another module's record fails the cast.
    if (!data) return std::nullopt;
    return data->tableId;
}

std::shared_ptr<Corvex::SerializeData> UserReel::makeRecord() const {
    auto data = std::make_shared<UserReelData::Data>();
    data->tableId = m_tableId;
    return data;
}

void UserReel::announceUpgrade() {
    UserModuleSupport::send<MsgApplyPlayerLength>();
}
