/*
 * Runs the Schedulers of all kinds in one pass and holds back changes to the kind map while that
 * pass walks it. Callbacks fired in the pass may create, remove or dispose: creations wait in
 * m_createCallback, kinds to drop in m_removeAfterPass, and a full disposal in m_disposeAfterPass.
 * updatePass settles them afterwards in a fixed order: disposal, kind removals, creations. The
 * other methods look up a kind or walk them all and forward the call; GetScheduler does not make a
 * missing kind.
 */
#include "Scripts/Scheduler/SchedulerSet.h"

#include "Corvex/Debug/Console.h"

using Engine::DateTime;
using Engine::TimeSpan;

// The index operator inserts an empty slot for a new kind; filling it at once lets the loops over
// m_scheduler dereference the entries without a null check.
Scheduler& SchedulerSet::schedulerOf(eScheduler type) {
    auto& slot = m_scheduler[type];
    if (!slot) slot = std::make_unique<Scheduler>();
    return *slot;
}

void SchedulerSet::CreateScheduler(eScheduler type, int workKey, DateTime start, TimeSpan interval,
                                   ScheduleWork::ReachCallback onReachTime, bool loop) {
    if (!m_isUpdating) {
        schedulerOf(type).CreateScheduleWork(workKey, start, interval, std::move(onReachTime), loop);
        return;
    }
    // A work that re-creates itself from its own completion finds itself still there, ended: the new one
    // takes its place instead of being lost.
    m_createCallback.addListener([this, type, workKey, start, interval, loop, cb = std::move(onReachTime)]() mutable {
        // The callback is moved out of the listener, which must therefore run a single time.
        schedulerOf(type).ReplaceEndedScheduleWork(workKey, start, interval, std::move(cb), loop);
    });
}

Scheduler* SchedulerSet::GetScheduler(eScheduler type) const {
    auto it = m_scheduler.find(type);
    return it == m_scheduler.end() ? nullptr : it->second.get();
}

ScheduleWork* SchedulerSet::GetScheduleWork(eScheduler type, int workKey) const {
    auto* scheduler = GetScheduler(type);
    return scheduler ? scheduler->GetScheduleWork(workKey) : nullptr;
}

int SchedulerSet::GetScheduleWorkCount(eScheduler type) const {
    auto* scheduler = GetScheduler(type);
    return scheduler ? scheduler->GetScheduleWorkCount() : 0;
}

int SchedulerSet::getAllScheduleWorkCount() const {
    int total = 0;
    // Counts ended works that no pass has removed yet, and leaves out creations still deferred.
    for (const auto& [type, scheduler] : m_scheduler) total += scheduler->GetScheduleWorkCount();
    return total;
}

void SchedulerSet::EndScheduleWork(eScheduler type, int workKey) {
    if (auto* scheduler = GetScheduler(type)) scheduler->EndScheduleWork(workKey);
}

void SchedulerSet::RemoveScheduleWork(eScheduler type, int workKey) {
    if (auto* scheduler = GetScheduler(type)) scheduler->RemoveScheduleWork(workKey);
}

void SchedulerSet::RemoveScheduler(eScheduler type) {
    auto it = m_scheduler.find(type);
    if (it == m_scheduler.end()) return;
    if (m_isUpdating) {
        // The pass is walking the kind map; end the kind's works now and drop the kind after the pass.
        for (const auto& [key, work] : it->second->GetScheduleEnumerator()) work->setIsEnd(true);
        // A kind listed twice does no harm: the second RemoveScheduler finds no entry and returns.
        m_removeAfterPass.push_back(type);
        return;
    }
    it->second->Dispose();
    m_scheduler.erase(it);
}

void SchedulerSet::SetSpeed(eScheduler type, float speed) {
    auto* scheduler = GetScheduler(type);
    if (!scheduler) return;
    for (const auto& [key, work] : scheduler->GetScheduleEnumerator()) {
        Corvex::Console::trace("SetSpeed key {0}", key);
        work->setSpeed(speed);
    }
}

