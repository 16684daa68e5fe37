#include "Engine/Services/RewardsPlatform.h"

#include <mutex>

#include "Engine/Core/Signal.h"
#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

namespace {
std::mutex s_mutex;  // the closed-view count; the platform may report it from its own thread
// Main thread only: raising posts to it from wherever the platform calls.
Signal<const std::string&>& handlers() {
    static Signal<const std::string&> s;
    return s;
}
int s_viewClosed = 0;
}  // namespace

int RewardsPlatform::subscribe(EventHandler handler) { return handlers().addListener(std::move(handler)); }

void RewardsPlatform::unsubscribe(int id) { handlers().removeListener(id); }

void RewardsPlatform::raise(const std::string& eventName) {
    ServiceDispatcher::post([eventName] { handlers().invoke(eventName); });
}

void RewardsPlatform::closeView() {
    std::lock_guard lock(s_mutex);
    ++s_viewClosed;
}

int RewardsPlatform::viewClosedCount() {
    std::lock_guard lock(s_mutex);
    return s_viewClosed;
}

void RewardsPlatform::reset() {
    handlers().removeAllListeners();
    std::lock_guard lock(s_mutex);
    s_viewClosed = 0;
}

}  // namespace Engine
