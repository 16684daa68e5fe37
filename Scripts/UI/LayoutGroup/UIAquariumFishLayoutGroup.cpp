/*
 * Shows the current aquarium's slots as a list of tiles and lets the player sell a fish from its
 * tile. The list rebuilds its tiles from the user's aquarium data on each refresh, whether from
 * the event bus or from a finished sale. Each tile keeps a copy of its slot, and a per-frame
 * routine drives its gauge from the fish's scheduled work. m_followedUid links the two: refresh()
 * sets it, the routine reads it, and 0 means there is no running work to follow. A click leads to
 * the carry window for an empty slot, or to the sell window, whose confirmation runs the sale and
 * its closing animation.
 */
#include "Scripts/UI/LayoutGroup/UIAquariumFishLayoutGroup.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/LayoutGroup/AquariumSaleHelper.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UISellWindow/UISellWindowCreateData.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserInfo.h"

namespace {
using Corvex::Events::EventManager;

int currentAquariumId() { return User::instance().userInfo().curAquariumId(); }

// Null stands for an empty slot, for no scheduler and for no work under this uid. Callers treat it
// like ended work, so the tile shows as dimmed in all of these cases.
ScheduleWork* lifeWork(int uid) {
    if (uid <= 0 || !GameSchedulerManager::initialized()) return nullptr;
    return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AquariumFishEnd, uid);
}

const Engine::TemplateFields<UIAquariumFishLayoutGroup> kListFields =
    Engine::TemplateFields<UIAquariumFishLayoutGroup>("UIAquariumFishLayoutGroup").base<UILayoutGroup>();
// The quoted names are strings separate from the members, so renaming a member does not rename its
// binding.
const Engine::TemplateFields<UIAquariumFishLayoutGroupItem> kItemFields =
    Engine::TemplateFields<UIAquariumFishLayoutGroupItem>("UIAquariumFishLayoutGroupItem")
        .field("m_fishIcon", &UIAquariumFishLayoutGroupItem::m_fishIcon)
        .field("m_imgStars", &UIAquariumFishLayoutGroupItem::m_imgStars)
        .field("m_imgGaugeBg", &UIAquariumFishLayoutGroupItem::m_imgGaugeBg)
        .field("m_imgGauge", &UIAquariumFishLayoutGroupItem::m_imgGauge)
        .field("m_rectPanel", &UIAquariumFishLayoutGroupItem::m_rectPanel)
        .method("onClick", &UIAquariumFishLayoutGroupItem::onClick);
}  // namespace

// ---- List ------------------------------------------------------------------------------------------------

void UIAquariumFishLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    UILayoutGroup::initialize(createData);
    // Guards against a second handler when initialize runs again; with two, one event would
    // rebuild the list twice. The handler captures a raw this, which is why both onDestroy and
    // Dispose clear the subscriptions.
    if (m_subscriptions.empty())
        m_subscriptions.push_back(EventManager::subscribe<UIAquariumFishLayoutGroupRefreshEvent>(
            eUIAquariumFishLayoutGroupEvent::Refresh, this, [this](const UIAquariumFishLayoutGroupRefreshEvent&) { refresh(); }));
    addTiles();
}

void UIAquariumFishLayoutGroup::refresh() {
    UILayoutGroup::refresh();
    // The old tiles must go first, or the new ones would be added after them. Pointers to tiles do
    // not survive a refresh, so hold them as Engine::Ref.
    removeAll();
    addTiles();
}

void UIAquariumFishLayoutGroup::addTiles() {
    // Read anew on each rebuild, so a change of aquarium shows at the next refresh.
    const int aquariumId = currentAquariumId();
    // A copy: adding a tile must not see the module change under it.
    const UserAquarium::Slots slots = User::instance().userAquarium().getSlotEnumerator(aquariumId);
    for (const auto& [key, slot] : slots) {
        UIAquariumFishLayoutGroupItemCreateData data;
        data.aquariumId = aquariumId;
        data.slotId = key;
        data.aquariumSlot = slot;
        // A locked slot still gets its tile, but switched off; its gauge starts in onEnable once
        // the tile is switched on.
        if (auto* tile = addItem<UIAquariumFishLayoutGroupItem>(data)) tile->object()->setActive(slot.isAquired);
    }
}

void UIAquariumFishLayoutGroup::onDestroy() {
    m_subscriptions.clear();
    UILayoutGroup::onDestroy();
}

void UIAquariumFishLayoutGroup::Dispose(bool disposing) {
    if (disposing) m_subscriptions.clear();
    UILayoutGroup::Dispose(disposing);
}

// ---- Tile ------------------------------------------------------------------------------------------------

