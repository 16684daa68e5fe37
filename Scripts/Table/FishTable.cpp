/*
 * Builds the size index of the fish table after loading and answers lookups in it. loadDone walks
 * m_rows once and puts pointers to the active rows into one map for fish and one for decorations,
 * counting both kinds as it goes. getRowsBySizeType only reads these maps, so it finds nothing
 * until loadDone has run.
 */
#include "Scripts/Table/FishTable.h"

#include "Corvex/Debug/Console.h"

// The lists hold addresses of elements of m_rows, so whatever moves or replaces those rows must
// run this again. Clearing first keeps a second load from listing rows twice.
void FishTable::loadDone() {
    m_sortFishSizeLists.clear();
    m_sortDecoSizeLists.clear();
    for (eSizeType size : {eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge, eSizeType::BigHuge}) {
        // operator[] inserts an empty list, so a size without active rows yields an empty list
        // rather than nullptr.
        m_sortFishSizeLists[size];
        m_sortDecoSizeLists[size];
    }
    m_activeRowFishCount = 0;
    m_activeRowDecoCount = 0;
    for (const auto& row : m_rows) {
        if (!row.active) continue;
        SizeLists* lists = row.fishType == eFishType::Fish   ? &m_sortFishSizeLists
                           : row.fishType == eFishType::Deco ? &m_sortDecoSizeLists
                                                             : nullptr;
        if (!lists) continue;
        // Counted before the size lookup: an active fish of size None raises the count by 1 yet
        // appears in no list.
        if (row.fishType == eFishType::Fish) ++m_activeRowFishCount;
        else ++m_activeRowDecoCount;
        auto it = lists->find(row.eSizeType);
        if (it == lists->end()) {
            // A size outside Small..BigHuge has no list; the row stays reachable by id.
            Corvex::Console::error("FishTable: fish {0} has no size list for size {1}", row.id,
                                   static_cast<int>(row.eSizeType));
            continue;
        }
        it->second.push_back(&row);
    }
}

const std::vector<const FishRow*>* FishTable::getRowsBySizeType(eFishType fishType, eSizeType sizeType) const {
    const SizeLists* lists = fishType == eFishType::Fish   ? &m_sortFishSizeLists
                             : fishType == eFishType::Deco ? &m_sortDecoSizeLists
                                                           : nullptr;
    if (!lists) return nullptr;
    auto it = lists->find(sizeType);
    return it == lists->end() ? nullptr : &it->second;
}
