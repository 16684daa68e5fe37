/*
 * Connects the match HUD's widgets to the template and drives their visibility. The template fills
 * the members, onCreated reports the ones left empty, and initialize starts the widgets and
 * subscribes to rod level changes. The three setActiveMainPanel methods share setGroups, which
 * fades or switches a list of canvas groups unless the lock is set. Emoticon bubbles are driven by
 * events, and the match controller reaches the top bar and the count-down through the accessors at
 * the end.
 */
#include "Scripts/Game/PVPGame/UIPVPGame.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/UI/CastingPowerGauge/UICastingPowerGauge.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIEquippedOptionItemLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/MoveGuide/UIMoveGuide.h"
#include "Scripts/UI/Profile/UIEmoticonItem.h"
#include "Scripts/UI/Profile/UIEmoticon.h"
#include "Scripts/UI/RadarButton/UIRadarButton.h"
#include "Scripts/UI/TouchPanel/UITouchBoatMovePanel.h"
#include "Scripts/UI/UIPVPGame/UIEmoticonLayoutGroup.h"
#include "Scripts/UI/UIPVPGame/UIPVPCountDown.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/UI/Window/UIUpgradeWindow/UIUpgradeWindow.h"
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserRod.h"

namespace {
// The target member is a template argument, so each instance is a plain function that fits a
// setter. It stores the concrete panel as a UIPanel Ref, the type the base class keeps.
template <class Panel, Engine::Ref<Corvex::UIPanel> UIFishingGameBase::Widgets::*Member>
void setWidget(UIPVPGame& ui, Panel* panel) {
    ui.widgets().*Member = Engine::Ref<Corvex::UIPanel>(panel);
}

// Members of this class are bound directly as fields. The widgets that live in the base class's
// Widgets struct have no member here, so they go through setters.
const Engine::TemplateFields<UIPVPGame> kTemplateFields =
    Engine::TemplateFields<UIPVPGame>("UIPVPGame")
        .base<UIGameBase>()
        .setter<Engine::CanvasGroup*>("m_mainCanvasGroup",
                                      [](UIPVPGame& ui, Engine::CanvasGroup* group) {
                                          // This single group belongs to the base class. setGroups
                                          // does not use it; it works on the three lists bound
                                          // below.
                                          ui.widgets().mainCanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
                                      })
        .setter<UICastingPowerGauge*>("m_uiCastingPowerGauge", &setWidget<UICastingPowerGauge, &UIFishingGameBase::Widgets::uiCastingPowerGauge>)
        .setter<UITouchBoatMovePanel*>("m_uiMoveTouchPanel", &setWidget<UITouchBoatMovePanel, &UIFishingGameBase::Widgets::uiMoveTouchPanel>)
        .setter<UIWaterDepth*>("m_uiWaterDepth", &setWidget<UIWaterDepth, &UIFishingGameBase::Widgets::uiWaterDepth>)
        .setter<UIRadarButton*>("m_uiRadarButton", &setWidget<UIRadarButton, &UIFishingGameBase::Widgets::uiRadarButton>)
        .setter<UIMoveGuide*>("m_uiMoveGuide", &setWidget<UIMoveGuide, &UIFishingGameBase::Widgets::uiMoveGuide>)
        .field("m_mainCanvasGroups", &UIPVPGame::m_mainCanvasGroups)
        .field("m_fishingModeCanvasGroups", &UIPVPGame::m_fishingModeCanvasGroups)
        .field("m_moveModeCanvasGroups", &UIPVPGame::m_moveModeCanvasGroups)
        .field("m_uiFishingButton", &UIPVPGame::m_uiFishingButton)
        .field("m_optionItemLayoutGroup", &UIPVPGame::m_optionItemLayoutGroup)
        .field("m_uiPlayStateBar", &UIPVPGame::m_uiPlayStateBar)
        .field("m_uiPVPCountDown", &UIPVPGame::m_uiPVPCountDown)
        .field("m_uiEmoticonLayoutGroup", &UIPVPGame::m_uiEmoticonLayoutGroup)
        .field("m_uiOwnEmoticon", &UIPVPGame::m_uiOwnEmoticon)
        .field("m_uiOpponentEmoticon", &UIPVPGame::m_uiOpponentEmoticon)
        .field("m_textRodLevel", &UIPVPGame::m_textRodLevel)
        .method("onOpenPVPItemShop", &UIPVPGame::onOpenPVPItemShop)
        .method("onOpenUpgradeWindow", &UIPVPGame::onOpenUpgradeWindow)
        .method("onOpenEmoticon", &UIPVPGame::onOpenEmoticon);
}  // namespace

