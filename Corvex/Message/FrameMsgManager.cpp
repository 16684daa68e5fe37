#include "Corvex/Message/FrameMsgManager.h"

#include <algorithm>

namespace Corvex {
namespace {

// Holds the only reference to its message from the moment it left the queue.
Engine::Routine coDelayedMsg(MsgPtr msg) {
    co_await Engine::waitForSeconds(msg->delay);
    MsgQueue::runAction(*msg);
}

}  // namespace

void FrameMsgRunner::run(Engine::Component& host) {
    // Finished delays need no stopping later.
    std::erase_if(m_delays, [](const Engine::RoutineHandle& h) { return !h.running(); });
    m_msgs.run([&](MsgPtr msg) {
        auto handle = host.startRoutine(coDelayedMsg(std::move(msg)));
        if (!handle.empty()) m_delays.push_back(handle);
    });
}

void FrameMsgRunner::dispose(Engine::Component& host) {
    for (auto& h : m_delays) host.stopRoutine(h);
    m_delays.clear();
    m_msgs.clear();
}

}  // namespace Corvex
