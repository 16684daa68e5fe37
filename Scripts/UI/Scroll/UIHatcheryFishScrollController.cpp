/*
 * Flattens the slots of one aquarium into a vector of cell data and serves that vector to the list
 * view as rows. initialize() sets the delegate before calling loadData(), so the reload that ends
 * the load already has someone to ask for rows. A row is handed only this controller and a start
 * index, and dataAt() turns an index back into data. addData() and removeData() change the vector
 * alone, so the list learns of a new row count through reloadData().
 */
#include "Scripts/UI/Scroll/UIHatcheryFishScrollController.h"

#include <cmath>
#include <utility>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/UI/Scroll/UIHatcheryFishCellView.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"

namespace {
const Engine::TemplateFields<UIHatcheryFishScrollController> kTemplateFields =
    Engine::TemplateFields<UIHatcheryFishScrollController>("UIHatcheryFishScrollController")
        .field("m_numberOfCellsPerRow", &UIHatcheryFishScrollController::m_numberOfCellsPerRow)
        .field("m_scroller", &UIHatcheryFishScrollController::m_scroller)
        .field("m_cellViewPrefab", &UIHatcheryFishScrollController::m_cellViewPrefab);

constexpr int kMatingAquarium = 1;
}  // namespace

void UIHatcheryFishScrollController::initialize() {
    if (m_initialized) return;
    if (Engine::RecyclingListView* list = m_scroller.get()) list->setDelegate(this);
    else Corvex::Console::error("UIHatcheryFishScrollController: no list view");
    // The flag is set below even when the player model was not ready and nothing was loaded, so a
    // second initialize() does not retry; clear() and loadData() do.
    loadData();
    m_initialized = true;
}

// Appends to m_datas without emptying it, so a second call with no clear() before it lists each
// slot twice.
void UIHatcheryFishScrollController::loadData() {
    User& user = User::instance();
    if (user.isInitialized()) {
        int count = 0;
        for (const auto& [slotId, slot] : user.userAquarium().getSlotEnumerator(kMatingAquarium)) {
            ++count;
            auto data = std::make_shared<UIHatcheryFishCellData>();
            data->canClick = true;
            data->fishId = slot.fishId;
            data->aquariumSlotFishUID = slot.uid;
            data->aquariumSlotAcquired = slot.isAquired;
            // Tags follow enumeration order, counted from 1: the first slot gets
            // "TutorialMateFish1", the second "TutorialMateFish2", and later ones keep an empty
            // tag.
            if (count <= 2) data->tag = kTagPrefix + std::to_string(count);
            m_datas.push_back(std::move(data));
        }
    } else {
        Corvex::Console::error("UIHatcheryFishScrollController: the player model is not loaded");
    }
    reloadData();
}

void UIHatcheryFishScrollController::addData(std::shared_ptr<UIHatcheryFishCellData> data) {
    if (data) m_datas.push_back(std::move(data));
}

void UIHatcheryFishScrollController::removeData(const std::shared_ptr<UIHatcheryFishCellData>& data) {
    // Matches by pointer, not by content, and stops at the first hit because erase() invalidates
    // the iterator.
    for (auto it = m_datas.begin(); it != m_datas.end(); ++it) {
        if (*it != data) continue;
        m_datas.erase(it);
        return;
    }
}

void UIHatcheryFishScrollController::reloadData() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->reloadData(0.0f);
}

void UIHatcheryFishScrollController::clear() {
    m_datas.clear();
    if (Engine::RecyclingListView* list = m_scroller.get()) list->clearAll();
}

std::shared_ptr<UIHatcheryFishCellData> UIHatcheryFishScrollController::findData(int aquariumSlotFishUID) const {
    for (const auto& data : m_datas)
        if (data && data->aquariumSlotFishUID == aquariumSlotFishUID) return data;
    return nullptr;
}

void UIHatcheryFishScrollController::refreshActiveCellViews() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->refreshActiveRowViews();
}

const std::shared_ptr<UIHatcheryFishCellData>& UIHatcheryFishScrollController::dataAt(int index) const {
    // The static empty pointer gives an out-of-range index something lasting to refer to. A
    // reference to a real entry holds only until m_datas next changes.
    static const std::shared_ptr<UIHatcheryFishCellData> none;
    if (index < 0 || index >= datasCount()) return none;
    return m_datas[static_cast<size_t>(index)];
}

int UIHatcheryFishScrollController::numberOfRows(Engine::RecyclingListView&) {
    if (m_numberOfCellsPerRow <= 0) {
        Corvex::Console::error("UIHatcheryFishScrollController: {0} cells a row", m_numberOfCellsPerRow);
        return 0;
    }
    // Rounds up so that a partly filled last row is counted: 10 entries at 4 a row give 2.5, hence
    // 3 rows, and the last row starts at index 8 with two entries to show.
    return static_cast<int>(std::ceil(static_cast<float>(m_datas.size()) / static_cast<float>(m_numberOfCellsPerRow)));
}

float UIHatcheryFishScrollController::rowSize(Engine::RecyclingListView&, int) { return kRowSize; }

Engine::ListRowView* UIHatcheryFishScrollController::rowView(Engine::RecyclingListView& list, int row) {
    Engine::ListRowView* view = list.dequeueRowView(m_cellViewPrefab);
    auto* grid = dynamic_cast<UIHatcheryFishCellGridView*>(view);
    if (!grid) {
        Corvex::Console::error("UIHatcheryFishScrollController: the row template has no UIHatcheryFishCellGridView");
        return view;
    }
    grid->setData(this, row * m_numberOfCellsPerRow);
    return grid;
}

void UIHatcheryFishScrollController::Dispose(bool disposing) {
    if (disposing) {
        m_datas.clear();
        // Lets a later initialize() set the delegate and load the data again.
        m_initialized = false;
    }
    Corvex::DisposableBehaviour::Dispose(disposing);
}
