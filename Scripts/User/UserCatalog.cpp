/*
 * Collects distinct fish ids and derives the fish and decoration counts from them and the table.
 * Only the ids are stored; the counts are worked out again after a load and after each new id, so
 * they follow the current table.
 */
#include "Scripts/User/UserCatalog.h"

#include <algorithm>
#include <string>

#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/User/UserModuleSupport.h"

void UserCatalog::initialize() {
    UserBase::initialize();
    // Sets the totals at once, so they are known even when no record is loaded.
    if (auto* fish = UserModuleSupport::table<FishTable>(eTable::Fish)) {
        m_maxFishCount = fish->activeRowFishCount();
        m_maxDecoCount = fish->activeRowDecoCount();
    }
}

bool UserCatalog::containFish(int fishId) const {
    return std::find(m_fishIds.begin(), m_fishIds.end(), fishId) != m_fishIds.end();
}

void UserCatalog::addFish(int fishId) {
    // This check keeps the ids unique and limits the analytics event to the first time an id is
    // added.
    if (containFish(fishId)) return;
    m_fishIds.push_back(fishId);
    calcFishCount();
    saveData();
    GameServices::logEvent("EventCatalogFish_" + std::to_string(fishId));
}

// Counts from zero instead of adding one: with ids 3, 5 and 9, where 3 is an active fish, 5 an
// active decoration and 9 inactive, the result is one of each. Without the table both counts
// become 0 and the totals keep their values.
void UserCatalog::calcFishCount() {
    int fish = 0;
    int deco = 0;
    auto* table = UserModuleSupport::table<FishTable>(eTable::Fish);
    if (table) {
        for (int id : m_fishIds) {
            // A fish the table no longer has stays listed and counts nowhere.
            if (!table->existRow(id)) continue;
            const auto* row = table->getRow(id);
            if (!row->active) continue;
            if (row->fishType == eFishType::Fish) ++fish;
            else if (row->fishType == eFishType::Deco) ++deco;
        }
        m_maxFishCount = table->activeRowFishCount();
        m_maxDecoCount = table->activeRowDecoCount();
    }
    m_fishCount = fish;
    m_decoCount = deco;
}

void UserCatalog::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserCatalogData::Data*>(record);
    if (!data) return;
    // The list holds each id once; a damaged record may repeat one.
    m_fishIds.clear();
    for (int id : data->fishIds)
        if (!containFish(id)) m_fishIds.push_back(id);
    calcFishCount();
}

void UserCatalog::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserCatalogData::Data>();
    data->fishIds = m_fishIds;
    writeRecord(eUserDataKey::Catalog, std::move(data));
}
