#pragma once
// A small piece of work for later: the queue runs `action` when the message's turn comes, or `delay`
// seconds of game time after it.
#include <memory>

namespace Corvex {

class Msg {
public:
    explicit Msg(int priority = 0, float delay = 0.0f) : priority(priority), delay(delay) {}
    virtual ~Msg() = default;

    virtual void action() {}

    int priority;  // the message's own; the queues neither order nor filter by it
    float delay;   // > 0: wait this long in game time after its turn
};

using MsgPtr = std::shared_ptr<Msg>;

}  // namespace Corvex
