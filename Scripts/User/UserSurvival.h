#pragma once
// The player module of the survival event: rounds against a field of rival profiles, stars from caught
// fish, eliminations after each cleared round, the final reward and the wait between events. Times are
// date-time ticks of the tamper-resistant clock; 0 means not set.
#include <cstdint>
#include <set>
#include <vector>

#include "Scripts/User/UserBase.h"
#include "Scripts/DataSerialize/Data/UserSurvivalStatus.h"

class UserSurvival : public UserBase {
public:
    using eStatus = UserSurvivalStatus;

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int round() const { return m_round; }
    int players() const { return m_players; }
    int stars() const { return m_stars; }
    int64_t roundEndTime() const { return m_roundEndTime; }
    int64_t nextEventTime() const { return m_nextEventTime; }
    eStatus status() const { return m_status; }
    bool isFail() const { return m_status == eStatus::Fail; }
    const std::vector<int>& otherProfileIconIds() const { return m_otherProfileIconIds; }
    const std::vector<int>& remainOtherProfileIndices() const { return m_remainOtherProfileIndices; }

    bool isPlaying() const;
    bool isEnableNewEvent() const;
    void startSurvival(const std::vector<int>& otherProfileIconIds);
    void startRound();
    bool isLastRound() const;
    void acquireStar(int fishId);
    bool isClearRound() const;
    // Returns E, the players eliminated; the set gets the profile indices removed by this call.
    int eliminate(std::set<int>& newEliminatedProfileIndices);
    bool isEliminated(int index) const;
    // 0 for an index outside the list.
    int getOtherProfileIconId(int index) const;
    void setNextEventTime();
    void setFinalReward();
    void setFail();
    void checkStatus();

    int oldPlayers = 0;  // memory only

private:
    static int64_t nowTicks();

    eStatus m_status = eStatus::None;
    int m_round = 0;
    int64_t m_roundEndTime = 0;
    int64_t m_nextEventTime = 0;
    int m_players = 0;
    int m_stars = 0;
    std::vector<int> m_otherProfileIconIds;
    std::vector<int> m_remainOtherProfileIndices;
};
