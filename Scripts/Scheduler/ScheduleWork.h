#pragma once
// A wall-clock interval work. While the app runs it adds the unscaled frame time (at most 0.2 s a frame)
// to an accumulator; the tamper-resistant clock is read only when the work is made, re-anchored after a
// loop, reset or caught up. Its reach callback receives a number of completions.
#include <functional>
#include <optional>

#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

class ScheduleWork {
public:
    using ReachCallback = std::function<void(int count)>;

    ScheduleWork(Engine::DateTime startTime, Engine::TimeSpan intervalTime, ReachCallback onReachWork, bool loop = false);
    virtual ~ScheduleWork() = default;
    ScheduleWork(const ScheduleWork&) = delete;
    ScheduleWork& operator=(const ScheduleWork&) = delete;

    // One frame's step.
    void Update();
    // Calls the reach callback with CalcWork().
    void Work();
    // Completions in the accumulator: halves round to even; 0 with nothing accumulated, 1 for an empty interval.
    int CalcWork() const;
    // Re-anchors on the clock after a loop completion, keeping the overshoot.
    void LoopReset();
    // Reports the whole intervals from the start to the time (default now), once, when above 0.
    void SyncWork();
    void SyncWork(Engine::DateTime syncTime);
    int CalcSyncWork(Engine::DateTime syncTime) const;
    // Re-anchors the accumulator to the time passed since startTime (a future start counts as now).
    void SyncTime(Engine::DateTime startTime);
    // Restarts at now.
    void Reset();

    void Dispose() { Dispose(true); }

    bool IsEnd() const { return m_isEnd; }
    void setIsEnd(bool isEnd) { m_isEnd = isEnd; }
    bool IsLoop() const { return m_isLoop; }
    void setIsLoop(bool loop) { m_isLoop = loop; }
    bool IsOnce() const { return m_isOnce; }
    Engine::DateTime StartTime() const { return m_startTime; }
    Engine::TimeSpan ElapsedTime() const { return m_elapsedtime; }
    Engine::TimeSpan RemainingTime() const { return m_remainingtime; }
    Engine::DateTime ReachTime() const { return m_reachTime; }
    Engine::TimeSpan IntervalTime() const { return m_intervalTime; }
    Engine::TimeSpan AccumulateTime() const { return m_accumulateDeltaTime; }
    float Speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    bool Pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }
    // Progress 0..1 of the current period; 1 - Evaluate fills a countdown gauge.
    float Evaluate() const;

    // The longest frame a step counts.
    static constexpr float kMaxFrameSeconds = 0.2f;

protected:
    virtual void Dispose(bool disposing);

private:
    ReachCallback OnReachWork;
    bool m_isOnce = false;
    bool m_isEnd = false;
    bool m_isLoop = false;
    Engine::DateTime m_startTime;
    Engine::TimeSpan m_elapsedtime;
    Engine::TimeSpan m_remainingtime;
    Engine::DateTime m_reachTime;
    Engine::TimeSpan m_intervalTime;
    float m_speed = 1.0f;
    bool m_pause = false;
    Engine::TimeSpan m_accumulateDeltaTime;
};
