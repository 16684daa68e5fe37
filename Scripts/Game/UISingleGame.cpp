/*
 * Shows and hides the single game's HUD in three ways: the whole main panel by canvas alpha, and
 * the parts that give way to boat movement or to a cast by switching panels. Small helpers carry
 * each change to one widget and skip it when that widget is missing. The move guide has a
 * condition of its own: it stays hidden until the main tutorial is done. The template fields at
 * the end fill the references, which must happen before onCreated checks them and initialize uses
 * them.
 */
#include "Scripts/Game/UISingleGame.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/UI/CastingPowerGauge/UICastingPowerGauge.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/TouchPanel/UITouchBoatMovePanel.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"
#include "Scripts/UI/UIEventTime/UIEventTime.h"
#include "Scripts/UI/UINoAdsBubble/UINoAdsBubble.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIQuest/UIQuestMini.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISummon/UISummonMini.h"
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"
#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"
#include "Scripts/UI/UITitle/UITitle.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"

namespace {
// The tutorial that must be completed before the move guide may appear.
constexpr int kMainTutorial = 300;
constexpr float kChestFadeTime = 0.2f;

// Switches the scene object that carries the component, not the component's own setActive. An
// empty reference is ignored.
template <class C>
void setActive(const Engine::Ref<C>& ref, bool active) {
    if (C* c = ref.get()) c->object()->setActive(active);
}
// Overload for the base's widgets, which its getters return as bare and possibly null pointers.
void setActive(Corvex::UIPanel* p, bool active) {
    if (p) p->object()->setActive(active);
}
}  // namespace

void UISingleGame::onCreated() {
    UIFishingGameBase::onCreated();
    Corvex::Console::check(!m_uiSingleGameTop.empty(), "m_uiSingleGameTop is null");
    Corvex::Console::check(!m_uiSingleGameBottom.empty(), "m_uiSingleGameBottom is null");
    Corvex::Console::check(!m_uiTitle.empty(), "m_uiTitle is null");
    Corvex::Console::check(!m_uiAreaTitle.empty(), "m_uiAreaTitle is null");
    Corvex::Console::check(!m_uiTipWordBubble.empty(), "m_uiTipWordBubble is null");
    Corvex::Console::check(!m_uiNoadsBubble.empty(), "m_uiNoadsBubble is null");
    Corvex::Console::check(!m_uiEventTime.empty(), "m_uiEventTime is null");
}

// Returns the object rather than the UITitle, so the intro can switch the banner without knowing
// that class.
Engine::Object* UISingleGame::uiTitle() const {
    UITitle* title = m_uiTitle.get();
    return title ? title->object() : nullptr;
}

UISingleGameTop* UISingleGame::uiSingleGameTop() const { return m_uiSingleGameTop.get(); }
UISingleGameBottom* UISingleGame::uiSingleGameBottom() const { return m_uiSingleGameBottom.get(); }
UIAreaTitle* UISingleGame::uiAreaTitle() const { return m_uiAreaTitle.get(); }
UITipWordBubble* UISingleGame::uiTipWordBubble() const { return m_uiTipWordBubble.get(); }
UINoAdsBubble* UISingleGame::uiNoAdsBubble() const { return m_uiNoadsBubble.get(); }
UIEventTime* UISingleGame::uiEventTime() const { return m_uiEventTime.get(); }

// Before the user data is initialised the answer is false, and userTutorial is not touched. The
// guide therefore stays hidden early on rather than flashing up.
bool UISingleGame::mainTutorialDone() {
    User& user = User::instance();
    return user.isInitialized() && user.userTutorial().isCompleted(kMainTutorial);
}

void UISingleGame::showMoveGuide(bool active) { setActive(uiMoveGuide(), active && mainTutorialDone()); }

void UISingleGame::setNoAds(bool active) {
    if (UINoAdsBubble* bubble = m_uiNoadsBubble.get()) bubble->setActive(active);
}

void UISingleGame::setChestRowInteractable(bool active) {
    UISingleGameTop* top = m_uiSingleGameTop.get();
    // A missing top panel and a missing notificator both end as null here, so one test covers
    // them.
    if (UIPlayChestNotificator* chests = top ? top->uiPlayChestNotificator() : nullptr)
        chests->interactable(active, false, kChestFadeTime);
}

void UISingleGame::setButtonEffect(bool active) {
    UISingleGameBottom* bottom = m_uiSingleGameBottom.get();
    if (UIFishingButton* button = bottom ? bottom->uiFishingButton() : nullptr) button->setActiveEffect(active);
}

void UISingleGame::initialize() {
    // The base's widgets come first, then the panels of this class.
    UIFishingGameBase::initialize();
    if (UISingleGameTop* top = m_uiSingleGameTop.get()) top->initialize();
    if (UISingleGameBottom* bottom = m_uiSingleGameBottom.get()) bottom->initialize();
    if (UIAreaTitle* area = m_uiAreaTitle.get()) area->initialize();
    SingleGame* game = nullptr;
    // The event timer is shown only on the event map. With no single game current, its object
    // keeps the state it had.
    if (GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game))
        setActive(m_uiEventTime, game->GameBase::gameType() == eGameType::SingleEventMap);
    // The HUD starts hidden without a fade; the state machine shows it on the way to Idle.
    setActiveMainPanel(false, false);
    if (!mainTutorialDone()) setActive(uiMoveGuide(), false);
}

