#pragma once
// A timer of fixed duration on game time or real time since start-up: it may loop, run faster or slower,
// reports its progress after every step and its completions as a count, and can be caught up against the
// tamper-resistant clock when made from a stored start. Ids come from one pool shared by every Schedule.
#include <functional>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

class UniqueIdPool;

class Schedule {
public:
    using UpdateCallback = std::function<void(double elapsedSeconds)>;
    using CompleteCallback = std::function<void(int count)>;

    // A duration not above 0 throws Corvex::InvalidOperationError "Duration must be greater than zero."
    Schedule(Engine::DateTime startTime, double durationSeconds);
    Schedule(Engine::DateTime startTime, Engine::TimeSpan duration);
    virtual ~Schedule();
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    static UniqueIdPool& idPool();
    static constexpr const char* kDurationError = "Duration must be greater than zero.";

    Schedule& SetStartTime(Engine::DateTime startTime);
    Schedule& SetDuration(double seconds);
    Schedule& OnUpdate(UpdateCallback callback);
    Schedule& OnComplete(CompleteCallback callback);
    Schedule& SetRealTimeMode(bool useRealTime);
    Schedule& SetLoop(bool loop);
    // Leaving speed 0 re-reads the clock first, so the stop does not count as elapsed time.
    Schedule& SetSpeed(float speed);
    Schedule& SetElapsedTime(double seconds);
    Schedule& AddElapsedTime(double seconds);
    // Replaces the elapsed time with duration x ratio.
    Schedule& AddElapsedTimeByRatio(double ratio);

    void ExtendTime(double seconds);
    void ReduceTime(double seconds);
    void Cancel() { done = true; }
    void ForceComplete();

    double GetTime() const;
    double GetDeltaTime() const { return GetTime() - m_lastUpdateTime; }
    virtual Engine::DateTime GetNowTime() const;

    // One step on the Schedule's clock.
    void Update();
    // Reports CalcCompletedCount(nowTime) once when above 0.
    void SyncComplete(Engine::DateTime nowTime);
    // Whole durations of (nowTime - start) x speed.
    int CalcCompletedCount(Engine::DateTime nowTime) const;
    void SyncTime(Engine::DateTime nowTime);
    // The completions missed while away as one count, then the remainder of the current period.
    void SyncCurrentTime();
    void ResetLoop();
    void Reset();
    void Reset(Engine::DateTime startTime);

    // Gives the id back and drops the callbacks; a disposed Schedule no longer steps.
    void Dispose() { Dispose(true); }
    bool isDisposed() const { return m_disposed; }

    // Read-only views.
    int getId() const { return id; }
    bool isLoop() const { return loop; }
    bool isDone() const { return done; }
    float getSpeed() const { return speed; }
    bool isRealTime() const { return useRealTime; }
    double getDuration() const { return duration; }
    double elapsedDeltaTime() const { return m_elapsedDeltaTime; }
    Engine::DateTime getStartTime() const { return startTime; }
    Engine::DateTime endTime() const;
    Engine::TimeSpan elapsedTime() const;
    Engine::TimeSpan remainingTime() const;
    float elapsedRatio() const;
    float remainingRatio() const { return 1.0f - elapsedRatio(); }

    std::function<void()> onInit;  // kept for templates; never called

protected:
    virtual void Dispose(bool disposing);

private:
    void initialize(Engine::DateTime start, double durationSeconds);
    void complete(int count);
    static int completionsOf(double seconds, double duration);

    Engine::Signal<double> onUpdate;
    Engine::Signal<int> onComplete;
    double m_lastUpdateTime = 0.0;
    Engine::DateTime startTime;
    int id = 0;
    bool loop = false;
    bool done = false;
    float speed = 1.0f;
    bool useRealTime = false;
    double duration = 0.0;
    double m_elapsedDeltaTime = 0.0;
    bool m_disposed = false;
};
