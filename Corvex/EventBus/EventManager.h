#pragma once
// The process-wide event bus. Keys are enumeration values, each with one chain of handlers that runs in the
// order the handlers were added, at once, on the raiser's thread. Argument objects come from a per-class
// pool (`Allocate`), are filled with their key and payload and raised with `EventManagerEx::Invoke`; the
// bus then keeps them for reuse, at most 60 per class. Main thread only, apart from creating the bus.
#include <atomic>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Corvex/EventBus/EventHandler.h"

namespace Corvex::Events {

class EventManager {
public:
    static EventManager& instance();

    static void AddListener(EventKey key, EventHandler handler);
    static void RemoveListener(EventKey key, EventHandler handler);
    // From the first key (in the order keys were first used) whose chain holds the handler; that key only.
    static void RemoveListener(EventHandler handler);
    static void RemoveListener(EventKey key);
    // Drops every handler and every kept argument object.
    static void RemoveAllListener();

    // An argument object of class T: the oldest kept one, cleared, when the class has a full pool, else a
    // new one. The bus owns it; hand it to Invoke.
    template <class T>
        requires std::is_base_of_v<BaseEventArgs, T>
    static T* Allocate() {
        auto& bus = instance();
        if (auto* reused = bus.takeRecycled(typeid(T))) return static_cast<T*>(reused);
        auto made = std::make_unique<T>();
        T* p = made.get();
        bus.lend(std::move(made));
        return p;
    }

    // Runs the chain of args->eventType, then keeps the object for reuse. An object the bus did not hand out
    // is run but stays its owner's.
    static void Invoke(BaseEventArgs* args);
    static void Invoke(std::unique_ptr<BaseEventArgs> args);

    // While true, raising does nothing.
    static bool interrupt();
    static void setInterrupt(bool value);

    // Handlers under a key (tests, diagnostics).
    static size_t listenerCount(EventKey key);
    // Argument objects of class T kept for reuse.
    template <class T>
    static size_t recycledCount() {
        return instance().recycledCountOf(typeid(T));
    }

    int capacity() const { return m_capacity; }

private:
    using Chain = std::vector<EventHandler>;
    using ChainPtr = std::shared_ptr<const Chain>;

    EventManager();
    void Reset();
    ChainPtr& GetEventList(const EventKey& key);
    void CallEvent(BaseEventArgs& args);
    void Recycle(std::unique_ptr<BaseEventArgs> args);
    BaseEventArgs* takeRecycled(std::type_index type);
    void lend(std::unique_ptr<BaseEventArgs> args);
    std::unique_ptr<BaseEventArgs> takeBack(BaseEventArgs* args);
    size_t recycledCountOf(std::type_index type) const;

    struct Entry {
        EventKey key;
        ChainPtr chain;
    };
    std::vector<Entry> m_listeners;  // in the order keys were first used
    std::unordered_map<EventKey, size_t, EventKeyHash> m_index;
    // Kept objects per class, oldest first. Plain lists: a full pool turns over on every raise, and a list
    // of a few dozen pointers turns over without the allocations a deque's blocks or a map's nodes cost.
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<BaseEventArgs>>> m_recycled;
    std::vector<std::unique_ptr<BaseEventArgs>> m_lent;  // handed out, not raised yet
    int m_capacity = 60;
};

// The call the game raises events with.
class EventManagerEx {
public:
    static void Invoke(BaseEventArgs* args) { EventManager::Invoke(args); }
    static void Invoke(std::unique_ptr<BaseEventArgs> args) { EventManager::Invoke(std::move(args)); }
};

}  // namespace Corvex::Events