void UIPVPGame::onCreated() {
    // The base runs first. The checks that follow name each empty reference, and later code still
    // tests these references before use.
    UIFishingGameBase::onCreated();
    Corvex::Console::check(!m_uiFishingButton.empty(), "UIPVPGame m_uiFishingButton is null");
    Corvex::Console::check(!m_optionItemLayoutGroup.empty(), "UIPVPGame m_optionItemLayoutGroup is null");
    Corvex::Console::check(!m_uiPlayStateBar.empty(), "UIPVPGame m_uiPlayStateBar is null");
    Corvex::Console::check(!m_uiPVPCountDown.empty(), "UIPVPGame m_uiPVPCountDown is null");
    Corvex::Console::check(!m_uiEmoticonLayoutGroup.empty(), "UIPVPGame m_uiEmoticonLayoutGroup is null");
    Corvex::Console::check(!m_uiOwnEmoticon.empty(), "UIPVPGame m_uiOwnEmoticon is null");
    Corvex::Console::check(!m_uiOpponentEmoticon.empty(), "UIPVPGame m_uiOpponentEmoticon is null");
    Corvex::Console::check(!m_textRodLevel.empty(), "UIPVPGame m_textRodLevel is null");
}

void UIPVPGame::initialize() {
    UIFishingGameBase::initialize();
    if (UIPVPPlayStateBar* bar = m_uiPlayStateBar.get()) bar->initialize();
    if (UIFishingButton* button = m_uiFishingButton.get()) button->initialize();
    if (UIPVPCountDown* count = m_uiPVPCountDown.get()) {
        count->initialize();
        // Starts hidden and is switched on by the match controller when the Ready state begins.
        count->object()->setActive(false);
    }
    UILayoutGroupCreateData listData;
    if (UIEquippedOptionItemLayoutGroup* options = m_optionItemLayoutGroup.get()) options->initialize(&listData);
    if (UIEmoticonLayoutGroup* emoticons = m_uiEmoticonLayoutGroup.get()) emoticons->initialize(&listData);
    // initialize may run more than once. The test keeps a second run from adding another
    // subscription, which would refresh the level twice per event.
    if (m_subscriptions.empty()) {
        using Corvex::Events::EventManager;
        // The callback holds a Ref and tests it, so an event that comes after the HUD has gone
        // does nothing.
        Engine::Ref<UIPVPGame> self(this);
        m_subscriptions.push_back(EventManager::subscribe<UIRodLevelRefreshEventArgs>(
            eUIRodLevelEvent::Refresh, [self](const UIRodLevelRefreshEventArgs&) {
                if (UIPVPGame* ui = self.get()) ui->refreshRodLevel();
            }));
    }
    // The event reports only later changes, so the first text has to be set here.
    refreshRodLevel();
}

void UIPVPGame::refreshRodLevel() {
    Engine::Text* text = m_textRodLevel.get();
    if (!text) return;
    // Before the user data is ready the level reads 0 and the text is "Lv.0"; with a rod at level
    // 12 it is "Lv.12".
    const int level = User::instance().isInitialized() ? User::instance().userRod().level() : 0;
    text->setText("Lv." + std::to_string(level));
}

