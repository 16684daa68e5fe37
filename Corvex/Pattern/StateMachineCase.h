#pragma once
// One state of a StateMachine: begin with the change's arguments, update while current, end when left.
#include <functional>

#include "Corvex/Pattern/StateArgs.h"
#include "Corvex/Timer/UpdateTimer.h"

namespace Corvex {

class StateMachine;

class StateMachineCase {
public:
    using BeginStateHandler = std::function<void(const StateArgs&)>;
    using StateHandler = std::function<void()>;

    explicit StateMachineCase(StateMachine& stateMachine) : m_stateMachine(&stateMachine) {}
    virtual ~StateMachineCase() = default;
    StateMachineCase(const StateMachineCase&) = delete;
    StateMachineCase& operator=(const StateMachineCase&) = delete;

    void Dispose() { Dispose(true); }
    virtual void begin(const StateArgs& args);
    virtual void end();
    virtual void update();

    // Moves the owning machine on.
    void setCase(int type, const StateArgs& args = {});

    StateMachine& stateMachine() const { return *m_stateMachine; }

    BeginStateHandler onBegin;
    StateHandler onUpdate;
    StateHandler onEnd;

protected:
    virtual void Dispose(bool disposing);

    StateMachine* m_stateMachine;
    UpdateTimer m_updateTimer;  // for the state's own timing; the machine never drives it
};

}  // namespace Corvex
