/*
 * Keeps the entries of a fish scroller and answers the list view's questions from them. initialize
 * connects the two and lets the subclass fill the entries in loadData; after that, a change to the
 * entries shows only once reloadData is called. The default answers map row n straight to entry n,
 * so a subclass that puts several entries in a row has to override the row count together with the
 * row view.
 */
#include "Scripts/UI/Scroll/UIFishScrollController.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/Scroll/UIFishScrollCellView.h"

void UIFishScrollController::initialize() {
    if (m_initialized) return;
    // Comes before loadData, since a subclass may reload the list there and the list then needs
    // its delegate to ask for rows.
    if (Engine::RecyclingListView* list = m_scroller.get()) list->setDelegate(this);
    else Corvex::Console::error("{0}: m_scroller is null", object()->name());
    loadData();
    // Set last, so isInitialized() is still false while loadData runs.
    m_initialized = true;
}

bool UIFishScrollController::removeData(const UIFishScrollCellData& data) {
    // All three fields have to match: two fish of the same table id but different slot uids are
    // different entries.
    for (auto it = m_datas.begin(); it != m_datas.end(); ++it)
        if (it->tableId == data.tableId && it->aquariumSlot.uid == data.aquariumSlot.uid && it->cellType == data.cellType) {
            m_datas.erase(it);
            return true;
        }
    return false;
}

void UIFishScrollController::reloadData() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->reloadData(0.0f);
}

void UIFishScrollController::refreshActiveCellViews() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->refreshActiveRowViews();
}

const UIFishScrollCellData* UIFishScrollController::dataAt(int index) const {
    if (index < 0 || index >= datasCount()) return nullptr;
    // Points into m_datas, so it holds only until the entries next change.
    return &m_datas[static_cast<size_t>(index)];
}

void UIFishScrollController::Dispose(bool disposing) {
    if (disposing) {
        // Lets initialize run again later; the entries are cleared with it so that the next load
        // doesn't add to the old ones.
        m_initialized = false;
        m_datas.clear();
    }
    Corvex::DisposableBehaviour::Dispose(disposing);
}

int UIFishScrollController::getNumberOfRows(Engine::RecyclingListView&) { return datasCount(); }

float UIFishScrollController::getRowSize(Engine::RecyclingListView&, int) { return kRowSize; }

Engine::ListRowView* UIFishScrollController::getRowView(Engine::RecyclingListView& list, int row) {
    auto* cell = dynamic_cast<UIFishScrollCellView*>(list.dequeueRowView(m_cellViewPrefab));
    if (!cell) {
        Corvex::Console::error("{0}: the row template makes no UIFishScrollCellView", object()->name());
        return nullptr;
    }
    if (const UIFishScrollCellData* data = dataAt(row)) cell->setData(this, *data);
    return cell;
}
