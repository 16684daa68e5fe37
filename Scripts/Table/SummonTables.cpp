/*
 * Groups the loaded normal summon rows by map, so a lookup needs no scan.
 */
#include "Scripts/Table/SummonTables.h"

void NormalSummonTable::loadDone() {
    Corvex::Table<NormalSummonRow>::loadDone();
    // Cleared first, so that a second load does not list rows twice.
    m_mapByRows.clear();
    for (const auto& row : m_rows) m_mapByRows[row.mapId].push_back(&row);
}

const std::vector<const NormalSummonRow*>& NormalSummonTable::getMapByRowsEnumerator(int mapId) const {
    static const std::vector<const NormalSummonRow*> kNone;
    auto it = m_mapByRows.find(mapId);
    return it == m_mapByRows.end() ? kNone : it->second;
}
