#pragma once
// The player module of the normal summons: catches of a summon's condition fish fill its count; a full
// count queues the summon's fish for the summonable popup, and using the summon empties the count.
#include <deque>
#include <utility>
#include <vector>

#include "Scripts/User/UserBase.h"

class UserSummon : public UserBase {
public:
    struct Summon {
        int summonId = 0;
        int fishId = 0;
        int conditionFishId = 0;
        int conditionCount = 0;
        int maxConditionCount = 0;
    };
    using Summons = std::vector<std::pair<int, Summon>>;  // NormalSummon table order

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void increaseConditionCount(int conditionFishId);
    void setConditionCount(int conditionFishId, int count);
    bool canSummon() const;
    bool canSummon(int normalSummonId) const;
    void useConditionFish(int normalSummonId);
    // 0 when nothing waits.
    int dequeueCompleteFish();
    int getConditionCount(int normalSummonId) const;
    void getConditionCount(int normalSummonId, int& count, int& maxCount) const;
    void resetData();
    const Summons& getEnumerator() const { return m_summons; }

private:
    Summon* find(int id);
    const Summon* find(int id) const;

    Summons m_summons;
    std::deque<int> m_completeQueue;  // memory only
};