// Three cases: fade in, fade out, and an immediate change when isFade is false. Every case also
// sets the button effect, the chest row and the no-ads bubble, so the parts that alpha alone does
// not govern follow the panel.
void UISingleGame::setActiveMainPanel(bool active, bool isFade) {
    Engine::CanvasGroup* main = mainCanvasGroup();
    if (active && isFade) {
        // The effect and the chest row are switched on as the fade starts, not at its end.
        setButtonEffect(true);
        setChestRowInteractable(true);
        if (main) TweenHelper::fadeCanvasGroup(main, 0.0f, 1.0f, kFadeTime, 0.0f, true);
    } else if (!active && isFade) {
        // The HUD may be destroyed during the 0.2 s fade, so the callback holds a Ref instead of
        // this.
        Engine::Ref<UISingleGame> self(this);
        // The button effect goes off only when the fade has ended, so it does not vanish ahead of
        // the panel. With no canvas group there is no fade to wait for, and it goes off at once.
        if (main)
            TweenHelper::fadeCanvasGroup(main, 1.0f, 0.0f, kFadeTime, 0.0f, true, Engine::Ease::Linear, {}, [self] {
                if (UISingleGame* ui = self.get()) ui->setButtonEffect(false);
            });
        else setButtonEffect(false);
        // Does not wait for the fade, so the chests cannot be pressed while the panel is
        // disappearing.
        setChestRowInteractable(false);
    } else {
        if (main) {
            // A fade still running would go on writing alpha and undo the value set on the next
            // line.
            Engine::Tweens::kill(main);
            main->setAlpha(active ? 1.0f : 0.0f);
        }
        setButtonEffect(active);
        setChestRowInteractable(active);
    }
    setNoAds(active);
}

// Uses the same top and bottom operation as a cast does, but also switches the fishing button and
// leaves the tip and no-ads bubbles as they are.
void UISingleGame::setActiveMainPanelByMove(bool active, bool isFade) {
    if (UISingleGameBottom* bottom = m_uiSingleGameBottom.get()) bottom->setActivePanelByFishing(active, isFade, kFadeTime);
    if (UIFishingButton* button = m_uiSingleGameBottom ? m_uiSingleGameBottom->uiFishingButton() : nullptr)
        button->setActive(active);
    if (UISingleGameTop* top = m_uiSingleGameTop.get()) top->setActivePanelByFishing(active, isFade, kFadeTime);
    setActive(uiMoveGuide(), active);
    // Overrides the line above: with active true and the tutorial unfinished, the guide is
    // switched on and then off again, and ends hidden.
    if (!mainTutorialDone()) setActive(uiMoveGuide(), false);
}

// Unlike the move variant, it takes the tip and no-ads bubbles along and does not switch the
// fishing button itself.
void UISingleGame::setActiveMainPanelByFishing(bool active, bool isFade) {
    if (UISingleGameBottom* bottom = m_uiSingleGameBottom.get()) bottom->setActivePanelByFishing(active, isFade, kFadeTime);
    if (UISingleGameTop* top = m_uiSingleGameTop.get()) top->setActivePanelByFishing(active, isFade, kFadeTime);
    setActive(m_uiTipWordBubble, active);
    showMoveGuide(active);
    setNoAds(active);
}

namespace {
// One function for all five panel widgets: the member pointer picks the slot in Widgets. The
// template supplies the concrete class, and the slot keeps it as a UIPanel, so Panel must be a
// complete type derived from UIPanel.
template <class Panel, Engine::Ref<Corvex::UIPanel> UIFishingGameBase::Widgets::*Member>
void setWidget(UISingleGame& ui, Panel* panel) {
    ui.widgets().*Member = Engine::Ref<Corvex::UIPanel>(panel);
}

// Ties field names to the places they fill. The six widgets of the fishing base sit inside a
// Widgets struct and need setters, while the references of this class are public members and are
// bound directly. The names are strings, so renaming a member does not change them.
const Engine::TemplateFields<UISingleGame> kTemplateFields =
    Engine::TemplateFields<UISingleGame>("UISingleGame")
        .base<UIGameBase>()
        .setter<Engine::CanvasGroup*>("m_mainCanvasGroup",
                                      [](UISingleGame& ui, Engine::CanvasGroup* group) {
                                          ui.widgets().mainCanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
                                      })
        .setter<UICastingPowerGauge*>("m_uiCastingPowerGauge", &setWidget<UICastingPowerGauge, &UIFishingGameBase::Widgets::uiCastingPowerGauge>)
        .setter<UITouchBoatMovePanel*>("m_uiMoveTouchPanel", &setWidget<UITouchBoatMovePanel, &UIFishingGameBase::Widgets::uiMoveTouchPanel>)
        .setter<UIWaterDepth*>("m_uiWaterDepth", &setWidget<UIWaterDepth, &UIFishingGameBase::Widgets::uiWaterDepth>)
        .setter<UIRadarButton*>("m_uiRadarButton", &setWidget<UIRadarButton, &UIFishingGameBase::Widgets::uiRadarButton>)
        .setter<UIMoveGuide*>("m_uiMoveGuide", &setWidget<UIMoveGuide, &UIFishingGameBase::Widgets::uiMoveGuide>)
        .field("m_uiSingleGameTop", &UISingleGame::m_uiSingleGameTop)
        .field("m_uiSingleGameBottom", &UISingleGame::m_uiSingleGameBottom)
        .field("m_uiTitle", &UISingleGame::m_uiTitle)
        .field("m_uiAreaTitle", &UISingleGame::m_uiAreaTitle)
        .field("m_uiTipWordBubble", &UISingleGame::m_uiTipWordBubble)
        .field("m_uiNoadsBubble", &UISingleGame::m_uiNoadsBubble)
        .field("m_uiEventTime", &UISingleGame::m_uiEventTime);
}  // namespace
