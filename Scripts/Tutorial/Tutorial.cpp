/*
 * Takes one tutorial step from opening to disposal. initialize stores the row and starts the
 * opening routine, which waits, fades the step in and calls begin. The subclass later calls
 * complete, which records progress, and close, which fades out and after a delay runs the callback
 * that disposes the step. Routines, tweens and message callbacks hold a Ref and look the step up
 * again, as it may have gone in between. The skip question runs beside this path and can end the
 * whole group through TutorialManager.
 */
#include "Scripts/Tutorial/Tutorial.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Analytics/AnalyticsVocabulary.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIQuest/UIQuestMini.h"
#include "Scripts/UI/UISingleGame/UISingleGameTop.h"
#include "Scripts/UI/UISummon/UISummonMini.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/Vibration/VibrationManager.h"

namespace {
constexpr float kMainPanelFade = 0.5f;

// Gives null outside the single game, which turns the template events below into no-ops there.
UISingleGame* singleGameUI() {
    if (!GameManager::initialized()) return nullptr;
    UISingleGame* ui = nullptr;
    return GameManager::instance()->tryGetCurrentUI(ui) ? ui : nullptr;
}
}  // namespace

void Tutorial::awake() {
    Corvex::Console::check(m_canvasGroup.get() != nullptr, "m_canvasGroup is null");
    Corvex::Console::check(m_blockCircle.get() != nullptr, "m_blockCircle is null");
}

Engine::RectTransform* Tutorial::blockCircle() const { return m_blockCircle.get(); }

void Tutorial::initialize(const TutorialCreateData& createData) {
    m_tutorialRow = createData.tutorialRow;
    m_closeCallback = createData.closeCallback;
    if (Engine::Object* skip = m_objSkip.get()) skip->setActive(m_tutorialRow->useSkip);
    // Read before the next line stops time. The other way round, a row with isTimeStop would
    // record its own stop and restoreTimeScale would leave the clock at 0.
    m_isPrevTimeStop = Engine::Time::timeScale() <= 0.0f;
    if (m_tutorialRow->isTimeStop) Engine::Time::setTimeScale(0.0f);
    startRoutine(coOpen(Engine::Ref<Tutorial>(this), m_tutorialRow->openDelayTime));
}

Engine::Routine Tutorial::coOpen(Engine::Ref<Tutorial> self, float delay) {
    if (Tutorial* t = self.get()) {
        // Hides the step for the length of the delay, whatever alpha its template was saved with.
        t->setCanvasAlpha(0.0f);
        t->m_isDelay = true;
    }
    // Real time, since the row may just have set the time scale to 0.
    if (delay > 0.0f) co_await Engine::waitForSecondsRealtime(delay);
    Tutorial* t = self.get();
    if (!t) co_return;
    t->m_isDelay = false;
    t->fadeOpen();
    t->m_isBegun = true;
    // begin may complete and close the step within this call, so nothing that relies on an open
    // step should follow it.
    t->begin();
}

void Tutorial::setCanvasAlpha(float alpha) {
    if (Engine::CanvasGroup* group = m_canvasGroup.get()) group->setAlpha(alpha);
}

void Tutorial::fadeOpen() {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    const float time = m_tutorialRow ? m_tutorialRow->fadeOpenTime : 0.0f;
    if (!group || time <= 0.0f) {
        setCanvasAlpha(1.0f);
        return;
    }
    Engine::Tweens::kill(group);
    m_isTweening = true;
    Engine::Ref<Tutorial> self(this);
    Engine::Tweens::fade(group, 1.0f, time).setEase(Engine::Ease::Linear).setUnscaledTime().onComplete([self] {
        if (Tutorial* t = self.get()) t->m_isTweening = false;
    });
}

void Tutorial::fadeClose() {
    Engine::CanvasGroup* group = m_canvasGroup.get();
    const float time = m_tutorialRow ? m_tutorialRow->fadeCloseTime : 0.0f;
    // Stops an opening fade still under way, which would otherwise pull the alpha back towards 1.
    if (group) Engine::Tweens::kill(group);
    if (!group || time <= 0.0f) {
        setCanvasAlpha(0.0f);
        m_isTweening = false;
        // Without a group or a fade time the closing goes on inside this very call, before close
        // returns.
        onFadeClosed();
        return;
    }
    m_isTweening = true;
    Engine::Ref<Tutorial> self(this);
    Engine::Tweens::fade(group, 0.0f, time).setEase(Engine::Ease::Linear).setUnscaledTime().onComplete([self] {
        if (Tutorial* t = self.get()) {
            t->m_isTweening = false;
            t->onFadeClosed();
        }
    });
}