// Shared by the three panel lists. A call made while the lock is set is dropped, not kept for
// later, so whoever clears the lock must ask for the panels again.
void UIPVPGame::setGroups(const std::vector<Engine::Ref<Engine::CanvasGroup>>& groups, bool active, bool isFade) {
    if (lockMainPanelActive) return;
    for (const auto& ref : groups) {
        Engine::CanvasGroup* group = ref.get();
        if (!group) continue;
        // Fading in always starts from alpha 0. Input is enabled in the tween's callback rather
        // than here, and the callback tests its Ref because the group may go during the fade.
        if (active && isFade) {
            Engine::Ref<Engine::CanvasGroup> g(group);
            TweenHelper::fadeCanvasGroup(group, 0.0f, 1.0f, kFadeTime, 0.0f, true, Engine::Ease::Linear, {}, [g] {
                if (Engine::CanvasGroup* c = g.get()) c->setInteractable(true);
            });
        } else if (!active && isFade) {
            // Fading out works the other way round: input is cut at once, so a button that is
            // still visible cannot be pressed while it disappears.
            group->setInteractable(false);
            TweenHelper::fadeCanvasGroup(group, 1.0f, 0.0f, kFadeTime, 0.0f, true);
        } else {
            // An immediate change first stops a running fade, which would otherwise go on writing
            // its own alpha over the value set below.
            Engine::Tweens::kill(group);
            group->setInteractable(active);
            group->setAlpha(active ? 1.0f : 0.0f);
        }
    }
    // The button effect and the move guide follow the requested state whichever list was passed,
    // even an empty one.
    if (UIFishingButton* button = m_uiFishingButton.get()) button->setActiveEffect(active);
    if (Corvex::UIPanel* guide = uiMoveGuide()) guide->object()->setActive(active);
}

// Each of these three methods touches only its own list. Showing one does not hide the others, so
// changing from move to fishing mode takes a call for each list.
void UIPVPGame::setActiveMainPanel(bool active, bool isFade) { setGroups(m_mainCanvasGroups, active, isFade); }
void UIPVPGame::setActiveMainPanelByMove(bool active, bool isFade) { setGroups(m_moveModeCanvasGroups, active, isFade); }
void UIPVPGame::setActiveMainPanelByFishing(bool active, bool isFade) {
    setGroups(m_fishingModeCanvasGroups, active, isFade);
}

void UIPVPGame::onOpenPVPItemShop() {
    UIGameWindowCreateData data;
    if (GameUIManager* w = GameUIManager::instance()) w->openPVPEquipmentWindow(data);
}

void UIPVPGame::onOpenUpgradeWindow() {
    UIUpgradeWindowCreateData data;
    if (GameUIManager* w = GameUIManager::instance()) w->openUpgradeWindow(data);
}

// Works as a toggle: a list that is showing is hidden and nothing else happens.
void UIPVPGame::onOpenEmoticon() {
    UIEmoticonLayoutGroup* list = m_uiEmoticonLayoutGroup.get();
    if (!list) return;
    if (list->isShowing()) {
        list->hideList(false);
        return;
    }
    list->showList(false);
    using Corvex::Events::EventManager;
    // Opening the list also hides the player's own bubble. The opponent's bubble is not affected,
    // as the event names the Own side; the match controller sends the Show event for the opponent.
    EventManager::Invoke(EventManager::Allocate<UIEmoticonEventArgs>()->Config(eUIEmoticonEvent::Hide, ePlayer::Own));
}

// Once the list is empty, a later initialize would subscribe again.
void UIPVPGame::onDestroy() { m_subscriptions.clear(); }

void UIPVPGame::Dispose(bool disposing) {
    if (disposing) {
        // May follow onDestroy, in which case the list is already empty and clearing it does
        // nothing.
        m_subscriptions.clear();
        // The emoticon widgets are disposed before the base class, while this object's own
        // references to them are still in place.
        if (UIEmoticon* own = m_uiOwnEmoticon.get()) own->Dispose();
        if (UIEmoticon* other = m_uiOpponentEmoticon.get()) other->Dispose();
        if (UIEmoticonLayoutGroup* list = m_uiEmoticonLayoutGroup.get()) list->Dispose();
    }
    UIFishingGameBase::Dispose(disposing);
}

// Like the accessors below, gives null when the template set no widget or the widget has gone, so
// callers have to test the result.
UIPVPPlayStateBar* UIPVPGame::uiPlayStateBar() const { return m_uiPlayStateBar.get(); }

UIPVPCountDown* UIPVPGame::uiPVPCountDown() const { return m_uiPVPCountDown.get(); }

UIEmoticonLayoutGroup* UIPVPGame::uiEmoticonLayoutGroup() const { return m_uiEmoticonLayoutGroup.get(); }

UIEmoticon* UIPVPGame::uiOwnEmoticon() const { return m_uiOwnEmoticon.get(); }

UIEmoticon* UIPVPGame::uiOpponentEmoticon() const { return m_uiOpponentEmoticon.get(); }

UIFishingButton* UIPVPGame::uiFishingButton() const { return m_uiFishingButton.get(); }
