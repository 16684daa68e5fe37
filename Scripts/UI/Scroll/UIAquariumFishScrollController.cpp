/*
 * Fills a recycling list with one row per slot of the current aquarium and lets a fish be sold
 * from its row. The controller copies the slots into its own entries and answers the list view
 * from them; rowView hands an entry to a cell through setData. The cell keeps its own copy, draws
 * it in refresh and runs a per-frame routine for the life gauge. A click opens the sell window,
 * whose yes callback reaches sell, and the entry leaves the controller once the panel has moved
 * away. Callbacks and the routine hold Engine::Ref handles and test them before use.
 */
#include "Scripts/UI/Scroll/UIAquariumFishScrollController.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/AquariumSaleHelper.h"
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
const Engine::TemplateFields<UIAquariumFishScrollController> kControllerFields =
    Engine::TemplateFields<UIAquariumFishScrollController>("UIAquariumFishScrollController")
        .field("m_scroller", &UIAquariumFishScrollController::m_scroller)
        .field("m_cellViewPrefab", &UIAquariumFishScrollController::m_cellViewPrefab);
const Engine::TemplateFields<UIAquariumFishScrollCellView> kCellFields =
    Engine::TemplateFields<UIAquariumFishScrollCellView>("UIAquariumFishScrollCellView")
        .field("m_fishIcon", &UIAquariumFishScrollCellView::m_fishIcon)
        .field("m_imgStars", &UIAquariumFishScrollCellView::m_imgStars)
        .field("m_imgGaugeBg", &UIAquariumFishScrollCellView::m_imgGaugeBg)
        .field("m_imgGauge", &UIAquariumFishScrollCellView::m_imgGauge)
        .field("m_rectPanel", &UIAquariumFishScrollCellView::m_rectPanel)
        .method("onClick", &UIAquariumFishScrollCellView::onClick);

// A uid of 0 or less gives null, so an empty slot and a cell that follows nothing both count as
// having no life work. The manager is tested before instance() is called.
ScheduleWork* lifeWork(int uid) {
    if (uid <= 0 || !GameSchedulerManager::initialized()) return nullptr;
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AquariumFishEnd, uid);
}

// Adds the CanvasGroup on first need, so later calls find the same one. Even the const getter
// panelAlpha can add it. Null comes back only for a null panel or when the component can't be
// added.
Engine::CanvasGroup* groupOf(Engine::RectTransform* panel) {
    if (!panel) return nullptr;
    auto* group = panel->object()->getComponent<Engine::CanvasGroup>();
    return group ? group : panel->object()->addComponent<Engine::CanvasGroup>();
}
}  // namespace

// ---- Controller ------------------------------------------------------------------------------------------

void UIAquariumFishScrollController::initialize() {
    // loadData only appends, so without this a second initialize would list each slot twice.
    m_datas.clear();
    if (Engine::RecyclingListView* list = m_scroller.get()) list->setDelegate(this);
    else Corvex::Console::error("{0}: m_scroller is null", object()->name());
    // Runs even without a scroller: the entries are filled and reloadData then does nothing.
    loadData();
}

// Each entry holds its Slot by value, so a slot that changes later in the user data is seen here
// only after loading again.
void UIAquariumFishScrollController::loadData() {
    const int aquariumId = User::instance().userInfo().curAquariumId();
    for (const auto& [key, slot] : User::instance().userAquarium().getSlotEnumerator(aquariumId))
        addData({aquariumId, key, slot});
    // One reload after the loop, so the list view counts its rows on the finished entries.
    reloadData();
}

// Erases the first entry with that slot id and returns at once, because the erase invalidates the
// iterator. The list view isn't told, so the caller has to follow with reloadData: with slots 1,
// 2, 3, removing 2 moves slot 3 from row 2 to row 1.
bool UIAquariumFishScrollController::removeData(int slotId) {
    for (auto it = m_datas.begin(); it != m_datas.end(); ++it)
        if (it->slotId == slotId) {
            m_datas.erase(it);
            return true;
        }
    return false;
}

void UIAquariumFishScrollController::reloadData() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->reloadData(0.0f);
}

void UIAquariumFishScrollController::refreshActiveCellViews() {
    if (Engine::RecyclingListView* list = m_scroller.get()) list->refreshActiveRowViews();
}

