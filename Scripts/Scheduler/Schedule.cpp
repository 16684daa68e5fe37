/*
 * Counts elapsed seconds, scaled by speed, towards a duration and reports whole durations as
 * completions. Update does this step by step from the difference between two clock readings; the
 * Sync methods work it out in one go from the stored start time and a given date. Both share
 * completionsOf for the count and keep the remainder for a loop. The id is taken at construction
 * and given back once, by Dispose or else by the destructor.
 */
#include "Scripts/Scheduler/Schedule.h"

#include <climits>
#include <cmath>
#include <exception>

#include "Corvex/Util/InvalidOperationError.h"
#include "Corvex/Util/UniqueIdPool.h"
#include "Engine/Core/Time.h"
#include "Engine/Time/TrustedClock.h"

using Engine::DateTime;
using Engine::TimeSpan;

UniqueIdPool& Schedule::idPool() {
    static UniqueIdPool pool;
    return pool;
}

Schedule::Schedule(DateTime start, double durationSeconds) { initialize(start, durationSeconds); }

Schedule::Schedule(DateTime start, TimeSpan span) { initialize(start, span.totalSeconds()); }

Schedule::~Schedule() {
    // A Schedule dropped without Dispose still gives its id back.
    if (m_disposed) return;
    try {
        idPool().Release(id);
    } catch (const std::exception&) {
        // Already given back by hand; nothing to undo.
    }
}

void Schedule::initialize(DateTime start, double durationSeconds) {
    // NaN fails this test as well.
    if (!(durationSeconds > 0.0)) throw Corvex::InvalidOperationError(kDurationError);
    // Taken only after the duration has passed its test: a constructor that throws runs no
    // destructor, so an id taken earlier would be lost.
    id = idPool().Get();
    startTime = start;
    duration = durationSeconds;
    m_lastUpdateTime = GetTime();
}

Schedule& Schedule::SetStartTime(DateTime start) {
    startTime = start;
    return *this;
}

Schedule& Schedule::SetDuration(double seconds) {
    duration = seconds;
    return *this;
}

Schedule& Schedule::OnUpdate(UpdateCallback callback) {
    onUpdate.addListener(std::move(callback));
    return *this;
}

Schedule& Schedule::OnComplete(CompleteCallback callback) {
    onComplete.addListener(std::move(callback));
    return *this;
}

Schedule& Schedule::SetRealTimeMode(bool realTime) {
    useRealTime = realTime;
    // The two clocks run apart, so the last reading must come from the new one, or the next step
    // would add the gap between them.
    m_lastUpdateTime = GetTime();
    return *this;
}

Schedule& Schedule::SetLoop(bool value) {
    loop = value;
    return *this;
}

Schedule& Schedule::SetSpeed(float value) {
    if (speed == 0.0f) m_lastUpdateTime = GetTime();
    speed = value;
    return *this;
}

// Moves the counter only; a completion that this makes due is reported by the next Update.
Schedule& Schedule::SetElapsedTime(double seconds) {
    m_elapsedDeltaTime = seconds;
    return *this;
}

Schedule& Schedule::AddElapsedTime(double seconds) {
    m_elapsedDeltaTime += seconds;
    return *this;
}

Schedule& Schedule::AddElapsedTimeByRatio(double ratio) {
    m_elapsedDeltaTime = duration * ratio;
    return *this;
}

void Schedule::ExtendTime(double seconds) { duration += seconds; }

void Schedule::ReduceTime(double seconds) { duration -= seconds; }

// Reports a single completion and ends the timer even when it loops, as Update returns early once
// done is set.
void Schedule::ForceComplete() {
    done = true;
    m_elapsedDeltaTime = duration;
    complete(1);
}

