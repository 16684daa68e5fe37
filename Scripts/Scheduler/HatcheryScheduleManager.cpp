/*
 * Keeps each hatchery timer in two places: the inherited set steps it, while the fields and maps
 * here tell which timer serves which role or key. The create methods hook a completion callback
 * that clears this tracking, then queue the timer with Add. A callback acts only if the entry
 * still holds the timer it was made for.
 */
#include "Scripts/Scheduler/HatcheryScheduleManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Ref.h"

namespace {
using SchedulePtr = ScheduleSet::SchedulePtr;
using Self = Engine::Ref<HatcheryScheduleManager>;
}  // namespace

void HatcheryScheduleManager::createResetBuffUsageSchedule(const SchedulePtr& schedule) {
    if (!schedule) return;
    // The timer owns its callbacks; a shared pointer captured in one would make the timer keep
    // itself alive until Dispose dropped them.
    std::weak_ptr<Schedule> weak = schedule;
    Self self(this);
    schedule->OnComplete([self, weak](int) {
        auto* manager = self.get();
        // A later create call may have put a newer timer in the field, and the older one's
        // completion must not clear it.
        if (manager && manager->m_resetBuffUsageSchdule == weak.lock()) manager->m_resetBuffUsageSchdule.reset();
    });
    Add(schedule);
    m_resetBuffUsageSchdule = schedule;
}

void HatcheryScheduleManager::createEntertainBuffSchedule(const SchedulePtr& schedule) {
    if (!schedule) return;
    std::weak_ptr<Schedule> weak = schedule;
    Self self(this);
    schedule->OnComplete([self, weak](int) {
        auto* manager = self.get();
        if (manager && manager->m_entertainBuffSchedule == weak.lock()) manager->m_entertainBuffSchedule.reset();
    });
    Add(schedule);
    m_entertainBuffSchedule = schedule;
}

bool HatcheryScheduleManager::createMatingSchedule(int matingSlotId, const SchedulePtr& schedule) {
    return createKeyed(m_matingSchedules, matingSlotId, schedule, true);
}

bool HatcheryScheduleManager::createCreatureSchedule(int creatureUID, const SchedulePtr& schedule) {
    return createKeyed(m_creatureSchedules, creatureUID, schedule, false);
}

bool HatcheryScheduleManager::createKeyed(std::map<int, SchedulePtr>& map, int key, const SchedulePtr& schedule,
                                          bool mating) {
    if (!schedule) return false;
    // A taken key is refused before the callback is hooked, so the rejected timer is left
    // untouched.
    if (map.count(key)) {
        Corvex::Console::warning(mating ? "Mating schedule {0} already exists" : "Creature schedule {0} already exists",
                                 key);
        return false;
    }
    std::weak_ptr<Schedule> weak = schedule;
    Self self(this);
    schedule->OnComplete([self, weak, key, mating](int) {
        auto* manager = self.get();
        if (!manager) return;
        // The map is picked again through the manager, so the callback holds no reference into an
        // object that may be gone.
        auto& entries = mating ? manager->m_matingSchedules : manager->m_creatureSchedules;
        // Only this timer's own entry.
        auto it = entries.find(key);
        if (it != entries.end() && it->second == weak.lock()) manager->removeKeyed(entries, key);
    });
    Add(schedule);
    map.emplace(key, schedule);
    return true;
}

void HatcheryScheduleManager::removeMatingSchedule(int matingSlotId) { removeKeyed(m_matingSchedules, matingSlotId); }

void HatcheryScheduleManager::removeCreatureSchedule(int creatureUID) { removeKeyed(m_creatureSchedules, creatureUID); }

void HatcheryScheduleManager::removeKeyed(std::map<int, SchedulePtr>& map, int key) {
    auto it = map.find(key);
    if (it == map.end()) return;
    // Remove only queues the timer, and it must read the pointer before erase destroys the entry.
    Remove(it->second);
    map.erase(it);
}

void HatcheryScheduleManager::Dispose(bool disposing) {
    if (disposing) {
        // Tracking is dropped first, then the base disposes the timers, so the accessors do not
        // hand out disposed ones.
        m_resetBuffUsageSchdule.reset();
        m_entertainBuffSchedule.reset();
        m_matingSchedules.clear();
        m_creatureSchedules.clear();
    }
    ScheduleManager<HatcheryScheduleManager>::Dispose(disposing);
}
