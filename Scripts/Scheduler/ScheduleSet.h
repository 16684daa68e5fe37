#pragma once
// What a Schedule manager does, apart from being a scene object: the registered Schedules by id and the
// queues of additions and removals, which change the map only inside the per-frame update.
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Scheduler/Schedule.h"

class ScheduleSet {
public:
    using SchedulePtr = std::shared_ptr<Schedule>;

    ScheduleSet() = default;
    virtual ~ScheduleSet();
    ScheduleSet(const ScheduleSet&) = delete;
    ScheduleSet& operator=(const ScheduleSet&) = delete;

    // Queued; the map changes at the next per-frame update.
    void Add(const SchedulePtr& schedule);
    void Remove(const SchedulePtr& schedule);
    SchedulePtr Find(const SchedulePtr& schedule) const;
    bool Contains(const SchedulePtr& schedule) const { return Find(schedule) != nullptr; }

    // Step every registered Schedule, drop (and dispose) the done and removed ones, then add the queued.
    void updateSchedules();
    const std::map<int, SchedulePtr>& schedules() const { return m_schedules; }
    size_t addQueueCount() const { return m_addQueue.size(); }
    size_t removeQueueCount() const { return m_removeQueue.size(); }

    // Every registered Schedule is disposed; queued additions are dropped without disposing them.
    void disposeSchedules();

private:
    std::map<int, SchedulePtr> m_schedules;
    std::deque<SchedulePtr> m_addQueue;
    std::deque<SchedulePtr> m_removeQueue;
    std::vector<SchedulePtr> m_stepping;  // reused every frame
};
