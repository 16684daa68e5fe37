#pragma once
// The player module of the login streak: seven logins counted on separate days earn a better bait. A gap
// of more than 48 hours since the last boundary breaks the streak.
#include <string>

#include "Scripts/User/UserBase.h"

class UserContinuousLoginBait : public UserBase {
public:
    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int day() const { return m_day; }
    int rewardDay() const { return m_rewardDay; }
    bool isGetReward() const { return m_day >= m_rewardDay; }
    const std::string& nextLoginTime() const { return m_nextLoginTime; }
    bool isLoginDone() const;
    void doneLogin();
    std::string getLoginTime() const;

private:
    int m_day = 0;
    int m_rewardDay = 7;
    std::string m_nextLoginTime;
};
