#pragma once
// A message queue for a plain singleton that its owner drives by calling update, on one thread, without
// delays: at most the budget of messages from the head per update, in arrival order.
#include "Corvex/Message/MsgQueue.h"
#include "Corvex/Pattern/NonMonoSingleton.h"

namespace Corvex {

template <class T>
class ThreadMsgManager : public NonMonoSingleton<T> {
public:
    void Dispose() { Dispose(true); }
    virtual void initialize(int oneTimeProcessCount) { m_msgs.setBudget(oneTimeProcessCount); }
    virtual void addMsg(MsgPtr msg) { m_msgs.add(std::move(msg)); }
    void update() { m_msgs.run({}); }
    size_t msgCount() const { return m_msgs.count(); }
    int oneTimeProcessCount() const { return m_msgs.budget(); }

protected:
    virtual void Dispose(bool disposing) {
        if (disposing) m_msgs.clear();
    }

private:
    MsgQueue m_msgs{false, "Over thread msg count {0}, oneTimeProcessCount {1}"};
};

}  // namespace Corvex