// The pointer leads into m_datas and holds only until entries are next added, removed or cleared;
// setData copies the entry for that reason.
const UIAquariumFishScrollCellData* UIAquariumFishScrollController::dataAt(int index) const {
    if (index < 0 || index >= datasCount()) return nullptr;
    return &m_datas[static_cast<size_t>(index)];
}

Engine::ListRowView* UIAquariumFishScrollController::rowView(Engine::RecyclingListView& list, int row) {
    // The cast gives null both when no view comes back and when the template makes another type of
    // view; the two cases are logged alike.
    auto* cell = dynamic_cast<UIAquariumFishScrollCellView*>(list.dequeueRowView(m_cellViewPrefab));
    if (!cell) {
        Corvex::Console::error("{0}: the row template makes no UIAquariumFishScrollCellView", object()->name());
        return nullptr;
    }
    // A dequeued view may have shown another row before, so setData has to overwrite whatever that
    // row left behind.
    if (const UIAquariumFishScrollCellData* data = dataAt(row)) cell->setData(this, *data);
    return cell;
}

void UIAquariumFishScrollController::Dispose(bool disposing) {
    if (disposing) m_datas.clear();
    Corvex::DisposableBehaviour::Dispose(disposing);
}

// ---- Cell ------------------------------------------------------------------------------------------------

void UIAquariumFishScrollCellView::awake() {
    Engine::ListRowView::awake();
    // These two checks cover set-up only; refresh and coUpdate test the pictures again and carry
    // on without them.
    Corvex::Console::check(!m_fishIcon.empty(), "UIAquariumFishScrollCellView m_fishIcon is null");
    Corvex::Console::check(!m_imgGauge.empty(), "UIAquariumFishScrollCellView m_imgGauge is null");
}

void UIAquariumFishScrollCellView::onDisable() {
    // The list takes a view out of sight by switching it off: its routine stops with it.
    m_coUpdate = {};
    Engine::ListRowView::onDisable();
}

void UIAquariumFishScrollCellView::setData(UIAquariumFishScrollController* controller, const UIAquariumFishScrollCellData& data) {
    m_controller = Engine::Ref<UIAquariumFishScrollController>(controller);
    m_data = data;
    m_hasData = true;
    // sell switches the button off, and this view may have been the sold fish's cell before it was
    // reused.
    if (auto* b = object()->getComponent<Engine::Button>()) b->setInteractable(true);
    // Has to come before the routine starts: refresh sets m_followedUid, which coUpdate reads
    // first. In the other order the routine could follow the previous fish.
    refresh();
    if (object()->activeInHierarchy()) {
        // Keeps it to one routine per cell; an old one left running would write to the same gauge.
        if (m_coUpdate.running()) stopRoutine(m_coUpdate);
        m_coUpdate = startRoutine(coUpdate(Engine::Ref<UIAquariumFishScrollCellView>(this)));
    }
}

float UIAquariumFishScrollCellView::panelAlpha() const {
    Engine::CanvasGroup* group = groupOf(m_rectPanel.get());
    return group ? group->alpha() : 1.0f;
}

void UIAquariumFishScrollCellView::refresh() {
    // The sale animation moves the panel up, and a reused view would otherwise stay there.
    if (Engine::RectTransform* panel = m_rectPanel.get()) panel->setAnchoredPosition({0.0f, 0.0f});
    ScheduleWork* work = lifeWork(m_data.aquariumSlot.uid);
    Engine::CanvasGroup* group = groupOf(m_rectPanel.get());
    // Without running life work the cell is dimmed, its gauge is emptied and it follows nothing.
    // With running work only the uid and the alpha are set here; the gauge level comes from
    // coUpdate.
    if (!work || work->IsEnd()) {
        m_followedUid = 0;
        if (Engine::Image* g = m_imgGauge.get()) g->setFillAmount(0.0f);
        if (group) group->setAlpha(UIAquariumFishLayoutGroupItem::kDimmedAlpha);
    } else {
        m_followedUid = m_data.aquariumSlot.uid;
        if (group) group->setAlpha(1.0f);
    }
    // A slot without a fish skips the table lookup, and the null row then hides the icon, the
    // gauge background and all stars.
    const FishRow* fish = m_data.aquariumSlot.fishId > 0 ? HudSupport::row<FishTable>(eTable::Fish, m_data.aquariumSlot.fishId) : nullptr;
    if (Engine::Image* icon = m_fishIcon.get()) {
        if (fish) HudSupport::setSprite(icon, fish->spriteName);
        else icon->setSprite(std::shared_ptr<Engine::Sprite>());
        HudSupport::setActive(icon->object(), fish != nullptr);
    }
    HudSupport::setActive(m_imgGaugeBg, fish != nullptr);
    const int stars = fish ? static_cast<int>(fish->eSizeType) : 0;
    // Star i is lit while i is below the size: size 2 with three images lights 0 and 1 and hides
    // 2.
    for (size_t i = 0; i < m_imgStars.size(); ++i) HudSupport::setActive(m_imgStars[i], static_cast<int>(i) < stars);
}