// Closing stores nothing: a step that is closed without complete is not recorded as done.
void Tutorial::close() {
    // A step closes once: a second close would chain its next step twice.
    if (m_isClosing || m_isDisposed) return;
    m_isClosing = true;
    fadeClose();
}

void Tutorial::onFadeClosed() {
    if (!m_closeCallback || !m_tutorialRow) return;
    m_isDelay = true;
    startRoutine(coCloseDelay(Engine::Ref<Tutorial>(this), m_tutorialRow->closeDelayTime));
}

Engine::Routine Tutorial::coCloseDelay(Engine::Ref<Tutorial> self, float delay) {
    if (delay > 0.0f) co_await Engine::waitForSecondsRealtime(delay);
    Tutorial* t = self.get();
    if (!t) co_return;
    t->m_isDelay = false;
    // Time is restored before the callback, so that a next step opened by it reads the restored
    // scale and not the 0 this step may have set.
    t->restoreTimeScale();
    // A copy: the callback disposes this step.
    auto callback = t->m_closeCallback;
    if (callback) callback(t);
}

void Tutorial::restoreTimeScale() {
    // A clock that already stood still when the step opened is left alone, since this step did not
    // stop it.
    if (!m_isPrevTimeStop) Engine::Time::setTimeScale(1.0f);
}

void Tutorial::complete() {
    // Repeated calls end here, so a step is stored and logged at most once.
    if (!m_tutorialRow || m_isCompleted) return;
    m_isCompleted = true;
    User& user = User::instance();
    // With no player loaded only the storing is lost; the step still counts as completed here and
    // the analytics event still goes out.
    if (user.isInitialized()) user.userTutorial().complete(m_tutorialRow->id);
    else Corvex::Console::error("Tutorial {0}: the player is not loaded, the step is not stored", m_tutorialRow->id);
    GameServices::logEvent(std::string(eAnalyticsEvent::EventTutorialComplete) + std::to_string(m_tutorialRow->id));
}

// onSettled also runs on the early exits, so a caller that waits for it, such as ClickTutorial
// with its block, is not held up by a missing circle or target.
void Tutorial::focusOn(Engine::RectTransform* target, std::function<void()> onSettled) {
    Engine::RectTransform* circle = m_blockCircle.get();
    if (!circle || !target) {
        if (onSettled) onSettled();
        return;
    }
    const Engine::Rect rect = target->rect();
    const float w = rect.width, h = rect.height;
    circle->transform()->setPosition(target->transform()->position());
    // The scale follows width and height separately, so the circle takes the target's proportions:
    // a 200 by 80 target ends at kFocusEndScale times 200 and times 80.
    circle->transform()->setLocalScale({kFocusStartScale * w, kFocusStartScale * h, 0.0f});
    const float time = m_tutorialRow ? m_tutorialRow->fadeOpenTime : 0.0f;
    const Engine::Vector3 end{kFocusEndScale * w, kFocusEndScale * h, 0.0f};
    Engine::Tweens::kill(circle->transform());
    if (time <= 0.0f) {
        circle->transform()->setLocalScale(end);
        if (onSettled) onSettled();
        return;
    }
    Engine::Tweens::scale(circle->transform(), end, time).setEase(Engine::Ease::OutQuad).setUnscaledTime().onComplete(
        [onSettled] {
            if (onSettled) onSettled();
        });
}

void Tutorial::forceDisposeEvent() { m_disposeEvent.invoke(); }

void Tutorial::Dispose(bool disposing) {
    if (m_isDisposed) return;
    m_isDisposed = true;
    if (disposing) {
        // The event goes out first, while the object still exists for its listeners. The tweens
        // are killed before the destroy so that none goes on writing to the group or the circle.
        forceDisposeEvent();
        if (Engine::CanvasGroup* group = m_canvasGroup.get()) Engine::Tweens::kill(group);
        if (Engine::RectTransform* circle = m_blockCircle.get()) Engine::Tweens::kill(circle->transform());
        Engine::Object::destroy(object());
    }
    DisposableBehaviour::Dispose(disposing);
}

// --- Skip ---