void SchedulerSet::SetSpeed(eScheduler type, int workKey, float speed) {
    if (auto* work = GetScheduleWork(type, workKey)) work->setSpeed(speed);
}

void SchedulerSet::SetPause(bool pause, eScheduler type) {
    auto* scheduler = GetScheduler(type);
    if (!scheduler) return;
    for (const auto& [key, work] : scheduler->GetScheduleEnumerator())
        if (!work->IsEnd()) work->setPause(pause);
}

void SchedulerSet::SetPauseAll(bool pause) {
    for (const auto& [type, scheduler] : m_scheduler) SetPause(pause, type);
}

void SchedulerSet::SyncAllSchedulerWorks() {
    for (const auto& [type, scheduler] : m_scheduler) scheduler->SyncScheduleWorks();
}

void SchedulerSet::SyncSchedulerWorks(eScheduler type) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleWorks();
}

void SchedulerSet::SyncSchedulerWorks(eScheduler type, DateTime syncTime) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleWorks(syncTime);
}

void SchedulerSet::SyncScheduleWork(eScheduler type, int workKey) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleWork(workKey);
}

void SchedulerSet::SyncScheduleWork(eScheduler type, int workKey, DateTime syncTime) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleWork(workKey, syncTime);
}

// SyncTime fires no callback and ends an overdue one-shot, so completions have to be reported
// through SyncAllSchedulerWorks. For a 60 s work started 150 s ago, that call reports 2 and this
// one carries 30 s over.
void SchedulerSet::SyncAllSchedulerTimes() {
    for (const auto& [type, scheduler] : m_scheduler) scheduler->SyncScheduleTimes();
}

void SchedulerSet::SyncSchedulerTimes(eScheduler type) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleTimes();
}

void SchedulerSet::SyncSchedulerTimes(eScheduler type, DateTime syncTime) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleTimes(syncTime);
}

void SchedulerSet::SyncScheduleTime(eScheduler type, int workKey) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleTime(workKey);
}

void SchedulerSet::SyncScheduleTime(eScheduler type, int workKey, DateTime syncTime) {
    if (auto* scheduler = GetScheduler(type)) scheduler->SyncScheduleTime(workKey, syncTime);
}

void SchedulerSet::updatePass() {
    if (m_isUpdating) return;
    m_isUpdating = true;
    for (auto& [type, scheduler] : m_scheduler) scheduler->Update();
    // Cleared before the queued requests run, so that RemoveScheduler and disposeSchedulers act at
    // once; otherwise RemoveScheduler would append to m_removeAfterPass while the loop below walks
    // it.
    m_isUpdating = false;

    if (m_disposeAfterPass) {
        m_disposeAfterPass = false;
        // The disposal drops every kind, so the queued removals have nothing left to do.
        m_removeAfterPass.clear();
        disposeSchedulers();
    }
    // Removals go before creations: a callback that removes a kind and also creates a work in it
    // ends up with a fresh Scheduler holding just the deferred works.
    for (eScheduler type : m_removeAfterPass) RemoveScheduler(type);
    m_removeAfterPass.clear();

    // A deferred creation made outside a pass runs at once, so the chain cannot grow while it runs.
    m_createCallback.invokeOnce();
}

void SchedulerSet::disposeSchedulers() {
    if (m_isUpdating) {
        // With the works ended, the rest of the pass collects them instead of stepping them, so
        // kinds about to go fire no further completions.
        for (auto& [type, scheduler] : m_scheduler)
            for (const auto& [key, work] : scheduler->GetScheduleEnumerator()) work->setIsEnd(true);
        m_disposeAfterPass = true;
        return;
    }
    for (auto& [type, scheduler] : m_scheduler) scheduler->Dispose();
    m_scheduler.clear();
}
