/*
 * Owns the running Schedules by id and changes that map at one point of the frame. Add and Remove
 * only queue; updateSchedules steps a snapshot, then applies the removals and after them the
 * additions, so a new Schedule takes its first step on the next call.
 */
#include "Scripts/Scheduler/ScheduleSet.h"

#include <algorithm>

ScheduleSet::~ScheduleSet() = default;

void ScheduleSet::Add(const SchedulePtr& schedule) {
    if (schedule) m_addQueue.push_back(schedule);
}

void ScheduleSet::Remove(const SchedulePtr& schedule) {
    if (schedule) m_removeQueue.push_back(schedule);
}

ScheduleSet::SchedulePtr ScheduleSet::Find(const SchedulePtr& schedule) const {
    if (!schedule) return nullptr;
    // The queues are looked at first, so a Schedule waiting to be added is found and one waiting
    // to be removed is not.
    if (std::find(m_addQueue.begin(), m_addQueue.end(), schedule) != m_addQueue.end()) return schedule;
    if (std::find(m_removeQueue.begin(), m_removeQueue.end(), schedule) != m_removeQueue.end()) return nullptr;
    auto it = m_schedules.find(schedule->getId());
    return it != m_schedules.end() && it->second == schedule ? it->second : nullptr;
}

void ScheduleSet::updateSchedules() {
    // Step over a snapshot: a completion may queue, dispose or even empty the manager.
    m_stepping.clear();
    for (const auto& [id, schedule] : m_schedules) m_stepping.push_back(schedule);
    for (const auto& schedule : m_stepping) {
        schedule->Update();
        // A completion callback may have queued the same Schedule through Remove; the second entry
        // then finds no match below and is skipped.
        if (schedule->isDone()) m_removeQueue.push_back(schedule);
    }
    m_stepping.clear();

    while (!m_removeQueue.empty()) {
        SchedulePtr schedule = std::move(m_removeQueue.front());
        m_removeQueue.pop_front();
        // Only the very object: an id may have been handed to a newer Schedule.
        auto it = m_schedules.find(schedule->getId());
        if (it == m_schedules.end() || it->second != schedule) continue;
        m_schedules.erase(it);
        schedule->Dispose();
    }
    while (!m_addQueue.empty()) {
        SchedulePtr schedule = std::move(m_addQueue.front());
        m_addQueue.pop_front();
        // A disposed Schedule has given its id back, so storing it could overwrite the entry of
        // the id's new holder.
        if (schedule->isDisposed()) continue;
        m_schedules[schedule->getId()] = std::move(schedule);
    }
}

void ScheduleSet::disposeSchedules() {
    // Moved out first, so the members are already empty while the Schedules are disposed.
    // m_stepping is left alone because a completion may call this in mid-step; disposed Schedules
    // in it return from Update at once.
    auto schedules = std::move(m_schedules);
    m_schedules.clear();
    m_addQueue.clear();
    m_removeQueue.clear();
    for (auto& [id, schedule] : schedules) schedule->Dispose();
}
