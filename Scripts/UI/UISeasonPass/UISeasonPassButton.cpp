/*
 * Runs the season pass button through a cycle of two scheduled works. initialize() shows the
 * button and schedules the season's end; onEventEnd() hides it and asks for the next-season work;
 * onNextEvent() shows it again and asks for a new end work. The completions only set flags, and
 * update() acts on them, so update() must keep being called while the button is hidden. The user's
 * season pass supplies the end and start times.
 */
#include "Scripts/UI/UISeasonPass/UISeasonPassButton.h"

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
// Clears a kind before a new work of it is made, so repeated scheduling does not pile up works
// under the same key.
void removeAllWorks(eScheduler kind) {
    if (!GameSchedulerManager::initialized()) return;
    GameSchedulerManager* set = GameSchedulerManager::instance();
    set->RemoveScheduler(kind);
}
}  // namespace

void UISeasonPassButton::initialize() {
    // Subscribed before the early returns, so a hidden button hears reward events too, and only
    // once however often initialize() runs.
    if (m_subscriptions.empty())
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSeasonPassEvent::ReceiveReward, this, &UISeasonPassButton::onReceiveReward));
    const UserSeasonPass& pass = User::instance().userSeasonPass();
    const bool playing = pass.isPlaying();
    object()->setActive(playing);
    if (!playing) return;
    // A running season with no rewards left to take hides the button as well.
    if (pass.isAllReceivedRewards()) {
        object()->setActive(false);
        return;
    }
    createEventEndScheduler();
    HudSupport::raiseMarker(eNotifiMarker::SeasonPass);
}

void UISeasonPassButton::onDestroy() {
    m_subscriptions.clear();
}

void UISeasonPassButton::createEventEndScheduler() {
    removeAllWorks(eScheduler::SeasonPassEnd);
    // Blank until update() finds the new work and writes its remaining time.
    if (m_remainingTime) TextExtension::setText(*m_remainingTime.get(), "");
    if (!GameSchedulerManager::initialized()) return;
    const Engine::DateTime now = Engine::TrustedClock::now();
    // The wait is the end time minus the current time in ticks: an end at 1000 with now at 400
    // gives 600. The same now is passed as the start, so both agree.
    const Engine::TimeSpan interval = Engine::TimeSpan::fromTicks(User::instance().userSeasonPass().eventEndTime() - now.ticks());
    // The work can outlast the button, so the callback tests the reference first.
    Engine::Ref<UISeasonPassButton> self(this);
    GameSchedulerManager::instance()->CreateScheduler(eScheduler::SeasonPassEnd, kWorkKey, now, interval, [self](int) {
        if (self) self->onEventEnd();
    });
}

void UISeasonPassButton::onEventEnd() {
    object()->setActive(false);
    closeWindow(kSeasonPassWindow);
    closeWindow(kSeasonPassReceiveWindow);
    // The next start time has to be set before update() calls createNextEventScheduler(), which
    // computes its wait from it.
    User::instance().userSeasonPass().setNextEventTime();
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kSeasonEndedString), {}, 1.0f, true);
    m_isNeedCreateNextEventScheduler = true;
}

// Mirrors createEventEndScheduler() for the gap between seasons, but leaves the time text alone.
void UISeasonPassButton::createNextEventScheduler() {
    removeAllWorks(eScheduler::NextSeasonPass);
    if (!GameSchedulerManager::initialized()) return;
    const Engine::DateTime now = Engine::TrustedClock::now();
    const Engine::TimeSpan interval =
        Engine::TimeSpan::fromTicks(User::instance().userSeasonPass().nextEventTime() - now.ticks());
    Engine::Ref<UISeasonPassButton> self(this);
    GameSchedulerManager::instance()->CreateScheduler(eScheduler::NextSeasonPass, kWorkKey, now, interval, [self](int) {
        if (self) self->onNextEvent();
    });
}

void UISeasonPassButton::onNextEvent() {
    object()->setActive(true);
    // Comes before the flag below, because the end work that flag leads to reads the season's end
    // time.
    User::instance().userSeasonPass().start();
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kSeasonStartedString), {}, 1.0f, true);
    HudSupport::raiseMarker(eNotifiMarker::SeasonPass);
    m_isNeedCreateEventEndScheduler = true;
}

void UISeasonPassButton::update() {
    // Driven by the info strip and by the frame loop alike: once a frame.
    const long long frame = Engine::Time::frameCount();
    // If frame 120 calls twice, the second call stops here. The starting value of -1 matches no
    // real frame, so the first call gets through.
    if (frame == m_lastFrame) return;
    m_lastFrame = frame;
    if (GameSchedulerManager::initialized())
        if (const auto* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::SeasonPassEnd, kWorkKey))
            setRemainingTime(work->RemainingTime());
    // New works are made on the frame after a completion, never inside the scheduler's own call.
    if (m_isNeedCreateNextEventScheduler) {
        // Lowered before the work is made, so one completion makes one work.
        m_isNeedCreateNextEventScheduler = false;
        createNextEventScheduler();
    }
    if (m_isNeedCreateEventEndScheduler) {
        m_isNeedCreateEventEndScheduler = false;
        createEventEndScheduler();
    }
}

void UISeasonPassButton::onClick() {
    if (GameUIManager* ui = HudSupport::ui()) ui->openSeasonPassWindow();
}

void UISeasonPassButton::setRemainingTime(Engine::TimeSpan time) {
    if (m_remainingTime) TextExtension::setText(*m_remainingTime.get(), StringHelper::getSeasonPassRemainingTime(time));
}

// Does nothing when the UI manager is absent or the window is not found.
void UISeasonPassButton::closeWindow(const std::string& windowName) {
    GameUIManager* ui = HudSupport::ui();
    if (!ui) return;
    if (auto* window = ui->getWindowByPath<UIGameWindow>(windowName)) window->onClose();
}

// Hides the button once the last reward is taken. The end work is left in place, so onEventEnd()
// still runs and leads on to the next season.
void UISeasonPassButton::onReceiveReward(UISeasonPassReceiveRewardEventArgs&) {
    if (object()->activeSelf() && User::instance().userSeasonPass().isAllReceivedRewards()) object()->setActive(false);
}

namespace {
const Engine::TemplateFields<UISeasonPassButton> kTemplateFields =
    Engine::TemplateFields<UISeasonPassButton>("UISeasonPassButton")
        .field("m_remainingTime", &UISeasonPassButton::m_remainingTime)
        .method("onClick", &UISeasonPassButton::onClick);
}  // namespace
