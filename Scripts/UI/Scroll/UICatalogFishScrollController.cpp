/*
 * Lays the active fish or decorations of the Fish table out as a grid, several entries to a list
 * row. Both loadData versions go through loadRows, which appends to the base's flat entry list and
 * reloads the list view. The list view then asks for the row count and the row views, both worked
 * out from m_numberOfCellsPerRow. A grid row receives only its start index and reads its entries
 * back through dataAt.
 */
#include "Scripts/UI/Scroll/UICatalogFishScrollController.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Scroll/UICatalogDecoScrollController.h"
#include "Scripts/UI/Scroll/UIFishScrollCellGridView.h"
#include "Scripts/User/UserModuleSupport.h"

namespace {
const Engine::TemplateFields<UIFishScrollController> kBaseFields =
    Engine::TemplateFields<UIFishScrollController>("UIFishScrollController")
        .field("m_scroller", &UIFishScrollController::m_scroller)
        .field("m_cellViewPrefab", &UIFishScrollController::m_cellViewPrefab);
const Engine::TemplateFields<UICatalogFishScrollController> kFishFields =
    Engine::TemplateFields<UICatalogFishScrollController>("UICatalogFishScrollController")
        .base<UIFishScrollController>()
        .field("m_numberOfCellsPerRow", &UICatalogFishScrollController::m_numberOfCellsPerRow);
const Engine::TemplateFields<UICatalogDecoScrollController> kDecoFields =
    Engine::TemplateFields<UICatalogDecoScrollController>("UICatalogDecoScrollController").base<UICatalogFishScrollController>();
}  // namespace

int UICatalogFishScrollController::gridRows(int count, int perRow) {
    if (perRow <= 0) {
        Corvex::Console::error("UICatalogFishScrollController: {0} cells a row", perRow);
        return 0;
    }
    // Divides as float so that a part-filled last row counts: 9 entries at 4 a row give 2.25, so 3
    // rows, where integer division would give 2 and lose the ninth. No entries give 0 rows.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perRow)));
}

// Appends without clearing; the base's initialize calls loadData once until Dispose empties the
// list, which keeps entries from doubling.
void UICatalogFishScrollController::loadRows(eFishType fishType, FishScrollCellType cellType) {
    const auto* table = UserModuleSupport::table<FishTable>(eTable::Fish);
    if (!table) {
        Corvex::Console::error("{0}: no Fish table", object()->name());
        return;
    }
    const FishTable::SizeLists& groups =
        fishType == eFishType::Deco ? table->getSortDecoSizeListsEnumerator() : table->getSortFishSizeListsEnumerator();
    for (const auto& [size, rows] : groups)
        for (const FishRow* row : rows) {
            // Skipped rows get no entry at all, so they leave no gap in the grid.
            if (!row || !row->active) continue;
            UIFishScrollCellData data;
            data.cellType = cellType;
            data.tableId = row->id;
            data.canClick = true;
            addData(data);
        }
    reloadData();
}

void UICatalogFishScrollController::loadData() { loadRows(eFishType::Fish, FishScrollCellType::None); }

void UICatalogDecoScrollController::loadData() { loadRows(eFishType::Deco, FishScrollCellType::Deco); }

int UICatalogFishScrollController::getNumberOfRows(Engine::RecyclingListView&) { return gridRows(datasCount(), m_numberOfCellsPerRow); }

float UICatalogFishScrollController::getRowSize(Engine::RecyclingListView&, int) { return kGridRowSize; }

Engine::ListRowView* UICatalogFishScrollController::getRowView(Engine::RecyclingListView& list, int row) {
    auto* grid = dynamic_cast<UIFishScrollCellGridView*>(list.dequeueRowView(m_cellViewPrefab));
    if (!grid) {
        Corvex::Console::error("{0}: the row template makes no UIFishScrollCellGridView", object()->name());
        return nullptr;
    }
    // With 4 cells a row, row 2 starts at entry 8 and covers 8 to 11. The template's row should
    // hold just as many cells: more would repeat entries of the next row, fewer would leave some
    // out.
    grid->setData(this, row * m_numberOfCellsPerRow);
    return grid;
}
