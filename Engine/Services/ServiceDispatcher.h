#pragma once
// Answers of the outside-service stand-ins are delivered on the main thread, one frame after the call,
// the way the phone's services answer. The frame loop drains the queue once per frame.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class ServiceDispatcher {
public:
    // Thread-safe: workers may post answers too.
    static void post(std::function<void()> answer);
    // Runs the answers posted before this call; answers they post wait for the next drain.
    static int drain();
    static int pendingCount();
    static void clear();
};

}  // namespace Engine
