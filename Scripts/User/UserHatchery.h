#pragma once
// The player module of the hatchery: two fish mate for a fixed time, a finished mating becomes an egg in a
// free slot, eggs and babies grow on real-time timers, feeding adds a share of the growth time and
// entertaining speeds all growth up for a while; both helps are counted per day and refill at midnight.
// The timers live in HatcheryScheduleManager; their starts (and the growth progress) are stored.
#include <map>
#include <memory>
#include <optional>

#include "Engine/Core/LifeToken.h"
#include "Corvex/Util/UniqueIdPool.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserBase.h"

class Schedule;

class UserHatchery : public UserBase {
public:
    struct MatingSlot {
        bool isAcquired = false;
        bool matingComplete = false;
        int fishId_1 = 0;
        int fishId_2 = 0;
    };
    struct HatcherySlot {
        bool isAcquired = false;
        eCreatureType creatureType = eCreatureType::None;
        int creatureUID = 0;
        int creatureTypeById = 0;
    };
    using SchedulePtr = std::shared_ptr<Schedule>;

    UserHatchery();
    ~UserHatchery() override;

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    const std::map<int, MatingSlot>& matingSlots() const { return m_matingSlots; }
    const std::map<int, HatcherySlot>& hatcherySlots() const { return m_hatcherySlots; }
    int feedCount() const { return m_feedCount; }
    void setFeedCount(int value) { m_feedCount = value; }
    int entertainCount() const { return m_entertainCount; }
    void setEntertainCount(int value) { m_entertainCount = value; }

    bool isMatingSlotFull(int matingSlotId) const;
    bool isMatingComplete(int matingSlotId) const;
    bool isHatcherySlotsEmpty() const;
    bool canCreateCreature() const;
    bool isMaxHatcherySlots() const;
    int getValidMatingSlotCount() const;
    int getValidHatcherySlotCount() const;
    int getCreatureCount() const;
    const HatcherySlot* getHatcherySlot(int creatureUID) const;
    std::optional<Engine::DateTime> getNotifyTime() const;

    void startResetBuffUsageSchedule(Engine::DateTime midnightTime);
    SchedulePtr startMating(int matingSlotId, Engine::DateTime startTime, int fishId_1, int fishId_2);
    void removeMatingFish(int matingSlotId, int index);
    const HatcherySlot* createEgg(int matingSlotId);
    const HatcherySlot* evolveBaby(int creatureUID);
    void removeCreature(int creatureUID);
    const HatcherySlot* addCreature(eCreatureType creatureType);
    const HatcherySlot* createCreature(int creatureId, std::optional<Engine::DateTime> startTime, double elpasedTime);
    void ApplyFeeding(bool istutorial);
    // Takes one of today's entertainments.
    SchedulePtr startEntertain(Engine::DateTime startTime);
    void applyEntertainBuffByState();
    void addHatcherySlot();
    void addMatingSlot();
    void sortHatcherySlot();
    void resetData();

    const UniqueIdPool& uidPool() const { return *m_uidPool; }

private:
    SchedulePtr runEntertain(Engine::DateTime startTime, bool takeUse);
    HatcherySlot* findSlotByUid(int creatureUID);

    std::map<int, MatingSlot> m_matingSlots;
    std::map<int, HatcherySlot> m_hatcherySlots;
    std::unique_ptr<UniqueIdPool> m_uidPool;
    int m_feedCount = 0;
    int m_entertainCount = 0;
    Engine::LifeToken m_life;
};
