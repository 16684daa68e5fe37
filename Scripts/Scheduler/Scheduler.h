#pragma once
// The works of one kind, by work key. An update pass steps every work that has not ended and removes the
// works that were already ended when the pass began, so a work that ends stays present (ended) until the
// next pass. Removals asked for during a pass wait for its end.
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Scheduler/ScheduleWork.h"

class Scheduler {
public:
    using WorkMap = std::map<int, std::unique_ptr<ScheduleWork>>;

    Scheduler() = default;
    virtual ~Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Nothing when the key holds a work (even an ended one); the new callback is dropped. Returns the
    // work under the key afterwards.
    ScheduleWork* CreateScheduleWork(int workKey, Engine::DateTime start, Engine::TimeSpan interval,
                                     ScheduleWork::ReachCallback onReachWork, bool loop = false);
    // As CreateScheduleWork, but an ended work under the key gives way to the new one.
    ScheduleWork* ReplaceEndedScheduleWork(int workKey, Engine::DateTime start, Engine::TimeSpan interval,
                                           ScheduleWork::ReachCallback onReachWork, bool loop);

    ScheduleWork* GetScheduleWork(int workKey) const;
    int GetScheduleWorkCount() const { return static_cast<int>(m_scheduleWorks.size()); }
    const WorkMap& GetScheduleEnumerator() const { return m_scheduleWorks; }

    void EndScheduleWork(int workKey);
    void RemoveScheduleWork(int workKey);

    void SyncScheduleWorks();
    void SyncScheduleWorks(Engine::DateTime syncTime);
    void SyncScheduleWork(int workKey);
    void SyncScheduleWork(int workKey, Engine::DateTime syncTime);
    void SyncScheduleTimes();
    void SyncScheduleTimes(Engine::DateTime syncTime);
    void SyncScheduleTime(int workKey);
    void SyncScheduleTime(int workKey, Engine::DateTime syncTime);

    void Update();
    bool isUpdating() const { return m_isUpdating; }

    void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

private:
    void removeNow(int workKey);

    WorkMap m_scheduleWorks;
    std::vector<int> endScheduleWorkKey;  // reused every pass
    std::vector<int> m_removeAfterPass;
    bool m_isUpdating = false;
};
