#pragma once
// The main thread's per-frame message queue. Any thread may add a message; after every component's update
// of a frame, at most the budget of messages is taken from the head in arrival order, each run at once or,
// with a delay, that many seconds of game time later (never while the time scale is 0).
#include <vector>

#include "Corvex/Message/MsgQueue.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Routine.h"

namespace Corvex {

// The parts that do not depend on T.
class FrameMsgRunner {
public:
    FrameMsgRunner() : m_msgs(true, "Over kelta msg count {0}, oneTimeProcessCount {1}") {}
    void run(Engine::Component& host);
    void dispose(Engine::Component& host);

    MsgQueue m_msgs;
    std::vector<Engine::RoutineHandle> m_delays;
};

template <class T>
class FrameMsgManager : public MonoSingleton<T> {
public:
    void Dispose() { Dispose(true); }
    virtual void initialize(int oneTimeProcessCount) { m_runner.m_msgs.setBudget(oneTimeProcessCount); }
    // Safe from any thread; an action may add to its own queue.
    virtual void addMsg(MsgPtr msg) { m_runner.m_msgs.add(std::move(msg)); }
    size_t msgCount() const { return m_runner.m_msgs.count(); }
    int oneTimeProcessCount() const { return m_runner.m_msgs.budget(); }

    void lateUpdate() override { m_runner.run(*this); }

protected:
    // Stops the delays still waiting (their messages never run) and empties the queue.
    virtual void Dispose(bool disposing) {
        if (disposing) m_runner.dispose(*this);
    }

private:
    FrameMsgRunner m_runner;
};

}  // namespace Corvex
