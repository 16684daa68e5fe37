/*
 * Shows and hides the parts of the single game's top bar, either at once or through a canvas group
 * fade. There are two entry points: setActivePanel switches the whole bar through m_canvasGroup,
 * while setActivePanelByFishing switches a smaller set through m_fishingPanelCanvasGroup. Both
 * touch the info strip and the find-location object, so the later call decides their state. Both
 * also end in applyTutorialRule, which keeps those two hidden until the main tutorial is
 * completed.
 */
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIQuest/UIQuestMini.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISummon/UISummonMini.h"

void UISingleGameTop::awake() {
    Corvex::Console::check(m_uiSingleGameInfo.get() != nullptr, "UISingleGameTop: m_uiSingleGameInfo is null");
    Corvex::Console::check(m_uiPlayChestNotificator.get() != nullptr, "UISingleGameTop: m_uiPlayChestNotificator is null");
    Corvex::Console::check(m_uiSummonMini.get() != nullptr, "UISingleGameTop: m_uiSummonMini is null");
    Corvex::Console::check(m_uiMapQuest.get() != nullptr, "UISingleGameTop: m_uiMapQuest is null");
    Corvex::Console::check(m_canvasGroup.get() != nullptr, "UISingleGameTop: m_canvasGroup is null");
    Corvex::Console::check(m_fishingPanelCanvasGroup.get() != nullptr, "UISingleGameTop: m_fishingPanelCanvasGroup is null");
}

void UISingleGameTop::initialize() {
    Corvex::UIPanel::initialize();
    if (m_uiSingleGameInfo) m_uiSingleGameInfo->initialize();
    if (m_uiPlayChestNotificator) {
        // The create data is a local, so its address is valid only during this call.
        UILayoutGroupCreateData data;
        m_uiPlayChestNotificator->initialize(&data);
    }
    if (m_uiSummonMini) m_uiSummonMini->initialize();
    if (m_uiMapQuest) m_uiMapQuest->initialize();
    // This must come after the children are initialized, as it switches them off again. With
    // isFade false the change is immediate and the 0.2 is not used.
    if (!HudSupport::isTutorialCompleted(kMainTutorial)) setActivePanel(false, false, 0.2f);
}

// The quest panel is not in this list, so showing or hiding the bar leaves m_uiQuestMini as it
// was.
void UISingleGameTop::setParts(bool active) {
    HudSupport::setActive(m_objOption, active);
    HudSupport::setActive(m_uiSingleGameInfo, active);
    HudSupport::setActive(m_uiPlayChestNotificator, active);
    HudSupport::setActive(m_uiSummonMini, active);
    HudSupport::setActive(m_uiMapQuest, active);
    HudSupport::setActive(m_uiFindLocation, active);
}

// Only ever hides, so it has to run after whatever code has just switched the parts on. Once the
// tutorial is completed it does nothing and the caller's choice stands.
void UISingleGameTop::applyTutorialRule() {
    if (HudSupport::isTutorialCompleted(kMainTutorial)) return;
    HudSupport::setActive(m_uiSingleGameInfo, false);
    HudSupport::setActive(m_uiFindLocation, false);
}

void UISingleGameTop::setActivePanel(bool active, bool isFade, float fadeTime) {
    if (active && isFade) {
        // The parts go active before the fade so that there is something to see while alpha rises
        // from 0 to 1.
        setParts(true);
        TweenHelper::fadeCanvasGroup(m_canvasGroup.get(), 0.0f, 1.0f, fadeTime, 0.0f, true);
    } else if (!active && isFade) {
        // When fading out, the parts stay active until the fade is over and the callback switches
        // them off. The callback tests its Ref first, since the panel may be gone by then.
        Engine::Ref<UISingleGameTop> self(this);
        TweenHelper::fadeCanvasGroup(m_canvasGroup.get(), 1.0f, 0.0f, fadeTime, 0.0f, true, Engine::Ease::Linear, {},
                                     [self] {
                                         if (!self) return;
                                         self->setParts(false);
                                         self->applyTutorialRule();
                                     });
    } else {
        // An earlier fade-out leaves alpha at 0, so an immediate show has to restore 1 or the
        // parts would be active but invisible.
        if (m_canvasGroup) m_canvasGroup->setAlpha(1.0f);
        setParts(active);
    }
    // Runs at once, even when a fade has just started: during the tutorial the info strip and
    // find-location object vanish right away while the rest fades.
    applyTutorialRule();
}

// Unlike setActivePanel, this does not deactivate the chest row but only changes whether it can be
// used. The option button, summon and map-quest panels are not switched here.
void UISingleGameTop::setActivePanelByFishing(bool active, bool isFade, float fadeTime) {
    UIPlayChestNotificator* chests = m_uiPlayChestNotificator.get();
    if (active && isFade) {
        HudSupport::setActive(m_uiSingleGameInfo, true);
        if (chests) chests->interactable(true, true, 0.2f);
        HudSupport::setActive(m_uiFindLocation, true);
        TweenHelper::fadeCanvasGroup(m_fishingPanelCanvasGroup.get(), 0.0f, 1.0f, fadeTime, 0.0f, true);
    } else if (!active && isFade) {
        Engine::Ref<UISingleGameTop> self(this);
        TweenHelper::fadeCanvasGroup(m_fishingPanelCanvasGroup.get(), 1.0f, 0.0f, fadeTime, 0.0f, true,
                                     Engine::Ease::Linear, {}, [self] {
                                         if (!self) return;
                                         HudSupport::setActive(self->m_uiSingleGameInfo, false);
                                         HudSupport::setActive(self->m_uiFindLocation, false);
                                     });
        // This runs as the fade starts, not in its callback, so the chests are told to stop
        // responding before the info strip is switched off.
        if (chests) chests->interactable(false, true, 0.2f);
    } else {
        if (m_fishingPanelCanvasGroup) m_fishingPanelCanvasGroup->setAlpha(1.0f);
        HudSupport::setActive(m_uiSingleGameInfo, active);
        if (chests) chests->interactable(active, false, 0.2f);
        HudSupport::setActive(m_uiFindLocation, active);
    }
    applyTutorialRule();
}

void UISingleGameTop::onOpenOptionWindow() {
    if (GameUIManager* ui = HudSupport::ui()) {
        UIGameWindowCreateData data;
        ui->openOptionWindow(data);
    }
}

namespace {
const Engine::TemplateFields<UISingleGameTop> kTemplateFields =
    Engine::TemplateFields<UISingleGameTop>("UISingleGameTop")
        .field("m_uiSingleGameInfo", &UISingleGameTop::m_uiSingleGameInfo)
        .field("m_uiPlayChestNotificator", &UISingleGameTop::m_uiPlayChestNotificator)
        .field("m_uiQuestMini", &UISingleGameTop::m_uiQuestMini)
        .field("m_uiSummonMini", &UISingleGameTop::m_uiSummonMini)
        .field("m_uiMapQuest", &UISingleGameTop::m_uiMapQuest)
        .field("m_objOption", &UISingleGameTop::m_objOption)
        .field("m_fishingPanelCanvasGroup", &UISingleGameTop::m_fishingPanelCanvasGroup)
        .field("m_uiFindLocation", &UISingleGameTop::m_uiFindLocation)
        .field("m_canvasGroup", &UISingleGameTop::m_canvasGroup)
        .method("onOpenOptionWindow", &UISingleGameTop::onOpenOptionWindow);
}  // namespace
