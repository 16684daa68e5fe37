#pragma once
// The player module of the event map: the weekday's special map, entered for a window of its row's
// eventTime seconds. Fish caught there are remembered by field uid for the window; windows opened are
// counted per event-map day. Every time read is the tamper-resistant clock's.
#include <set>
#include <string>

#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Routine.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/User/UserBase.h"

class UserEventMap : public UserBase {
public:
    UserEventMap();
    ~UserEventMap() override;

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    int admissionEventMapId() const { return m_admissionEventMapId; }
    int admissionCount() const { return m_admissionCount; }
    bool canShowOpenToast() const { return m_admissionCount == 0; }
    // Starts the per-frame routine when it is not running (and then answers false).
    bool isEventing();
    void startEvent();
    // H:MM:SS left of the running window; 0:00:00 otherwise.
    std::string getRemainTime() const;
    // Kept once; written with the module's next save.
    void addFish(int uid);
    bool containsFish(int uid) const;
    int getTodayEventMapId() const;
    int getEventMapId(Engine::DateTime time) const;
    Engine::DateTime startTime() const { return m_startTime; }
    Engine::DateTime endTime() const { return m_endTime; }
    const std::set<int>& fishUIDs() const { return m_fishUIDs; }

    // One frame of the routine (tests drive it directly too).
    void updateAdmissionEventMap();

    int curEventMapId = 0;  // memory only
    bool isShowOpenToast() const { return m_isShowOpenToast; }
    void setIsShowOpenToast(bool value) { m_isShowOpenToast = value; }

private:
    void updateEventing();
    void startRoutine();
    int eventTimeOf(int eventMapId) const;

    int m_admissionEventMapId = 0;
    int m_admissionCount = 0;
    Engine::DateTime m_startTime;
    Engine::DateTime m_endTime;
    bool m_isEventing = false;
    std::set<int> m_fishUIDs;
    bool m_isShowOpenToast = false;
    Engine::RoutineHandle m_coUpdate;
    Engine::LifeToken m_life;
};
