#pragma once
// The player module of the PVP settings: the daily allowance of free friend-room creations, refilled at
// PVPRoomCreateableResetMinute after midnight, and the step of the PVP ticket price.
#include "Engine/Time/DateTime.h"
#include "Scripts/User/UserBase.h"

class UserPVPSettings : public UserBase {
public:
    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int roomCreateableCount() const { return m_roomCreateableCount; }
    // A negative count is stored as 0; no save.
    void setRoomCreateableCount(int value) { m_roomCreateableCount = value < 0 ? 0 : value; }
    Engine::DateTime roomCreateableResetTime() const { return m_roomCreateableResetTime; }
    int curPVPTicketValueId() const { return m_curPVPTicketValueId; }
    void setCurPVPTicketValueId(int value) { m_curPVPTicketValueId = value; }

    // The daily refill when the reset time has passed; no save.
    void checkThenApplyResetWork();

private:
    int m_roomCreateableCount = 0;
    Engine::DateTime m_roomCreateableResetTime = Engine::DateTime::minValue();
    int m_curPVPTicketValueId = 1;
};
