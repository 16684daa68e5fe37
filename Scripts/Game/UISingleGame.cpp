#include "Scripts/Game/UISingleGame.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Helper/TweenHelper.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"

namespace {
constexpr int kMainTutorial = 300;
void setActive(Engine::Object* o, bool active) {
    if (o) o->setActive(active);
}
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

bool UISingleGame::mainTutorialDone() {
    User& user = User::instance();
    return user.isInitialized() && user.userTutorial().isCompleted(kMainTutorial);
}

void UISingleGame::showMoveGuide(bool active) {
    setActive(uiMoveGuide(), active && mainTutorialDone());
}

void UISingleGame::initialize() {
    UIFishingGameBase::initialize();
    // The top, bottom and area-title panels initialise themselves when they come.
    SingleGame* game = nullptr;
    if (GameManager::instance()->tryGetCurrentGame(game))
        setActive(m_uiEventTime.get(), game->GameBase::gameType() == eGameType::SingleEventMap);
    setActiveMainPanel(false, false);
    if (!mainTutorialDone()) setActive(uiMoveGuide(), false);
}

void UISingleGame::setActiveMainPanel(bool active, bool isFade) {
    Engine::CanvasGroup* main = mainCanvasGroup();
    if (active && isFade) {
        if (main) TweenHelper::fadeCanvasGroup(main, 0.0f, 1.0f, kFadeTime, 0.0f, true);
    } else if (!active && isFade) {
        if (main) TweenHelper::fadeCanvasGroup(main, 1.0f, 0.0f, kFadeTime, 0.0f, true);
    } else if (main) {
        Engine::Tweens::kill(main);
        main->setAlpha(active ? 1.0f : 0.0f);
    }
    setActive(m_uiNoadsBubble.get(), active);
}

void UISingleGame::setActiveMainPanelByMove(bool active, bool isFade) {
    (void)isFade;
    setActive(m_uiSingleGameBottom.get(), active);
    setActive(m_uiSingleGameTop.get(), active);
    showMoveGuide(active);
}

void UISingleGame::setActiveMainPanelByFishing(bool active, bool isFade) {
    (void)isFade;
    setActive(m_uiSingleGameBottom.get(), active);
    setActive(m_uiSingleGameTop.get(), active);
    setActive(m_uiTipWordBubble.get(), active);
    showMoveGuide(active);
    setActive(m_uiNoadsBubble.get(), active);
}

namespace {
const Engine::TemplateFields<UISingleGame> kTemplateFields =
    Engine::TemplateFields<UISingleGame>("UISingleGame")
        .base<UIGameBase>()
        .setter<Engine::CanvasGroup*>("m_mainCanvasGroup",
                                      [](UISingleGame& ui, Engine::CanvasGroup* group) {
                                          UIFishingGameBase::Widgets widgets;
                                          widgets.mainCanvasGroup = group;
                                          ui.setWidgets(widgets);
                                      })
        .field("m_uiTitle", &UISingleGame::m_uiTitle)
        .field("m_uiTipWordBubble", &UISingleGame::m_uiTipWordBubble)
        .field("m_uiNoadsBubble", &UISingleGame::m_uiNoadsBubble)
        .field("m_uiEventTime", &UISingleGame::m_uiEventTime);
}  // namespace
