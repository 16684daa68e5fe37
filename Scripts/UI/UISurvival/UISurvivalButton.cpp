/*
 * Drives the survival event's button from the user's survival status, two scheduled works and the
 * event bus. The round work ends in onRoundEnd, which settles a round as cleared or failed; the
 * next-event work ends in onNextEvent, which brings the hidden button back. A caught fish takes
 * another path: onSuccessFishing sends stars flying, and only when they are done does
 * onGainStarDone check whether the round is cleared. m_isReadyNextRound remembers a cleared round
 * whose window was not open, so that the next click opens it.
 */
#include "Scripts/UI/UISurvival/UISurvivalButton.h"

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Helper/RoutineHelper.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"

namespace {
using Corvex::Events::EventManager;
using Status = UserSurvival::eStatus;

UserSurvival& survival() { return User::instance().userSurvival(); }

// Turns an absolute end time into a duration from the trusted clock's now: with now at 1000 ticks
// and endTicks at 1500, the work lasts 500. Without a scheduler manager nothing is created and
// onReach never runs.
void createWork(eScheduler kind, int64_t endTicks, std::function<void()> onReach) {
    if (!GameSchedulerManager::initialized()) return;
    const Engine::DateTime now = Engine::TrustedClock::now();
    GameSchedulerManager::instance()->CreateScheduler(kind, UISurvivalButton::kWorkKey, now,
                                                      Engine::TimeSpan::fromTicks(endTicks - now.ticks()),
                                                      [onReach = std::move(onReach)](int) { onReach(); });
}

void removeWorks(eScheduler kind) {
    if (GameSchedulerManager::initialized()) GameSchedulerManager::instance()->RemoveScheduler(kind);
}
}  // namespace

void UISurvivalButton::initialize() {
    // When offline, the button hides before it subscribes or schedules anything, so it stays idle
    // until initialize() is called again.
    if (!Corvex::SystemHelper::isInternetReachable()) {
        object()->setActive(false);
        return;
    }
    if (m_subscriptions.empty()) {
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::StartRound, this, &UISurvivalButton::onStartRound));
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::EndSurvival, this, &UISurvivalButton::onEndSurvival));
        m_subscriptions.push_back(Corvex::Events::EventManager::subscribe(eSurvivalEvent::SuccessFishing, this, &UISurvivalButton::onSuccessFishing));
    }
    // Works left from an earlier initialize() go first; otherwise an old one could still fire
    // beside the one chosen below.
    removeWorks(eScheduler::SurvivalRound);
    removeWorks(eScheduler::NextSurvival);
    switch (survival().status()) {
        case Status::Playing:
            object()->setActive(true);
            if (!survival().isClearRound()) {
                createRoundScheduler();
            } else {
                // The round is already won, so no countdown is needed; the flag makes the next
                // click open the round window.
                setActiveRoundCoolTime(false);
                m_isReadyNextRound = true;
            }
            break;
        case Status::isEnableNewEvent:
        case Status::FinalReward:
            setActiveRoundCoolTime(false);
            object()->setActive(true);
            break;
        // The remaining statuses, None and Fail among them, keep the button hidden until the
        // next-event work shows it again.
        default:
            createNextEventScheduler();
            object()->setActive(false);
            break;
    }
}

void UISurvivalButton::onDestroy() { removeListeners(); }

void UISurvivalButton::removeListeners() {
    m_subscriptions.clear();
}

bool UISurvivalButton::isOpenRoundWindow() const {
    GameUIManager* ui = HudSupport::ui();
    return ui && ui->existWindow(kRoundWindowName);
}

void UISurvivalButton::setActiveRoundCoolTime(bool isActive) { HudSupport::setActive(m_roundCoolTime, isActive); }

bool UISurvivalButton::isRoundCoolTimeShown() const { return m_roundCoolTime && m_roundCoolTime->object()->activeSelf(); }

void UISurvivalButton::raiseEndRound(bool isFail) {
    HudSupport::raise<UISurvivalEndRoundEventArgs>(isFail);
}

void UISurvivalButton::createRoundScheduler() {
    setActiveRoundCoolTime(true);
    // Blanks the old text so that a previous round's time does not show before update() writes the
    // new one.
    if (m_roundCoolTime) TextExtension::setText(*m_roundCoolTime.get(), "");
    Engine::Ref<UISurvivalButton> self(this);
    createWork(eScheduler::SurvivalRound, survival().roundEndTime(), [self] {
        if (self) self->onRoundEnd();
    });
}

// Runs when the round's time is up. A cleared round is announced if its window is open, or else
// kept in m_isReadyNextRound for the next click.
void UISurvivalButton::onRoundEnd() {
    setActiveRoundCoolTime(false);
    if (survival().isClearRound()) {
        if (isOpenRoundWindow()) raiseEndRound(false);
        else m_isReadyNextRound = true;
    } else {
        survival().setFail();
        if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kRoundFailedString), {}, 1.0f, true);
        // With the window open, the failure is wrapped up here: next event time set, work created,
        // button hidden. With it closed, the button stays and the status is left for the Fail case
        // in onClick, which takes the same three steps.
        if (isOpenRoundWindow()) {
            survival().setNextEventTime();
            createNextEventScheduler();
            object()->setActive(false);
        }
        raiseEndRound(true);
    }
    HudSupport::raiseMarker(eNotifiMarker::Survival);
}

