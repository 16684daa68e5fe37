#pragma once
// What a scheduler manager does, apart from being a scene object: one Scheduler per kind, the update pass
// over all of them, and creations asked for during a pass carried out right after it. Every operation that
// names a kind without a Scheduler does nothing and answers none or 0.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Scripts/Scheduler/Scheduler.h"
#include "Scripts/Scheduler/eScheduler.h"

class SchedulerSet {
public:
    using SchedulerMap = std::map<eScheduler, std::unique_ptr<Scheduler>>;

    SchedulerSet() = default;
    virtual ~SchedulerSet() = default;
    SchedulerSet(const SchedulerSet&) = delete;
    SchedulerSet& operator=(const SchedulerSet&) = delete;

    // Outside a pass: at once, in the kind's Scheduler (made when absent); an existing work under the key
    // stays. During a pass: after the pass, in call order; then an ended work under the key gives way.
    void CreateScheduler(eScheduler type, int workKey, Engine::DateTime start, Engine::TimeSpan interval,
                         ScheduleWork::ReachCallback onReachTime, bool loop = false);

    Scheduler* GetScheduler(eScheduler type) const;
    ScheduleWork* GetScheduleWork(eScheduler type, int workKey) const;
    int GetSchedulerCount() const { return static_cast<int>(m_scheduler.size()); }
    int GetScheduleWorkCount(eScheduler type) const;
    int getAllScheduleWorkCount() const;
    const SchedulerMap& GetSchedulerEnumerator() const { return m_scheduler; }

    void EndScheduleWork(eScheduler type, int workKey);
    void RemoveScheduleWork(eScheduler type, int workKey);
    void RemoveScheduler(eScheduler type);

    void SetSpeed(eScheduler type, float speed);
    void SetSpeed(eScheduler type, int workKey, float speed);
    // Ended works are left as they are.
    void SetPause(bool pause, eScheduler type);
    void SetPauseAll(bool pause);

    void SyncAllSchedulerWorks();
    void SyncSchedulerWorks(eScheduler type);
    void SyncSchedulerWorks(eScheduler type, Engine::DateTime syncTime);
    void SyncScheduleWork(eScheduler type, int workKey);
    void SyncScheduleWork(eScheduler type, int workKey, Engine::DateTime syncTime);
    void SyncAllSchedulerTimes();
    void SyncSchedulerTimes(eScheduler type);
    void SyncSchedulerTimes(eScheduler type, Engine::DateTime syncTime);
    void SyncScheduleTime(eScheduler type, int workKey);
    void SyncScheduleTime(eScheduler type, int workKey, Engine::DateTime syncTime);

    // One frame: every Scheduler's pass in kind order, then the deferred creations.
    void updatePass();
    bool isUpdating() const { return m_isUpdating; }
    size_t deferredCount() const { return static_cast<size_t>(m_createCallback.listenerCount()); }

    // Every Scheduler is disposed and the kinds are dropped (after the pass when asked for inside one).
    void disposeSchedulers();

private:
    Scheduler& schedulerOf(eScheduler type);

    bool m_isUpdating = false;
    Engine::Signal<> m_createCallback;  // the creations deferred to the end of a pass, each run once
    SchedulerMap m_scheduler;
    std::vector<eScheduler> m_removeAfterPass;
    bool m_disposeAfterPass = false;
};