void UIAquariumFishLayoutGroupItem::awake() {
    // m_imgStars is left out of the checks: refresh() loops over whatever it holds, so an empty
    // array just shows no stars.
    UILayoutGroupItem::awake();
    using Corvex::Console;
    Console::check(!m_fishIcon.empty(), "UIAquariumFishLayoutGroupItem m_fishIcon is null");
    Console::check(!m_imgGaugeBg.empty(), "UIAquariumFishLayoutGroupItem m_imgGaugeBg is null");
    Console::check(!m_imgGauge.empty(), "UIAquariumFishLayoutGroupItem m_imgGauge is null");
    Console::check(!m_rectPanel.empty(), "UIAquariumFishLayoutGroupItem m_rectPanel is null");
}

void UIAquariumFishLayoutGroupItem::onEnable() {
    UILayoutGroupItem::onEnable();
    // A tile switched on after its initialise (a locked slot opened) follows its fish from now.
    if (m_hasSlot) startGauge();
}

void UIAquariumFishLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // sell() switches the button off, so a tile initialized again has to get it back.
    if (auto* b = object()->getComponent<Engine::Button>()) b->setInteractable(true);
    if (auto* data = dynamic_cast<UIAquariumFishLayoutGroupItemCreateData*>(createData)) refreshByData(*data);
    else {
        Corvex::Console::error("UIAquariumFishLayoutGroupItem initialized without its create data");
        // Default data replaces whatever slot the tile held before, so it does not go on showing
        // an earlier fish.
        refreshByData(UIAquariumFishLayoutGroupItemCreateData{});
    }
    // Must follow refreshByData, since the routine follows the uid that refresh() has just stored.
    startGauge();
}

void UIAquariumFishLayoutGroupItem::refreshByData(const UIAquariumFishLayoutGroupItemCreateData& createData) {
    m_aquariumId = createData.aquariumId;
    m_slotId = createData.slotId;
    m_aquariumSlot = createData.aquariumSlot;
    // Slot id 0 counts just when the slot is acquired, while an id above 0 counts even when it is
    // locked. onEnable and onClick do nothing of their own without this flag.
    m_hasSlot = createData.slotId > 0 || createData.aquariumSlot.isAquired;
    refresh();
}

void UIAquariumFishLayoutGroupItem::refresh() {
    // Decides between dimmed and live. The live branch sets no fill, because coGauge writes it
    // each frame.
    ScheduleWork* work = lifeWork(m_aquariumSlot.uid);
    if (!work || work->IsEnd()) {
        m_followedUid = 0;
        if (Engine::Image* g = m_imgGauge.get()) g->setFillAmount(0.0f);
        setPanelAlpha(kDimmedAlpha);
    } else {
        m_followedUid = m_aquariumSlot.uid;
        setPanelAlpha(1.0f);
    }
    // A fishId of 0 or less is an empty slot and is not logged; a positive id without a row is.
    // Both end up with icon, gauge background and stars hidden.
    const FishRow* fish = m_aquariumSlot.fishId > 0 ? HudSupport::row<FishTable>(eTable::Fish, m_aquariumSlot.fishId) : nullptr;
    if (!fish) {
        if (m_aquariumSlot.fishId > 0) Corvex::Console::error("UIAquariumFishLayoutGroupItem: no Fish row {0}", m_aquariumSlot.fishId);
        if (Engine::Image* icon = m_fishIcon.get()) {
            icon->setSprite(std::shared_ptr<Engine::Sprite>());
            HudSupport::setActive(icon->object(), false);
        }
        HudSupport::setActive(m_imgGaugeBg, false);
        for (const auto& star : m_imgStars) HudSupport::setActive(star, false);
        return;
    }
    if (Engine::Image* icon = m_fishIcon.get()) {
        HudSupport::setSprite(icon, fish->spriteName);
        HudSupport::setActive(icon->object(), true);
    }
    HudSupport::setActive(m_imgGaugeBg, true);
    // The size type's number is the star count: 2 lights entries 0 and 1 and hides the rest. A
    // count above the array size lights them all.
    const int stars = static_cast<int>(fish->eSizeType);
    for (size_t i = 0; i < m_imgStars.size(); ++i) HudSupport::setActive(m_imgStars[i], static_cast<int>(i) < stars);
}

float UIAquariumFishLayoutGroupItem::gaugeFill() const {
    const Engine::Image* g = m_imgGauge.get();
    return g ? g->fillAmount() : 0.0f;
}

float UIAquariumFishLayoutGroupItem::panelAlpha() const {
    Engine::RectTransform* panel = m_rectPanel.get();
    auto* group = panel ? panel->object()->getComponent<Engine::CanvasGroup>() : nullptr;
    // Without a CanvasGroup nothing has dimmed the panel, so it reports full opacity. Reading does
    // not add the component; setPanelAlpha does that on first use.
    return group ? group->alpha() : 1.0f;
}

