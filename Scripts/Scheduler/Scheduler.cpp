/*
 * Owns the works in a map by key and hands out raw pointers that stay valid until the work leaves
 * the map. Update steps the works and collects the ended ones; m_isUpdating marks the pass, and
 * while it is set a removal only ends the work and queues its key, since callbacks run from inside
 * the loop. Both key lists are worked off after the loop through removeNow. The Sync methods pass
 * on to the works, by key or for the whole map.
 */
#include "Scripts/Scheduler/Scheduler.h"

#include <algorithm>

using Engine::DateTime;
using Engine::TimeSpan;

ScheduleWork* Scheduler::CreateScheduleWork(int workKey, DateTime start, TimeSpan interval,
                                            ScheduleWork::ReachCallback onReachWork, bool loop) {
    auto it = m_scheduleWorks.find(workKey);
    if (it != m_scheduleWorks.end()) return it->second.get();
    auto made = std::make_unique<ScheduleWork>(start, interval, std::move(onReachWork), loop);
    ScheduleWork* work = made.get();
    m_scheduleWorks.emplace(workKey, std::move(made));
    return work;
}

ScheduleWork* Scheduler::ReplaceEndedScheduleWork(int workKey, DateTime start, TimeSpan interval,
                                                  ScheduleWork::ReachCallback onReachWork, bool loop) {
    auto it = m_scheduleWorks.find(workKey);
    // During a pass even an ended work stays, and the create call below then returns it and drops
    // the new callback.
    if (it != m_scheduleWorks.end() && it->second->IsEnd() && !m_isUpdating) {
        it->second->Dispose();
        m_scheduleWorks.erase(it);
        // A removal still waiting for this key belongs to the old work.
        std::erase(m_removeAfterPass, workKey);
    }
    return CreateScheduleWork(workKey, start, interval, std::move(onReachWork), loop);
}

ScheduleWork* Scheduler::GetScheduleWork(int workKey) const {
    auto it = m_scheduleWorks.find(workKey);
    return it == m_scheduleWorks.end() ? nullptr : it->second.get();
}

void Scheduler::EndScheduleWork(int workKey) {
    // Only the mark is set, so the callback is not called; the work leaves the map in the next
    // pass that finds it ended.
    if (auto* work = GetScheduleWork(workKey)) work->setIsEnd(true);
}

void Scheduler::RemoveScheduleWork(int workKey) {
    if (!m_isUpdating) {
        removeNow(workKey);
        return;
    }
    // Erasing inside the pass would pull the map from under its loop: end it now, drop it after the pass.
    if (auto* work = GetScheduleWork(workKey)) {
        work->setIsEnd(true);
        m_removeAfterPass.push_back(workKey);
    }
}

void Scheduler::removeNow(int workKey) {
    auto it = m_scheduleWorks.find(workKey);
    // A key may come up twice: when key 3's callback removes key 7 mid-pass, the loop meets 7
    // already ended and both lists hold it, so the second call finds nothing.
    if (it == m_scheduleWorks.end()) return;
    it->second->Dispose();
    m_scheduleWorks.erase(it);
}

void Scheduler::SyncScheduleWorks() {
    for (auto& [key, work] : m_scheduleWorks) work->SyncWork();
}

void Scheduler::SyncScheduleWorks(DateTime syncTime) {
    for (auto& [key, work] : m_scheduleWorks) work->SyncWork(syncTime);
}

void Scheduler::SyncScheduleWork(int workKey) {
    if (auto* work = GetScheduleWork(workKey)) work->SyncWork();
}

void Scheduler::SyncScheduleWork(int workKey, DateTime syncTime) {
    if (auto* work = GetScheduleWork(workKey)) work->SyncWork(syncTime);
}

void Scheduler::SyncScheduleTimes() {
    for (auto& [key, work] : m_scheduleWorks) work->SyncTime(work->StartTime());
}

// Here the time is the common start the works are re-anchored to, while in SyncScheduleWorks it is
// the end of the span being counted.
void Scheduler::SyncScheduleTimes(DateTime syncTime) {
    for (auto& [key, work] : m_scheduleWorks) work->SyncTime(syncTime);
}

void Scheduler::SyncScheduleTime(int workKey) {
    if (auto* work = GetScheduleWork(workKey)) work->SyncTime(work->StartTime());
}

void Scheduler::SyncScheduleTime(int workKey, DateTime syncTime) {
    if (auto* work = GetScheduleWork(workKey)) work->SyncTime(syncTime);
}

void Scheduler::Update() {
    // A callback that calls Update again returns here, so nothing is erased while the outer loop
    // is still walking the map.
    if (m_scheduleWorks.empty() || m_isUpdating) return;
    m_isUpdating = true;
    for (auto& [key, work] : m_scheduleWorks) {
        if (work->IsEnd()) endScheduleWorkKey.push_back(key);
        else work->Update();
    }
    m_isUpdating = false;
    for (int key : endScheduleWorkKey) removeNow(key);
    endScheduleWorkKey.clear();
    for (int key : m_removeAfterPass) removeNow(key);
    m_removeAfterPass.clear();
}

void Scheduler::Dispose(bool disposing) {
    if (!disposing) return;
    for (auto& [key, work] : m_scheduleWorks) work->Dispose();
    m_scheduleWorks.clear();
    m_removeAfterPass.clear();
}