void Tutorial::onSkipAll() {
    if (m_isOpenSkipWindow || m_isSkipping || m_isDisposed) return;
    // Kept apart from m_isPrevTimeStop, which describes the time before the step. A step that
    // stopped time itself must come back from the question to 0, not to 1.
    m_skipPrevTimeStop = Engine::Time::timeScale() <= 0.0f;
    if (!m_skipPrevTimeStop) Engine::Time::setTimeScale(0.0f);
    setCanvasAlpha(0.0f);
    // Set before the message is sent: an answer that came during the send would otherwise find no
    // open question and leave the step hidden.
    m_isOpenSkipWindow = true;
    Engine::Ref<Tutorial> self(this);
    // The first callback is the yes; the other two both count as no. Whichever of those comes
    // second finds the flag already cleared and changes nothing.
    GameMsgManager::send<MsgYesNoWarningMessageWindow>(
        StringHelper::get(kSkipQuestionStringId),
        [self] {
            if (Tutorial* t = self.get()) t->onSkipAnswer(true);
        },
        [self] {
            if (Tutorial* t = self.get()) t->onSkipAnswer(false);
        },
        [self] {
            if (Tutorial* t = self.get()) t->onSkipAnswer(false);
        },
        false, false, 0, 0.0f);
    VibrationManager::triggerWarning();
    // Without the question on screen the step would stay hidden with time stopped for good.
    GameUIManager* windows = GameUIManager::initialized() ? GameUIManager::instance() : nullptr;
    // The flag is tested first because a question answered during the send has already been dealt
    // with and is no error.
    if (m_isOpenSkipWindow && !(windows && windows->isOpenedByPath(eWindow::ImageMessageWindow))) {
        Corvex::Console::error("Tutorial {0}: the skip question did not open", tutorialId());
        restoreFromSkipQuestion();
    }
}

void Tutorial::restoreFromSkipQuestion() {
    if (!m_isOpenSkipWindow) return;
    Engine::Time::setTimeScale(m_skipPrevTimeStop ? 0.0f : 1.0f);
    setCanvasAlpha(1.0f);
    m_isOpenSkipWindow = false;
}

void Tutorial::onSkipAnswer(bool yes) {
    if (!yes) {
        restoreFromSkipQuestion();
        return;
    }
    // The question's close callback runs before its yes and has already restored the step.
    if (m_isSkipping || m_isDisposed) return;
    // Raised before the group is torn down, so that onEventOpenReserveWindow does nothing if an
    // event calls it on the way.
    m_isSkipping = true;
    // Does nothing when the close callback has already restored the step; otherwise time would
    // stay stopped after the skip.
    restoreFromSkipQuestion();
    const int group = m_tutorialRow ? m_tutorialRow->groupId : 0;
    TutorialManager& manager = TutorialManager::instance();
    manager.skipGroup(group);
    // Comes last, and nothing of this step is touched after it, since disposing the manager may
    // take the step with it.
    manager.Dispose();
}

// --- Template events ---

void Tutorial::onEventCloseWindow() {
    if (!singleGameUI() || !GameUIManager::initialized()) return;
    GameUIManager::instance()->closeLastWindow();
}

void Tutorial::onEventOpenReserveWindow() {
    if (!singleGameUI() || m_isSkipping) return;
    GameMsgManager::send<MsgChangePlayerState>(static_cast<int>(eSingleControllerState::Idle), std::vector<std::any>{});
}

void Tutorial::onEventActiveFishingButton() {
    UISingleGame* ui = singleGameUI();
    if (!ui) return;
    if (auto* button = ui->object()->getComponentInChildren<UIFishingButton>(true)) button->setActive(true);
}

void Tutorial::onEventActiveMainUI() {
    UISingleGame* ui = singleGameUI();
    if (!ui) return;
    // The cast gives null for an empty or different panel, so each of the two panels is shown
    // independently of the other.
    if (auto* bottom = dynamic_cast<UISingleGameBottom*>(ui->m_uiSingleGameBottom.get()))
        bottom->setActivePanel(true, true, kMainPanelFade);
    if (auto* top = dynamic_cast<UISingleGameTop*>(ui->m_uiSingleGameTop.get())) top->setActivePanel(true, true, kMainPanelFade);
}

void Tutorial::onEventInitializeMainPackages() {
    UISingleGame* ui = singleGameUI();
    if (!ui) return;
    if (auto* info = ui->object()->getComponentInChildren<UISingleGameInfo>(true)) info->initializePackages();
}

namespace {
// Templates refer to these members by the strings, so a string can only change together with the
// templates that use it. Subclasses take over the entries through base<Tutorial>().
const Engine::TemplateFields<Tutorial> kTemplateFields =
    Engine::TemplateFields<Tutorial>("Tutorial")
        .field("m_canvasGroup", &Tutorial::m_canvasGroup)
        .field("m_blockCircle", &Tutorial::m_blockCircle)
        .event("m_disposeEvent", &Tutorial::disposeEvent)
        .field("m_objSkip", &Tutorial::m_objSkip)
        .method("onSkipAll", &Tutorial::onSkipAll)
        .method("onEventCloseWindow", &Tutorial::onEventCloseWindow)
        .method("onEventOpenReserveWindow", &Tutorial::onEventOpenReserveWindow)
        .method("onEventActiveFishingButton", &Tutorial::onEventActiveFishingButton)
        .method("onEventActiveMainUI", &Tutorial::onEventActiveMainUI)
        .method("onEventInitializeMainPackages", &Tutorial::onEventInitializeMainPackages);
}  // namespace
