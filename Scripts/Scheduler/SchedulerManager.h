#pragma once
// A scene-object singleton that holds the wall-clock works (SchedulerSet) and advances them once per
// frame from Initialize on, in a routine that never stops. Dispose empties it; the routine keeps running.
#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Scheduler/SchedulerSet.h"

template <class T>
class SchedulerManager : public Corvex::MonoSingleton<T>, public SchedulerSet {
public:
    virtual void Initialize() {
        if (!m_coUpdate.empty()) return;
        m_coUpdate = this->startRoutine(CoUpdate(this));
    }
    void Dispose() { Dispose(true); }
    bool isRunning() const { return m_coUpdate.running(); }

protected:
    virtual void Dispose(bool disposing) {
        if (disposing) disposeSchedulers();
    }

private:
    // The routine stops with its host, so the pointer is valid whenever it resumes.
    static Engine::Routine CoUpdate(SchedulerManager* self) {
        while (true) {
            self->updatePass();
            co_await Engine::nextFrame();
        }
    }

    Engine::RoutineHandle m_coUpdate;
};
