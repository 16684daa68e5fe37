/*
 * Lists the carried fish and lets the player sell them or send them to the aquarium. initialize
 * subscribes to the Refresh event, rebuilds the list, enters the Default mode and calls refresh,
 * which reads counts, capacities and prices from the user data each time, so the window keeps no
 * figures of its own. The sell, send and cancel buttons change two things together: setCellsType
 * sets the type of the cells, and setMode cross-fades the panels. onSellAll is the only handler
 * here that pays gold.
 */
#include "Scripts/UI/Window/UICarryWindow/UICarryWindow.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIFishLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserAquarium.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"

namespace {
// The quoted names are what the template binds by, the spelling of m_textSendAquriumGauge
// included; changing one side alone breaks the link.
const Engine::TemplateFields<UICarryWindow> kTemplateFields =
    Engine::TemplateFields<UICarryWindow>("UICarryWindow")
        .base<UIGameWindow>()
        .field("m_cvDefaultPanel", &UICarryWindow::m_cvDefaultPanel)
        .field("m_cvSellPanel", &UICarryWindow::m_cvSellPanel)
        .field("m_cvSendPanel", &UICarryWindow::m_cvSendPanel)
        .field("m_textPrice", &UICarryWindow::m_textPrice)
        .field("m_textBonusPrice", &UICarryWindow::m_textBonusPrice)
        .field("m_imgCarryGauge", &UICarryWindow::m_imgCarryGauge)
        .field("m_textCarryGauge", &UICarryWindow::m_textCarryGauge)
        .field("m_imgSendAquariumGauge", &UICarryWindow::m_imgSendAquariumGauge)
        .field("m_textSendAquriumGauge", &UICarryWindow::m_textSendAquriumGauge)
        .field("m_textEmpty", &UICarryWindow::m_textEmpty)
        .field("m_btnSell", &UICarryWindow::m_btnSell)
        .field("m_btnSellAll", &UICarryWindow::m_btnSellAll)
        .field("m_btnSendAquarium", &UICarryWindow::m_btnSendAquarium)
        .field("m_objGoAquariumButton", &UICarryWindow::m_objGoAquariumButton)
        .field("m_uiFishLayoutGroup", &UICarryWindow::m_uiFishLayoutGroup)
        .method("onSellOnce", &UICarryWindow::onSellOnce)
        .method("onSellAll", &UICarryWindow::onSellAll)
        .method("onSendAquarium", &UICarryWindow::onSendAquarium)
        .method("onCancel", &UICarryWindow::onCancel)
        .method("onOpenAquarium", &UICarryWindow::onOpenAquarium);

using ItemType = UIFishLayoutGroupItem::ItemType;

void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}

// A share for a gauge: 0 for an empty capacity rather than a division by zero.
float share(long long part, long long whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

bool inAquarium() {
    // False as well when there is no scene manager, and refresh then shows the button to the
    // aquarium.
    return GameSceneManager::initialized() && GameSceneManager::instance()->isCurrentScene(std::string(eScene::Aquarium));
}

void toastEmptyBag() {
    if (GameUIManager* ui = HudSupport::ui())
        ui->openToastWindow(StringHelper::get(UICarryWindow::kTextEmptyBag), nullptr, 1.0f, true);
}
}  // namespace

// The checks report a reference the template left empty; the methods below still test each one
// before use.
void UICarryWindow::awake() {
    UIGameWindow::awake();
    using Corvex::Console;
    Console::check(!m_cvDefaultPanel.empty(), "UICarryWindow m_cvDefaultPanel is null");
    Console::check(!m_cvSellPanel.empty(), "UICarryWindow m_cvSellPanel is null");
    Console::check(!m_cvSendPanel.empty(), "UICarryWindow m_cvSendPanel is null");
    Console::check(!m_textPrice.empty(), "UICarryWindow m_textPrice is null");
    Console::check(!m_textBonusPrice.empty(), "UICarryWindow m_textBonusPrice is null");
    Console::check(!m_imgCarryGauge.empty(), "UICarryWindow m_imgCarryGauge is null");
    Console::check(!m_textCarryGauge.empty(), "UICarryWindow m_textCarryGauge is null");
    Console::check(!m_imgSendAquariumGauge.empty(), "UICarryWindow m_imgSendAquariumGauge is null");
    Console::check(!m_textSendAquriumGauge.empty(), "UICarryWindow m_textSendAquriumGauge is null");
    Console::check(!m_textEmpty.empty(), "UICarryWindow m_textEmpty is null");
    Console::check(!m_btnSell.empty(), "UICarryWindow m_btnSell is null");
    Console::check(!m_btnSellAll.empty(), "UICarryWindow m_btnSellAll is null");
    Console::check(!m_btnSendAquarium.empty(), "UICarryWindow m_btnSendAquarium is null");
    Console::check(!m_objGoAquariumButton.empty(), "UICarryWindow m_objGoAquariumButton is null");
    Console::check(!m_uiFishLayoutGroup.empty(), "UICarryWindow m_uiFishLayoutGroup is null");
}

void UICarryWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    addEvents();
    initializeLayoutGroup();
    // A recycled window may have been left on Sell or Send, so each opening goes back to Default.
    setMode(eMode::Default);
    refresh();
    if (User::instance().userCarry().count() > 0) FishingFlow::tutorial(kTutorialStep);
}

void UICarryWindow::addEvents() {
    // initialize can run again on a recycled window; a second subscription would refresh twice for
    // one event.
    if (!m_subscriptions.empty()) return;
    m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eUICarryEvent::Refresh, this, &UICarryWindow::onRefreshCarryEvent));
}

void UICarryWindow::removeEvents() {
    m_subscriptions.clear();
}

void UICarryWindow::initializeLayoutGroup() {
    UIFishLayoutGroup* list = m_uiFishLayoutGroup.get();
    if (!list) return;
    // A recycled window lists the bag of this opening only.
    list->removeAll();
    UIFishLayoutGroupCreateData data;
    data.type = UIFishLayoutGroup::eType::Carry;
    list->initialize(&data);
}

void UICarryWindow::fadeIn(Engine::CanvasGroup* panel) {
    if (!panel) return;
    // A fade-out still running would switch the panel off at its end, after it was shown again.
    Engine::Tweens::kill(panel);
    panel->setInteractable(true);
    panel->object()->setActive(true);
    panel->setAlpha(0.0f);
    // Unscaled time lets the fade run even while the game's time scale is 0.
    Engine::Tweens::fade(panel, 1.0f, kFadeTime).setUnscaledTime().setEase(Engine::Ease::Linear);
}

void UICarryWindow::fadeOut(Engine::CanvasGroup* panel) {
    if (!panel) return;
    Engine::Tweens::kill(panel);
    // Input stops at once, not when the fade ends, so a leaving panel cannot start another action.
    panel->setInteractable(false);
    panel->setAlpha(1.0f);
    // The panel may be gone before the fade ends, so the callback holds a Ref and asks it again
    // instead of keeping the raw pointer.
    Engine::Ref<Engine::CanvasGroup> ref(panel);
    Engine::Tweens::fade(panel, 0.0f, kFadeTime).setUnscaledTime().setEase(Engine::Ease::Linear).onComplete([ref] {
        if (Engine::CanvasGroup* p = ref.get()) p->object()->setActive(false);
    });
}

void UICarryWindow::setMode(eMode mode) {
    m_eMode = mode;
    Engine::CanvasGroup* defaultPanel = m_cvDefaultPanel.get();
    if (mode == eMode::Default) {
        fadeIn(defaultPanel);
        // On opening, both may be inactive already; fading those would set their alpha to 1 and
        // run a tween for nothing.
        for (Engine::CanvasGroup* panel : {m_cvSendPanel.get(), m_cvSellPanel.get()})
            if (panel && panel->object()->activeSelf()) fadeOut(panel);
        return;
    }
    // Only the default panel is faded out here, so Sell and Send count on being entered from
    // Default; onCancel leads back to it.
    fadeIn(mode == eMode::Sell ? m_cvSellPanel.get() : m_cvSendPanel.get());
    fadeOut(defaultPanel);
}

// The type comes as an int because the header does not include the cell class that declares
// ItemType. Only the cells present now are changed, so the list has to be filled first.
void UICarryWindow::setCellsType(int itemType) {
    UIFishLayoutGroup* list = m_uiFishLayoutGroup.get();
    if (!list) return;
    for (UIFishLayoutGroupItem* cell : list->cells()) cell->refreshByItemType(static_cast<ItemType>(itemType));
}

void UICarryWindow::onSellOnce() {
    // refresh already disables the button for an empty bag, but the count is read again here
    // because it may have changed since.
    if (User::instance().userCarry().count() <= 0) {
        toastEmptyBag();
        return;
    }
    setCellsType(static_cast<int>(ItemType::SellFish));
    setMode(eMode::Sell);
}

void UICarryWindow::onSendAquarium() {
    if (User::instance().userCarry().count() <= 0) {
        toastEmptyBag();
        return;
    }
    setCellsType(static_cast<int>(ItemType::SendAquarium));
    setMode(eMode::Send);
}