Engine::Routine UIAquariumFishScrollCellView::coUpdate(Engine::Ref<UIAquariumFishScrollCellView> self) {
    while (true) {
        // Fetched again on each pass, since the cell may be gone after the wait for the next
        // frame.
        UIAquariumFishScrollCellView* cell = self.get();
        if (!cell) co_return;
        ScheduleWork* work = lifeWork(cell->m_followedUid);
        if (!work || work->IsEnd()) {
            cell->refresh();
            co_return;
        }
        float fill = 1.0f - work->Evaluate();
        // Written as a negated test so that NaN also ends up as 0. An Evaluate() of 0.25 fills the
        // gauge to 0.75, while 1 or more empties it. Clearing the uid makes the next pass find no
        // work, refresh the cell and end the routine.
        if (!(fill > 0.0f)) {
            cell->m_followedUid = 0;
            fill = 0.0f;
        }
        if (Engine::Image* g = cell->m_imgGauge.get()) g->setFillAmount(fill);
        co_await Engine::nextFrame();
    }
}

void UIAquariumFishScrollCellView::onClick() {
    if (!m_hasData || m_data.aquariumSlot.fishId <= 0) return;
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    UISellWindowCreateData data;
    data.tableId = m_data.aquariumSlot.fishId;
    // The answer comes after this method has returned, so the callback holds a Ref and does
    // nothing if the cell is gone.
    Engine::Ref<UIAquariumFishScrollCellView> self(this);
    data.yesCallback = [self] {
        if (UIAquariumFishScrollCellView* cell = self.get()) cell->sell();
    };
    ui->openSellWindow(data);
}

void UIAquariumFishScrollCellView::sell() {
    auto* button = object()->getComponent<Engine::Button>();
    // The button's state doubles as the guard against selling twice: the first sale switches it
    // off, and a second yes stops here.
    if ((button && !button->interactable()) || m_data.aquariumSlot.fishId <= 0) return;
    // Called before the animation starts, so the sale doesn't depend on the tween reaching its
    // end.
    AquariumSaleHelper::sell(m_data.aquariumId, m_data.slotId, m_data.aquariumSlot);
    if (button) button->setInteractable(false);
    const int slotId = m_data.slotId;
    Engine::Ref<UIAquariumFishScrollController> controller = m_controller;
    // Captures the controller and the slot id by value, not the cell, whose view may show another
    // row or be gone when the tween ends.
    auto done = [controller, slotId] {
        if (UIAquariumFishScrollController* c = controller.get()) {
            c->removeData(slotId);
            c->reloadData();
        }
    };
    Engine::RectTransform* panel = m_rectPanel.get();
    if (!panel) {
        // With no panel there is nothing to animate, so the entry is removed at once.
        done();
        return;
    }
    TweenHelper::fadeCanvasGroup(panel->object(), 1.0f, 0.0f, UIAquariumFishLayoutGroupItem::kSaleTime, 0.0f, true);
    const Engine::Vector2 from = panel->anchoredPosition();
    // Only the move carries done, so the entry is removed once. It lasts kSaleTime like the fade,
    // and x stays the same while y grows by kSaleRise.
    TweenHelper::moveRectTransform(panel, from, {from.x, from.y + UIAquariumFishLayoutGroupItem::kSaleRise},
                                   UIAquariumFishLayoutGroupItem::kSaleTime, true, Engine::Ease::Linear, {}, done);
}
