#include "Engine/Services/RewardsPlatform.h"

#include <map>
#include <mutex>
#include <vector>

#include "Engine/Services/ServiceDispatcher.h"

namespace Engine {

namespace {
std::mutex s_mutex;
std::map<int, RewardsPlatform::EventHandler> s_handlers;
int s_nextId = 1;
int s_viewClosed = 0;
}  // namespace

int RewardsPlatform::subscribe(EventHandler handler) {
    std::lock_guard lock(s_mutex);
    const int id = s_nextId++;
    s_handlers[id] = std::move(handler);
    return id;
}

void RewardsPlatform::unsubscribe(int id) {
    std::lock_guard lock(s_mutex);
    s_handlers.erase(id);
}

void RewardsPlatform::raise(const std::string& eventName) {
    ServiceDispatcher::post([eventName] {
        std::vector<EventHandler> handlers;
        {
            std::lock_guard lock(s_mutex);
            for (const auto& [id, handler] : s_handlers) handlers.push_back(handler);
        }
        for (const auto& handler : handlers)
            if (handler) handler(eventName);
    });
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
    std::lock_guard lock(s_mutex);
    s_handlers.clear();
    s_viewClosed = 0;
}

}  // namespace Engine
