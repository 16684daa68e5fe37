#pragma once
// The player module of the daily reserve: tomorrow's reward along the DailyReserve chain is reserved and
// can be taken once the reserve time (DailyReserveTime minutes after midnight) has passed.
#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"
#include "Scripts/User/UserBase.h"

class UserDailyReserve : public UserBase {
public:
    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int curTableId() const { return m_curTableId; }
    const std::string& reserveEndTime() const { return m_reserveEndTime; }
    // Store and save.
    void setReserveEndTime(std::string value);
    bool isGetReward() const { return m_isGetReward; }
    void setIsGetReward(bool value);

    bool isReserveDone() const;
    // The row after the current one, or 0 at the chain's end: no next id, or a next id without a row (logged).
    // There is nothing to reserve at 0; the current row's reward can still be taken.
    int nextTableId() const;
    void reserve();
    void reserveNotify();
    std::optional<Engine::DateTime> getNotifyTime() const;

private:
    int m_curTableId = 1;
    std::string m_reserveEndTime;
    bool m_isGetReward = false;
};
