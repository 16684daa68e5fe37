#pragma once
// A scene-object singleton that advances its Schedules once per frame and removes the finished ones.
#include "Corvex/Pattern/MonoSingleton.h"
#include "Scripts/Scheduler/ScheduleSet.h"

template <class T>
class ScheduleManager : public Corvex::MonoSingleton<T>, public ScheduleSet {
public:
    void Dispose() { Dispose(true); }
    void update() override { updateSchedules(); }

protected:
    virtual void Dispose(bool disposing) {
        if (disposing) disposeSchedules();
    }
};
