#include "Corvex/Message/MsgQueue.h"

#include <exception>

#include "Corvex/Debug/Console.h"

namespace Corvex {

MsgQueue::MsgQueue(bool locked, std::string overWarning) : m_locked(locked), m_overWarning(std::move(overWarning)) {}

void MsgQueue::add(MsgPtr msg) {
    Console::check(msg != nullptr, "msg is null");
    if (m_locked) {
        std::lock_guard lock(m_lock);
        m_msgs.push_back(std::move(msg));
        m_count.store(m_msgs.size(), std::memory_order_release);
    } else {
        m_msgs.push_back(std::move(msg));
        m_count.store(m_msgs.size(), std::memory_order_release);
    }
}

void MsgQueue::runAction(Msg& msg) {
    try {
        msg.action();
    } catch (const std::exception& e) {
        Console::exception(e);
    } catch (...) {
        Console::exception(std::current_exception());
    }
}

void MsgQueue::run(const std::function<void(MsgPtr)>& deferred) {
    if (count() == 0) return;
    if (m_locked) {
        std::lock_guard lock(m_lock);
        runLocked(deferred);
    } else {
        runLocked(deferred);
    }
}

void MsgQueue::runLocked(const std::function<void(MsgPtr)>& deferred) {
    // An action that runs the queue again would pull the head from under this run.
    if (m_running) return;
    m_running = true;
    for (int i = 0; i < m_budget && !m_msgs.empty(); ++i) {
        MsgPtr msg = m_msgs.front();
        unsigned clears = m_clearCount;
        if (!msg) {
            Console::error("Dropped an empty message from the queue");
        } else if (msg->delay > 0 && deferred) {
            deferred(msg);
        } else {
            runAction(*msg);
        }
        // Removed only after its action returned; a clear during the action has already removed it.
        if (clears == m_clearCount && !m_msgs.empty()) m_msgs.pop_front();
        m_count.store(m_msgs.size(), std::memory_order_release);
    }
    m_running = false;
    if (m_budget >= 0 && m_msgs.size() >= static_cast<size_t>(m_budget) * 3)
        Console::warning(m_overWarning, m_msgs.size(), m_budget);
}

void MsgQueue::clear() {
    if (m_locked) {
        std::lock_guard lock(m_lock);
        m_msgs.clear();
        ++m_clearCount;
    } else {
        m_msgs.clear();
        ++m_clearCount;
    }
    m_count.store(0, std::memory_order_release);
}

}  // namespace Corvex
