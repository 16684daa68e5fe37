/*
 * Advances one timed work by summing frame time; the clock supplies the anchors and the end point
 * for catching up. Update feeds the accumulator and, once start plus accumulator gets to the reach
 * time, hands the rounded count to the callback through Work; a loop then goes on through
 * LoopReset. SyncWork and SyncTime deal with time that no Update has counted: the first reports
 * whole intervals and leaves the state alone, the second moves the anchors and fires no callback.
 */
#include "Scripts/Scheduler/ScheduleWork.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Time/TrustedClock.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {
// Counts come from doubles that may be huge (a start decades ago) or NaN; an int count must not overflow.
int toCount(double value) {
    // The negated test also catches NaN, for which the comparison is false. Together with the next
    // check it keeps the cast within int range, outside which its result is undefined.
    if (!(value > 0.0)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}
}  // namespace

ScheduleWork::ScheduleWork(DateTime startTime, TimeSpan intervalTime, ReachCallback onReachWork, bool loop)
    : OnReachWork(std::move(onReachWork)),
      m_isLoop(loop),
      m_startTime(startTime),
      m_remainingtime(intervalTime),
      m_reachTime(startTime + intervalTime),
      m_intervalTime(intervalTime) {}

void ScheduleWork::Update() {
    if (m_pause || m_isOnce || m_isEnd) return;
    float delta = Engine::Time::unscaledDeltaTime();
    // The cap comes before the speed factor, so at speed 2 a one-second hitch counts as 0.4 s. A
    // negative or NaN delta counts as 0.
    delta = delta >= 0.0f ? std::min(delta, kMaxFrameSeconds) : 0.0f;
    const float step = m_speed * delta;
    m_accumulateDeltaTime += TimeSpan::fromSeconds(static_cast<double>(step));
    const DateTime t = m_startTime + m_accumulateDeltaTime;
    m_elapsedtime = t - m_startTime;
    m_remainingtime = m_reachTime - t;
    if (m_reachTime <= t) {
        // The flags go up before the callback, which therefore sees a one-shot as already ended.
        if (!m_isLoop) {
            m_isOnce = true;
            m_isEnd = true;
        }
        Work();
        // The callback may have ended the work itself.
        if (!m_isEnd) LoopReset();
    }
}

void ScheduleWork::Work() {
    if (OnReachWork) OnReachWork(CalcWork());
}

int ScheduleWork::CalcWork() const {
    const double accumulated = m_accumulateDeltaTime.totalSeconds();
    if (accumulated <= 0.0) return 0;
    const double interval = m_intervalTime.totalSeconds();
    if (interval <= 0.0) return 1;
    // Nearest, halves to even (the default rounding mode).
    return toCount(std::nearbyint(accumulated / interval));
}

void ScheduleWork::LoopReset() {
    // Must run before the anchors below change: 10.15 s accumulated against a 10 s interval leaves
    // 0.15 s for the next period.
    m_accumulateDeltaTime = (m_startTime + m_accumulateDeltaTime) - m_reachTime;
    const DateTime now = Engine::TrustedClock::now();
    m_startTime = now;
    m_reachTime = now + m_intervalTime;
    m_elapsedtime = now - m_startTime;
    m_remainingtime = m_reachTime - now;
}

void ScheduleWork::SyncWork() { SyncWork(Engine::TrustedClock::now()); }

void ScheduleWork::SyncWork(DateTime syncTime) {
    const int count = CalcSyncWork(syncTime);
    if (count > 0 && OnReachWork) OnReachWork(count);
}

// Truncates where CalcWork rounds: 27 s over a 10 s interval gives 2 here and 3 there.
int ScheduleWork::CalcSyncWork(DateTime syncTime) const {
    const double span = (syncTime - m_startTime).totalSeconds();
    if (span <= 0.0) return 0;
    const double interval = m_intervalTime.totalSeconds();
    if (interval <= 0.0) return 1;
    return toCount(std::trunc(span / interval));
}

void ScheduleWork::SyncTime(DateTime startTime) {
    const DateTime now = Engine::TrustedClock::now();
    TimeSpan span = now - startTime;
    if (span.totalSeconds() <= 0.0) {
        span = TimeSpan();
        startTime = now;
    }
    const double interval = m_intervalTime.totalSeconds();
    if (interval > 0.0) {
        const double seconds = span.totalSeconds();
        // Started 150 s ago with a 60 s interval, 30 s stay in the accumulator; 2.5 intervals have
        // passed, so a one-shot ends here without its callback.
        m_accumulateDeltaTime = TimeSpan::fromSeconds(std::fmod(seconds, interval));
        if (seconds / interval >= 1.0 && !m_isLoop) {
            m_isOnce = true;
            m_isEnd = true;
        }
    } else if (!m_isLoop) {
        m_isOnce = true;
        m_isEnd = true;
    }
    m_startTime = startTime;
    m_reachTime = startTime + m_intervalTime;
}

void ScheduleWork::Reset() {
    const DateTime now = Engine::TrustedClock::now();
    m_isOnce = false;
    m_isEnd = false;
    m_startTime = now;
    m_reachTime = now + m_intervalTime;
    m_elapsedtime = now - m_startTime;
    m_remainingtime = m_reachTime - now;
    m_accumulateDeltaTime = TimeSpan();
}

float ScheduleWork::Evaluate() const {
    const double elapsed = m_elapsedtime.totalSeconds();
    if (elapsed <= 0.0) return 0.0f;
    const double period = (m_reachTime - m_startTime).totalSeconds();
    if (period <= 0.0) return 1.0f;
    return static_cast<float>(elapsed / period);
}

void ScheduleWork::Dispose(bool) {}
