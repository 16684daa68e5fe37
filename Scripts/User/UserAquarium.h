#pragma once
// The player module of the aquariums. A fish in an acquired slot earns its row's `collect` gold every second
// of its life into aquarium 1's safe (up to the safe's cap); feeding gives every fish a new life and starts
// a cool-down. The three timers are wall-clock works of the game's scheduler, stored by their start times
// so that loading and resuming replay the time away. Slots stay packed and fish keep their uids.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/LifeToken.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/User/UserBase.h"

class UserAquarium : public UserBase {
public:
    static constexpr int PoolSize = 50;

    struct Slot {
        bool isAquired = false;
        int uid = 0;
        int fishId = 0;
        std::optional<Engine::Vector3> fishPos;
    };
    using Slots = std::vector<std::pair<int, Slot>>;  // slot-table order
    struct Aquarium {
        int tableId = 0;
        int64_t maxSafeGold = 0;
        int64_t safeGold = 0;
        Slots slots;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int64_t getSafeGold(int id) const;
    int getSlotCount(int id) const;
    int getFishcount(int id) const;
    bool isFishEmpty(int id) const;
    bool canAddFish(int id, int count) const;
    bool isMaxSlot(int id) const;
    // Empty for an unknown aquarium.
    const Slots& getSlotEnumerator(int id) const;
    // The safe as it will be at expectedTime if nothing else happens (capped at the safe's maximum).
    int64_t getExpectedSafeGold(int id, Engine::DateTime expectedTime) const;
    std::optional<Engine::DateTime> getNotifyTime() const;

    // The slot the fish went into, or none (no free slot, unknown aquarium, no free uid).
    const Slot* addFish(int id, int fishId);
    void addFishes(int id, const std::vector<int>& fishIds);
    void removeFish(int id, int slotId);
    void removeFishByUID(int id, int uid);
    void addSlot(int id);
    void setSlotFishPos(int id, int uid, float x, float y, float z);
    void increaseSafeGold(int id, int64_t gold);
    void collectGold(int id);
    void reviveScheduler(int id);
    void syncScheduler();
    void createFishEndScheduler(int uid, int fishId, Engine::DateTime startTime);
    void createFishCollectScheduler(int uid, int fishId, Engine::DateTime startTime);
    void createFeedScheduler(int tableId, Engine::DateTime startTime);
    void sortSlot(int id);
    void resetData(int id);
    void resetData();

    size_t freeUidCount() const { return m_uidPool.size(); }

private:
    void initializeUIdPool();
    // 0 with an error line when the pool is empty.
    int takeUid();
    Aquarium* find(int id);
    const Aquarium* find(int id) const;
    Slot* placeFish(Aquarium& aquarium, int fishId, Engine::DateTime now);
    void anchorCollectWorks(Engine::DateTime now);

    std::deque<int> m_uidPool;
    std::vector<std::pair<int, Aquarium>> m_aquariums;  // table order
    // Works watch this, so a callback after the module is gone does nothing.
    Engine::LifeToken m_life;
};
