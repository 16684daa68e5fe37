#pragma once
// The player module of the boss quests: one hunted and one rewarded flag per boss quest.
#include <map>

#include "Scripts/User/UserBase.h"

class UserBossQuest : public UserBase {
public:
    struct BossQuest {
        bool isHunted = false;
        bool isRewarded = false;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void setHunted(int tableId);
    void setHuntedByFish(int fishId);
    void setRewarded(int tableId);
    bool isHunted(int tableId) const;
    bool isRewarded(int tableId) const;
    // Some boss quest is hunted and not yet rewarded (the book's red dot).
    bool isHunted() const;
    void resetData();
    const std::map<int, BossQuest>& getEnumerator() const { return m_bossQuests; }

    // Memory only: the book window has opened once.
    bool isShowBookMarkerOnce = false;

private:
    std::map<int, BossQuest> m_bossQuests;
};