double Schedule::GetTime() const {
    return useRealTime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

DateTime Schedule::GetNowTime() const { return Engine::TrustedClock::now(); }

int Schedule::completionsOf(double seconds, double durationSeconds) {
    if (!(seconds > 0.0) || !(durationSeconds > 0.0)) return 0;
    // 95 seconds over a duration of 30 give 3. The test below and the clamp to INT_MAX keep the
    // cast to int in range.
    const double count = std::trunc(seconds / durationSeconds);
    if (!(count > 0.0)) return 0;
    return count >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

void Schedule::Update() {
    if (m_disposed || done || speed == 0.0f) return;
    m_elapsedDeltaTime += GetDeltaTime() * speed;
    onUpdate.invoke(m_elapsedDeltaTime);
    if (m_elapsedDeltaTime >= duration) {
        // Set before the callbacks run, so a completion callback already sees isDone() true on a
        // timer that does not loop.
        done = !loop;
        // The elapsed time already carries the speed: count it once.
        const int count = completionsOf(m_elapsedDeltaTime, duration);
        if (count > 0) complete(count);
        if (loop) ResetLoop();
    }
    m_lastUpdateTime = GetTime();
}

void Schedule::complete(int count) {
    onComplete.invoke(count);
}

// A start 100 seconds ago at speed 2 with a duration of 60 gives 200 / 60, so 3 completions.
int Schedule::CalcCompletedCount(DateTime nowTime) const {
    return completionsOf((nowTime - startTime).totalSeconds() * speed, duration);
}

void Schedule::SyncComplete(DateTime nowTime) {
    const int count = CalcCompletedCount(nowTime);
    if (count > 0) complete(count);
}

void Schedule::SyncTime(DateTime nowTime) {
    double passed = (nowTime - startTime).totalSeconds() * speed;
    // A start later than nowTime counts as nothing passed.
    if (!(passed > 0.0)) passed = 0.0;
    if (duration > 0.0) {
        // With 200 seconds passed and a duration of 60, 20 seconds of the current period remain as
        // elapsed time.
        m_elapsedDeltaTime = std::fmod(passed, duration);
        done = !loop && passed / duration >= 1.0;
    } else {
        m_elapsedDeltaTime = 0.0;
        done = !loop;
    }
}

void Schedule::SyncCurrentTime() {
    // One reading serves both calls, so the count and the remainder belong to the same moment.
    const DateTime now = GetNowTime();
    SyncComplete(now);
    SyncTime(now);
}

void Schedule::ResetLoop() {
    startTime = startTime.addSeconds(duration);
    // The overshoot carries into the next period: 10.3 seconds over a duration of 10 leave 0.3.
    m_elapsedDeltaTime = duration > 0.0 ? std::fmod(m_elapsedDeltaTime, duration) : 0.0;
}

void Schedule::Reset() { Reset(GetNowTime()); }

// Speed returns to 1, while the duration, loop flag, clock mode and callbacks stay as they were.
void Schedule::Reset(DateTime start) {
    done = false;
    speed = 1.0f;
    startTime = start;
    m_elapsedDeltaTime = 0.0;
    m_lastUpdateTime = GetTime();
}

DateTime Schedule::endTime() const { return startTime.addSeconds(duration); }

TimeSpan Schedule::elapsedTime() const { return TimeSpan::fromSeconds(m_elapsedDeltaTime); }

TimeSpan Schedule::remainingTime() const { return TimeSpan::fromSeconds(duration - m_elapsedDeltaTime); }

float Schedule::elapsedRatio() const {
    if (duration > m_elapsedDeltaTime) return static_cast<float>(m_elapsedDeltaTime / duration);
    // Capped once the duration is reached: 12 seconds of 10 give 1, not 1.2.
    return 1.0f;
}

void Schedule::Dispose(bool disposing) {
    if (!disposing || m_disposed) return;
    // The flag keeps a second Dispose and the destructor from releasing the id again, when it may
    // already belong to another Schedule.
    m_disposed = true;
    idPool().Release(id);
    onUpdate.removeAllListeners();
    onComplete.removeAllListeners();
}