// Reads nextEventTime() when called, so after a failure setNextEventTime() has to come first or
// the work would use the old time.
void UISurvivalButton::createNextEventScheduler() {
    Engine::Ref<UISurvivalButton> self(this);
    createWork(eScheduler::NextSurvival, survival().nextEventTime(), [self] {
        if (self) self->onNextEvent();
    });
}

void UISurvivalButton::onNextEvent() {
    setActiveRoundCoolTime(false);
    object()->setActive(true);
    HudSupport::raiseMarker(eNotifiMarker::Survival);
}

void UISurvivalButton::update() {
    if (!GameSchedulerManager::initialized() || !m_roundCoolTime) return;
    // When no round work exists the text is simply left as it is.
    if (const auto* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::SurvivalRound, kWorkKey))
        TextExtension::setText(*m_roundCoolTime.get(), TimeHelper::timeSpan_MMSS(work->RemainingTime()));
}

void UISurvivalButton::onClick() {
    if (!Corvex::SystemHelper::isInternetReachable()) return;
    GameUIManager* ui = HudSupport::ui();
    // Comes before the status switch, so a waiting cleared round wins over any status. The flag is
    // used up even if there is no window manager to open the window.
    if (m_isReadyNextRound) {
        m_isReadyNextRound = false;
        if (ui) ui->openSurvivalRoundWindow(false);
        return;
    }
    switch (survival().status()) {
        case Status::None:
        case Status::isEnableNewEvent: {
            // The join window may call back after this button is gone, hence the Ref tested inside
            // the lambda.
            Engine::Ref<UISurvivalButton> self(this);
            if (ui) ui->openSurvivalJoinWindow([self](const std::vector<int>& ids) {
                if (self) self->startSurvival(ids);
            });
            break;
        }
        case Status::Playing:
        case Status::FinalReward:
            if (ui) ui->openSurvivalRoundWindow(false);
            break;
        // Reached when a round failed while its window was closed. The button hides until the next
        // event, and the window opens with true instead of the false used for a running round.
        case Status::Fail:
            survival().setNextEventTime();
            createNextEventScheduler();
            object()->setActive(false);
            if (ui) ui->openSurvivalRoundWindow(true);
            break;
    }
}

// The user data must start first: the marker and event go out with the new state in place, and
// createRoundScheduler() reads the round end time from it.
void UISurvivalButton::startSurvival(const std::vector<int>& otherProfileIconIds) {
    survival().startSurvival(otherProfileIconIds);
    HudSupport::raiseMarker(eNotifiMarker::Survival);
    HudSupport::raise<UISurvivalEventArgs>(eSurvivalEvent::StartSurvival);
    createRoundScheduler();
}

void UISurvivalButton::onEndSurvival(UISurvivalEventArgs&) {
    createNextEventScheduler();
    object()->setActive(false);
}

void UISurvivalButton::onSuccessFishing(UISurvivalSuccessFishingEventArgs& args) {
    const auto* fish = HudSupport::row<FishTable>(eTable::Fish, args.fishId);
    // The star count is the numeric value of the fish's size type, so a value of 2 asks for 2
    // stars; a fish without a table row asks for 0.
    const int stars = fish ? static_cast<int>(fish->eSizeType) : 0;
    Engine::Ref<UISurvivalButton> self(this);
    // The callback travels with the event through UISurvivalGainStarPanel into
    // UISurvivalGainEvent, so the clear check waits for the star flight.
    HudSupport::raise<UISurvivalGainStarEventArgs>(args.startPos, transform()->position(), stars, [self] {
        if (self) self->onGainStarDone();
    });
}

void UISurvivalButton::onGainStarDone() {
    HudSupport::raiseMarker(eNotifiMarker::Survival);
    if (object()->activeInHierarchy() && m_icon) {
        // The pulse holds its own Ref to the icon, so it can test the icon without touching this
        // button. Stopping the last pulse first keeps two from setting the scale at once when
        // catches follow quickly.
        Engine::Ref<Engine::Object> icon = m_icon;
        stopRoutine(m_coPulse);
        m_coPulse = startRoutine(Corvex::RoutineHelper::coPingPongValue(
            this, 1.0, 1.1, 1.0f, false,
            [icon](double value, bool) {
                if (icon) icon->transform()->setLocalScale(Engine::Vector3::one() * static_cast<float>(value));
            },
            {}));
    }
    // If the round is not cleared yet, the marker and the pulse are all that a catch brings.
    if (!survival().isClearRound()) return;
    if (GameUIManager* ui = HudSupport::ui()) ui->openToastWindow(StringHelper::get(kRoundClearedString), {}, 1.0f, true);
    // Drops the countdown so that onRoundEnd() does not settle the same round a second time when
    // its time would have run out.
    removeWorks(eScheduler::SurvivalRound);
    HudSupport::raise<UISurvivalEventArgs>(eSurvivalEvent::ClearRound);
    setActiveRoundCoolTime(false);
    if (isOpenRoundWindow()) raiseEndRound(false);
    else m_isReadyNextRound = true;
}

namespace {
const Engine::TemplateFields<UISurvivalButton> kTemplateFields =
    Engine::TemplateFields<UISurvivalButton>("UISurvivalButton")
        .field("m_roundCoolTime", &UISurvivalButton::m_roundCoolTime)
        .field("m_icon", &UISurvivalButton::m_icon)
        .method("onClick", &UISurvivalButton::onClick);
}  // namespace
