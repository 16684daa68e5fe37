#pragma once
// The list and per-run rules that both message queues share: messages in arrival order, at most `budget` taken
// from the head per run, a warning while the backlog is three budgets or more. A message whose action throws,
// and an empty entry, is logged once and dropped, so it cannot hold up the messages behind it.
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <string>

#include "Corvex/Message/Msg.h"

namespace Corvex {

class MsgQueue {
public:
    // `overWarning` is the backlog text with {0} the remaining count and {1} the budget.
    MsgQueue(bool locked, std::string overWarning);

    void setBudget(int oneTimeProcessCount) { m_budget = oneTimeProcessCount; }
    int budget() const { return m_budget; }

    // Appends at the tail (asserting that a message is given). Takes the lock when the queue is locked;
    // re-entrant, so an action may add to its own queue.
    void add(MsgPtr msg);
    // Read without the lock.
    size_t count() const { return m_count.load(std::memory_order_acquire); }

    // Runs up to the budget of messages from the head. A message with a delay is handed to `deferred`
    // (which waits and runs it) instead of running here; without `deferred` delays are ignored.
    void run(const std::function<void(MsgPtr)>& deferred);
    void clear();

    // Runs one message's action, logging (never throwing) a failure. Delay routines use it too.
    static void runAction(Msg& msg);

private:
    void runLocked(const std::function<void(MsgPtr)>& deferred);

    std::recursive_mutex m_lock;
    std::list<MsgPtr> m_msgs;
    std::atomic<size_t> m_count{0};
    int m_budget = 0;
    unsigned m_clearCount = 0;
    bool m_running = false;
    bool m_locked;
    std::string m_overWarning;
};

}  // namespace Corvex
