#include "Engine/Services/ServiceDispatcher.h"

#include <exception>
#include <string>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void ServiceDispatcher::post(std::function<void()> answer) {
    if (!answer) return;
    std::lock_guard lock(queue().mutex);
    queue().items.push_back(std::move(answer));
}

int ServiceDispatcher::drain() {
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(queue().mutex);
        items.swap(queue().items);
    }
    for (auto& item : items) {
        try {
            item();
        } catch (const std::exception& e) {
            Log::exception(std::string("service answer threw: ") + e.what());
        }
    }
    return static_cast<int>(items.size());
}

int ServiceDispatcher::pendingCount() {
    std::lock_guard lock(queue().mutex);
    return static_cast<int>(queue().items.size());
}

void ServiceDispatcher::clear() {
    std::lock_guard lock(queue().mutex);
    queue().items.clear();
}

}  // namespace Engine
