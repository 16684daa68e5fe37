/*
 * Draws the entries of the fish scrollers, either one cell to a list row or several cells in a
 * grid row. A controller hands over an entry through setData, which copies it, resets what a
 * reused view may have kept and calls refresh. refresh looks up the Fish row and the user's
 * catalogue each time, so the picture follows the catalogue without new data. A click reads the
 * same stored entry and opens the info window.
 */
#include "Scripts/UI/Scroll/UIFishScrollCellView.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/Scroll/UIFishScrollCellGridView.h"
#include "Scripts/UI/Scroll/UIFishScrollController.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIFishInfoWindow/UIFishInfoWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCatalog.h"

namespace {
const Engine::TemplateFields<UIFishScrollCellView> kCellFields =
    Engine::TemplateFields<UIFishScrollCellView>("UIFishScrollCellView")
        .field("m_objFishMiniIcon", &UIFishScrollCellView::m_objFishMiniIcon)
        .field("m_objDecoMiniIcon", &UIFishScrollCellView::m_objDecoMiniIcon)
        .field("m_sendTriangle", &UIFishScrollCellView::m_sendTriangle)
        .field("m_fishIcon", &UIFishScrollCellView::m_fishIcon)
        .field("m_imgStars", &UIFishScrollCellView::m_imgStars)
        .field("m_rectPanel", &UIFishScrollCellView::m_rectPanel)
        .field("m_canvasGroupPanel", &UIFishScrollCellView::m_canvasGroupPanel)
        .field("m_imgCheckMark", &UIFishScrollCellView::m_imgCheckMark)
        .field("m_activeMarkColor", &UIFishScrollCellView::m_activeMarkColor)
        .field("m_deactiveMarkColor", &UIFishScrollCellView::m_deactiveMarkColor)
        .field("m_deactiveFishColor", &UIFishScrollCellView::m_deactiveFishColor)
        .method("onClick", &UIFishScrollCellView::onClick);
const Engine::TemplateFields<UIFishScrollCellGridViewItem> kItemFields =
    Engine::TemplateFields<UIFishScrollCellGridViewItem>("UIFishScrollCellGridViewItem")
        .field("m_cellView", &UIFishScrollCellGridViewItem::m_cellView);
const Engine::TemplateFields<UIFishScrollCellGridView> kGridFields =
    Engine::TemplateFields<UIFishScrollCellGridView>("UIFishScrollCellGridView")
        .field("m_cellViewItems", &UIFishScrollCellGridView::m_cellViewItems);
}  // namespace

// ---- Grid row --------------------------------------------------------------------------------------------

void UIFishScrollCellGridView::awake() {
    Engine::ListRowView::awake();
    Corvex::Console::check(!m_cellViewItems.empty(), "UIFishScrollCellGridView m_cellViewItems is empty");
}

// Spreads consecutive entries over the cells. With 10 entries, four cells and start index 8, the
// first two cells show entries 8 and 9; dataAt gives null for 10 and 11, and those cells are
// hidden. A null controller hides every cell.
void UIFishScrollCellGridView::setData(UIFishScrollController* controller, int startIndex) {
    for (size_t i = 0; i < m_cellViewItems.size(); ++i) {
        UIFishScrollCellGridViewItem* item = m_cellViewItems[i].get();
        UIFishScrollCellView* cell = item ? item->m_cellView.get() : nullptr;
        if (!cell) continue;
        const UIFishScrollCellData* data = controller ? controller->dataAt(startIndex + static_cast<int>(i)) : nullptr;
        // Set both ways because a reused row may have hidden this cell when it was the last,
        // part-filled one.
        cell->object()->setActive(data != nullptr);
        if (data) cell->setData(controller, *data);
    }
}

void UIFishScrollCellGridView::refreshRowView() {
    // Hidden cells are passed over: they may still hold the entry of a row shown earlier.
    for (const auto& ref : m_cellViewItems)
        if (UIFishScrollCellGridViewItem* item = ref.get())
            if (UIFishScrollCellView* cell = item->m_cellView.get(); cell && cell->object()->activeSelf()) cell->refresh();
}

// ---- Cell ------------------------------------------------------------------------------------------------

void UIFishScrollCellView::awake() {
    Engine::ListRowView::awake();
    // Looked up once and kept, since setData needs it each time the view is reused.
    m_button = Engine::Ref<Engine::Button>(object()->getComponent<Engine::Button>());
}

void UIFishScrollCellView::setData(UIFishScrollController* controller, const UIFishScrollCellData& data) {
    Corvex::Console::check(controller != nullptr, "UIFishScrollCellView: no controller");
    m_controller = Engine::Ref<UIFishScrollController>(controller);
    // A copy, so the cell stays valid when the controller's entries are moved or cleared.
    m_data = data;
    m_hasData = true;
    // A recycled view starts over: its panel back in place, its button on, no check mark.
    if (Engine::RectTransform* panel = m_rectPanel.get()) panel->setAnchoredPosition({0.0f, 0.0f});
    if (Engine::Button* b = m_button.get()) b->setInteractable(true);
    setActiveCheckMark(false);
    refresh();
}

void UIFishScrollCellView::setActiveCheckMark(bool active) { HudSupport::setActive(m_imgCheckMark, active); }

// Takes the check mark and the triangle off each time, so a mark set through setActiveCheckMark
// has to be set again after the visible rows are refreshed. Without an entry, or with a table id
// of 0 or less, it returns before changing anything.
void UIFishScrollCellView::refresh() {
    if (!m_hasData || m_data.tableId <= 0) return;
    setActiveCheckMark(false);
    HudSupport::setActive(m_sendTriangle, false);
    const FishRow* fish = HudSupport::row<FishTable>(eTable::Fish, m_data.tableId);
    if (!fish) {
        Corvex::Console::error("UIFishScrollCellView: no Fish row {0}", m_data.tableId);
        return;
    }
    // forceActiveIcon is tested first and lights the cell whatever the catalogue holds. Otherwise
    // a newly caught fish lights up at the next refresh.
    const bool lit = m_data.forceActiveIcon || User::instance().userCatalog().containFish(m_data.tableId);
    if (Engine::CanvasGroup* group = m_canvasGroupPanel.get()) group->setAlpha(lit ? 1.0f : kUncaughtAlpha);
    if (Engine::Image* icon = m_fishIcon.get()) {
        HudSupport::setSprite(icon, fish->spriteName);
        // White is written back for lit cells because a reused icon keeps the tint of its last
        // fish; the unlit tint is opaque black unless the template sets another.
        icon->setColor(lit ? Engine::Color::white() : m_deactiveFishColor);
    }
    HudSupport::setActive(m_objFishMiniIcon, fish->fishType == eFishType::Fish);
    HudSupport::setActive(m_objDecoMiniIcon, fish->fishType == eFishType::Deco);
    const int stars = static_cast<int>(fish->eSizeType);
    // Star i is lit while i is below the size, so size 3 with five images lights 0 to 2. A size
    // above the number of images lights them all.
    for (size_t i = 0; i < m_imgStars.size(); ++i) HudSupport::setActive(m_imgStars[i], static_cast<int>(i) < stars);
}

void UIFishScrollCellView::onClick() {
    // canClick is false by default, so a cell reacts only if whoever filled the entry asked for
    // it.
    if (!m_hasData || !m_data.canClick || m_data.tableId <= 0) return;
    if (GameUIManager* ui = HudSupport::ui()) {
        UIFishInfoWindowCreateData data;
        data.fishId = m_data.tableId;
        ui->openFishInfoWindow(data);
    }
}
