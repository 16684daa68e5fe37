#pragma once
// The hatchery's timers by role and key: the daily reset of the buff counts, the entertain buff, one
// mating timer per mating slot and one growth timer per creature uid.
#include <map>

#include "Scripts/Scheduler/ScheduleManager.h"

class HatcheryScheduleManager : public ScheduleManager<HatcheryScheduleManager> {
public:
    using ScheduleManager<HatcheryScheduleManager>::Dispose;

    const SchedulePtr& resetBuffUsageSchdule() const { return m_resetBuffUsageSchdule; }
    const SchedulePtr& entertainBuffSchedule() const { return m_entertainBuffSchedule; }
    const std::map<int, SchedulePtr>& matingSchedules() const { return m_matingSchedules; }
    const std::map<int, SchedulePtr>& creatureSchedules() const { return m_creatureSchedules; }

    void createResetBuffUsageSchedule(const SchedulePtr& schedule);
    void createEntertainBuffSchedule(const SchedulePtr& schedule);
    // False, and the timer is not registered, when the slot or uid already has one: its completion would
    // otherwise drop the entry of the timer already tracked.
    bool createMatingSchedule(int matingSlotId, const SchedulePtr& schedule);
    bool createCreatureSchedule(int creatureUID, const SchedulePtr& schedule);
    void removeMatingSchedule(int matingSlotId);
    void removeCreatureSchedule(int creatureUID);

protected:
    void Dispose(bool disposing) override;

private:
    bool createKeyed(std::map<int, SchedulePtr>& map, int key, const SchedulePtr& schedule, bool mating);
    void removeKeyed(std::map<int, SchedulePtr>& map, int key);

    SchedulePtr m_resetBuffUsageSchdule;
    SchedulePtr m_entertainBuffSchedule;
    std::map<int, SchedulePtr> m_matingSchedules;
    std::map<int, SchedulePtr> m_creatureSchedules;
};