void UIAquariumFishLayoutGroupItem::setPanelAlpha(float alpha) {
    Engine::RectTransform* panel = m_rectPanel.get();
    if (!panel) return;
    auto* group = panel->object()->getComponent<Engine::CanvasGroup>();
    if (!group) group = panel->object()->addComponent<Engine::CanvasGroup>();
    group->setAlpha(alpha);
}

void UIAquariumFishLayoutGroupItem::startGauge() {
    // An inactive tile starts no routine; onEnable calls this again when the tile comes on.
    if (!object()->activeInHierarchy()) return;
    // Stops the earlier routine so that a tile has one gauge routine at a time.
    if (m_coGauge.running()) stopRoutine(m_coGauge);
    m_coGauge = startRoutine(coGauge(Engine::Ref<UIAquariumFishLayoutGroupItem>(this)));
}

// Takes the reference by value, so the coroutine frame holds its own copy. The tile can be
// destroyed while the routine is suspended, hence the new lookup and null test on every pass; the
// work is looked up again for the same reason.
Engine::Routine UIAquariumFishLayoutGroupItem::coGauge(Engine::Ref<UIAquariumFishLayoutGroupItem> self) {
    while (true) {
        UIAquariumFishLayoutGroupItem* tile = self.get();
        if (!tile) co_return;
        ScheduleWork* work = lifeWork(tile->m_followedUid);
        if (!work || work->IsEnd()) {
            tile->refresh();
            co_return;
        }
        // Evaluate() at 0.25 leaves a fill of 0.75. The negated test below also catches NaN, which
        // a plain fill <= 0 would let through.
        float fill = 1.0f - work->Evaluate();
        if (!(fill > 0.0f)) {
            // The next frame refreshes the tile, which then shows it dimmed.
            tile->m_followedUid = 0;
            fill = 0.0f;
        }
        if (Engine::Image* g = tile->m_imgGauge.get()) g->setFillAmount(fill);
        co_await Engine::nextFrame();
    }
}

void UIAquariumFishLayoutGroupItem::onClick() {
    UILayoutGroupItem::onClick();
    if (!m_hasSlot) return;
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    // An empty slot offers the carry window; past this point the tile holds a fish to sell.
    if (m_aquariumSlot.fishId <= 0) {
        UIGameWindowCreateData data;
        ui->openCarryWindow(data);
        return;
    }
    UISellWindowCreateData data;
    data.tableId = m_aquariumSlot.fishId;
    // The list may rebuild while the sell window is open, so the callback holds a reference that
    // turns null with the tile.
    Engine::Ref<UIAquariumFishLayoutGroupItem> self(this);
    data.yesCallback = [self] {
        if (UIAquariumFishLayoutGroupItem* tile = self.get()) tile->sell();
    };
    ui->openSellWindow(data);
}

void UIAquariumFishLayoutGroupItem::sell() {
    auto* button = object()->getComponent<Engine::Button>();
    // The button doubles as a sold marker: it is switched off below, so a second confirmation
    // returns here before any gold is credited.
    if (button && !button->interactable()) return;
    // Has to run before the fields are reset, because it receives m_aquariumSlot by reference
    // along with the slot id.
    AquariumSaleHelper::sell(m_aquariumId, m_slotId, m_aquariumSlot);
    m_slotId = 0;
    m_aquariumSlot = UserAquarium::Slot{};
    m_hasSlot = false;
    m_followedUid = 0;
    if (button) button->setInteractable(false);
    Engine::RectTransform* panel = m_rectPanel.get();
    // With no panel there is nothing to animate, so the list is rebuilt at once.
    if (!panel) {
        if (UILayoutGroup* list = parent()) list->refresh();
        return;
    }
    // Fade and rise share kSaleTime, so the panel is gone as it reaches the top. From (40, 10) it
    // moves to (40, 10 + kSaleRise).
    TweenHelper::fadeCanvasGroup(panel->object(), 1.0f, 0.0f, kSaleTime, 0.0f, true);
    const Engine::Vector2 from = panel->anchoredPosition();
    Engine::Ref<UIAquariumFishLayoutGroupItem> self(this);
    TweenHelper::moveRectTransform(panel, from, {from.x, from.y + kSaleRise}, kSaleTime, true, Engine::Ease::Linear, {}, [self] {
        UIAquariumFishLayoutGroupItem* tile = self.get();
        if (!tile) return;
        // A full rebuild, so the compacted slots show at once.
        if (UILayoutGroup* list = tile->parent()) {
            // Do not use tile after this call; the list pointer was taken beforehand so that
            // refresh() does not depend on it.
            list->removeItem(tile);
            list->refresh();
        }
    });
}
