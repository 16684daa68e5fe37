#pragma once
// The player module of timed buffs: a buff runs for its row's duration as a scheduler work of kind Buff
// (measured on the tamper-resistant clock, so it runs on while the app is closed) and adds its value to a
// player value of its type. Uses are counted per day; the day turns at midnight.
#include <map>
#include <string>

#include "Engine/Core/LifeToken.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/User/UserBase.h"

class UserBuff : public UserBase {
public:
    struct Buff {
        std::string startTime;  // empty while the buff does not run
        int dailyUsedCount = 0;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    const std::map<int, Buff>& buffs() const { return m_buffs; }
    const std::string& resetTriggerTime() const { return m_resetTriggerTime; }
    void startBuff(int buffId);
    void startBuffScheduler(int buffId, Engine::DateTime startTime);
    double getBuffValue(eBuffType type) const;
    bool canReset() const;
    void resetData();
    void syncScheduler();

private:
    static std::string nextMidnightText();

    std::map<int, Buff> m_buffs;
    std::string m_resetTriggerTime;
    Engine::LifeToken m_life;
};