// Undoes both halves of onSellOnce or onSendAquarium: the cells go back to Fishnet and the panels
// to Default.
void UICarryWindow::onCancel() {
    setCellsType(static_cast<int>(ItemType::Fishnet));
    setMode(eMode::Default);
}

void UICarryWindow::onSellAll() {
    User& user = User::instance();
    if (user.userCarry().count() <= 0) return;
    // Once on the sum: never less than the same fish sold one by one.
    const float sum = static_cast<float>(user.userCarry().getPrice());
    // The price has to be read before removeAllFish empties the bag. Fish worth 1000 together at a
    // bonus rate of 0.25 put 1250 into truncGold.
    const long long gold = UIFishLayoutGroupItem::truncGold(sum + sum * UIFishLayoutGroupItem::crewGoldBonusRate());
    user.userCurrency().increaseGold(gold);
    user.userCarry().removeAllFish();
    if (UIFishLayoutGroup* list = m_uiFishLayoutGroup.get()) list->removeAll();
    using Corvex::Events::EventManager;
    // Tells other listeners that the bag changed; this window listens too, but the direct refresh
    // below does not count on that.
    EventManager::Invoke(EventManager::Allocate<UICarryRefreshEventArgs>()->Config());
    refresh();
}

void UICarryWindow::onOpenAquarium() { LoadingHelper::loadSceneAquarium(); }

void UICarryWindow::refresh() {
    UIGameWindow::refresh();
    refreshGauges();
    refreshTotalPrice();
    ExtensionHelper::setActive(m_objGoAquariumButton.get(), !inAquarium());
    // One reading of the count drives the three buttons and the empty text, so they cannot
    // disagree.
    const bool any = User::instance().userCarry().count() > 0;
    setButton(m_btnSell, any);
    setButton(m_btnSellAll, any);
    setButton(m_btnSendAquarium, any);
    ExtensionHelper::setActive(m_textEmpty.get() ? m_textEmpty->object() : nullptr, !any);
}

void UICarryWindow::setButton(const Engine::Ref<Engine::Button>& button, bool enabled) {
    Engine::Button* b = button.get();
    if (!b) return;
    b->setInteractable(enabled);
    // The dimming needs a CanvasGroup on the button's object; without one the button is only made
    // unclickable.
    if (auto* group = b->object()->getComponent<Engine::CanvasGroup>()) group->setAlpha(enabled ? 1.0f : kDimmedAlpha);
}

void UICarryWindow::refreshGauges() {
    User& user = User::instance();
    const int count = user.userCarry().count();
    const BoatRow* boat = HudSupport::row<BoatTable>(eTable::Boat, user.userBoat().equipId());
    // Without a boat row the capacity is 0: 3 fish then read 3/0 and the gauge stays at 0. With 30
    // places, 3 fish fill 0.1 of it.
    const int capacity = boat ? boat->carry : 0;
    if (Engine::Image* gauge = m_imgCarryGauge.get()) gauge->setFillAmount(share(count, capacity));
    setText(m_textCarryGauge, std::to_string(count) + "/" + std::to_string(capacity));

    // This gauge follows the user's current aquarium, not the sum of all.
    const int aquariumId = user.userInfo().curAquariumId();
    const int fish = user.userAquarium().getFishcount(aquariumId);
    const int slots = user.userAquarium().getSlotCount(aquariumId);
    if (Engine::Image* gauge = m_imgSendAquariumGauge.get()) gauge->setFillAmount(share(fish, slots));
    setText(m_textSendAquriumGauge, std::to_string(fish) + "/" + std::to_string(slots));
}

void UICarryWindow::refreshTotalPrice() {
    const long long sum = User::instance().userCarry().getPrice();
    setText(m_textPrice, ExtensionHelper::longComma(sum));
    // bonusText gets the plain sum and the crew rate, the same two figures onSellAll pays by, so
    // the display and the payment have to change together.
    setText(m_textBonusPrice, UIFishLayoutGroupItem::bonusText(UIFishLayoutGroupItem::crewGoldBonusRate(), sum));
}

void UICarryWindow::onDestroy() {
    removeEvents();
    UIGameWindow::onDestroy();
}

void UICarryWindow::Dispose(bool disposing) {
    // Own parts are let go before the base class disposes; with disposing false none of them is
    // touched.
    if (disposing) {
        removeEvents();
        if (UIFishLayoutGroup* list = m_uiFishLayoutGroup.get()) list->removeAll();
        setUseBlockEscapeKey(false);
    }
    UIGameWindow::Dispose(disposing);
}
