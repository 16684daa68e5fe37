/*
 * Tracks unlocked and visited maps in a vector that keeps table order, with an index from map id
 * to vector position. initialize builds both from the map table, so a load must come after it to
 * find any entries. Changes go through find and then saveData, which writes only the unlocked
 * maps. setData clears everything first and takes presence in the record as proof of being
 * unlocked.
 */
#include "Scripts/User/UserMap.h"

#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/User/UserModuleSupport.h"

void UserMap::initialize() {
    UserBase::initialize();
    m_maps.clear();
    m_index.clear();
    if (auto* table = UserModuleSupport::table<MapTable>(eTable::Map)) {
        for (const auto& row : table->rows()) {
            // The size before the append is the position the row is about to get: the first row is
            // indexed at 0, the second at 1.
            m_index.emplace(row.id, m_maps.size());
            m_maps.emplace_back(row.id, Map{row.id == 1, row.id == 1});
        }
    }
}

// The pointer goes into m_maps and is valid until initialize rebuilds the vector. An id without a
// table row gives null.
UserMap::Map* UserMap::find(int id) {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_maps[it->second].second;
}

const UserMap::Map* UserMap::find(int id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_maps[it->second].second;
}

void UserMap::setCurMapId(int id) {
    // The id is not checked against the table.
    m_curMapId = id;
    saveData();
}

void UserMap::acquire(int tableId) {
    auto* map = find(tableId);
    if (!map) return;
    map->isAcquired = true;
    saveData();
}

void UserMap::entry(int tableId) {
    auto* map = find(tableId);
    if (!map) return;
    map->isEntry = true;
    saveData();
}

bool UserMap::isAcquired(int tableId) const {
    const auto* map = find(tableId);
    return map && map->isAcquired;
}

bool UserMap::isEntry(int tableId) const {
    const auto* map = find(tableId);
    return map && map->isEntry;
}

std::vector<int> UserMap::getAcquired() const {
    std::vector<int> ids;
    for (const auto& [id, map] : m_maps)
        if (map.isAcquired) ids.push_back(id);
    return ids;
}

void UserMap::resetData() {
    for (auto& [id, map] : m_maps) map = Map{};
    m_curMapId = 1;
}

void UserMap::setData(const Corvex::SerializeData* record) {
    if (!m_isInitialized) return;
    const auto* data = dynamic_cast<const UserMapData::Data*>(record);
    if (!data) return;
    resetData();
    for (const auto& stored : data->mapDatas) {
        auto* map = find(stored.tableId);
        // A stored map whose table row is gone is skipped.
        if (!map) continue;
        map->isAcquired = true;
        // The starting map counts as visited whatever its stored flag says.
        map->isEntry = stored.tableId == 1 ? true : stored.isEntry;
    }
    // A stored 0 or negative id falls back to map 1; higher ids are taken as they are.
    m_curMapId = data->curMapId < 2 ? 1 : data->curMapId;
}

void UserMap::saveData() {
    if (!m_isInitialized) return;
    auto data = std::make_shared<UserMapData::Data>();
    for (const auto& [id, map] : m_maps)
        if (map.isAcquired) data->mapDatas.push_back({id, map.isEntry});
    data->curMapId = m_curMapId <= 0 ? 1 : m_curMapId;
    writeRecord(eUserDataKey::Map, std::move(data));
}
