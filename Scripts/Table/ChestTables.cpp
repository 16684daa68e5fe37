/*
 * Groups the content rows by chest id once after load, so getRows() needs a single map search.
 */
#include "Scripts/Table/ChestTables.h"

#include "Corvex/Debug/Console.h"

void ChestContentsTable::loadDone() {
    // The map points into m_rows, so entries from an earlier load must go first.
    m_rowsByChestId.clear();
    for (const auto& row : m_rows) m_rowsByChestId[row.chestId].push_back(&row);
}

const std::vector<const ChestContentsRow*>& ChestContentsTable::getRows(int chestId) const {
    static const std::vector<const ChestContentsRow*> kNone;
    auto it = m_rowsByChestId.find(chestId);
    if (it == m_rowsByChestId.end()) {
        Corvex::Console::error("ChestContentsTable: chest {0} has no contents", chestId);
        return kNone;
    }
    return it->second;
}
