#pragma once
// The player module of the season pass: catches earn keys by fish size, keys open the steps one after
// another, each open step offers a normal reward and, with the premium flag, a premium one. Seasons end
// and the next starts after a wait. Times are date-time ticks of the tamper-resistant clock.
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Time/DateTime.h"
#include "Scripts/User/UserBase.h"

class UserSeasonPass : public UserBase {
public:
    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int keys() const { return m_keys; }
    int lastOpenStep() const { return m_lastOpenStep; }
    int keysBuffer() const { return m_keysBuffer; }
    int lastOpenStepBuffer() const { return m_lastOpenStepBuffer; }
    bool isPremium() const { return m_isPremium; }
    // Stores and saves.
    void setIsPremium(bool value);
    int64_t eventEndTime() const { return m_eventEndTime; }
    int64_t nextEventTime() const { return m_nextEventTime; }
    bool isShowFirstEvent() const { return m_isShowFirstEvent; }

    bool isPlaying() const;
    void start();
    // Not saved until the module's next save.
    void setNextEventTime();
    void acquireKeyBuffer(int fishId);
    bool hasToApply() const;
    void applyBuffer();
    const std::vector<int>& getReceivedSteps(bool isPremium) const;
    bool isReceivedStep(int step, bool isPremium) const;
    void addReceivedStep(int step, bool isPremium);
    bool isHaveRewardToReceive() const;
    bool isAllReceivedRewards() const;
    void receiveReward(int step, bool isPremium);
    void setShownFirstEvent();
    std::optional<Engine::DateTime> getNotifyTime() const;
    void checkStatus();

private:
    void calcLastOpenStepBuffer();

    int64_t m_eventEndTime = 0;
    int64_t m_nextEventTime = 0;
    std::vector<int> m_receivedNormalSteps;
    std::vector<int> m_receivedPremiumSteps;
    int m_keys = 0;
    int m_lastOpenStep = 0;
    int m_keysBuffer = 0;
    int m_lastOpenStepBuffer = 0;
    bool m_isPremium = false;
    bool m_isShowFirstEvent = false;
};
