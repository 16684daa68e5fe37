#pragma once
// The process-wide event bus. Keys are enumeration values, each with one chain of handlers that runs in the
// order the handlers were added, at once, on the raiser's thread. Argument objects come from a per-class
// pool (`Allocate`), are filled with their key and payload and raised with `EventManagerEx::Invoke`; the
// bus then keeps them for reuse, at most 60 per class. Main thread only, apart from creating the bus.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Corvex/EventBus/EventHandler.h"
#include "Corvex/EventBus/EventSubscription.h"
#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Ref.h"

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

    // A handler that receives the record class a key carries, as that class, for as long as the returned
    // subscription lives. A key carries one record class: a subscription asking another class than an earlier
    // one for the same key is refused (logged, inactive), and a record of another class raised under the key
    // is logged and not handed to the handler. A handler of BaseEventArgs itself takes any record. With an owner (a life token, or a scene component or object)
    // the handler is also skipped once the owner is gone, even in the middle of a raise.
    template <class TArgs, class Fn>
        requires std::is_base_of_v<BaseEventArgs, TArgs> && std::is_invocable_v<Fn&, const TArgs&>
    [[nodiscard]] static EventSubscription subscribe(EventKey key, Fn handler) {
        return subscribeAs(key, typeid(TArgs), Engine::shortTypeName<TArgs>(), nullptr, {}, typed<TArgs>(std::move(handler)));
    }
    template <class TArgs, class Fn>
        requires std::is_base_of_v<BaseEventArgs, TArgs> && std::is_invocable_v<Fn&, const TArgs&>
    [[nodiscard]] static EventSubscription subscribe(EventKey key, const Engine::LifeToken& owner, Fn handler) {
        return subscribeAs(key, typeid(TArgs), Engine::shortTypeName<TArgs>(), owner.watch(), {},
                           typed<TArgs>(std::move(handler)));
    }
    template <class TArgs, class Fn>
        requires std::is_base_of_v<BaseEventArgs, TArgs> && std::is_invocable_v<Fn&, const TArgs&>
    [[nodiscard]] static EventSubscription subscribe(EventKey key, Engine::Referable* owner, Fn handler) {
        if (!owner) return refuseNullOwner(key);
        return subscribeAs(key, typeid(TArgs), Engine::shortTypeName<TArgs>(), nullptr, Engine::Ref<Engine::Referable>(owner),
                           typed<TArgs>(std::move(handler)));
    }

    // The same for a method of a scene component or object, which is also its owner; the record class is the
    // one the method takes.
    template <class T, class A>
        requires std::is_base_of_v<Engine::Referable, T> && std::is_base_of_v<BaseEventArgs, A>
    [[nodiscard]] static EventSubscription subscribe(EventKey key, T* owner, void (T::*method)(A&)) {
        if (!owner || !method) return refuseNullOwner(key);
        using Args = std::remove_const_t<A>;
        return subscribeAs(key, typeid(Args), Engine::shortTypeName<Args>(), nullptr, Engine::Ref<Engine::Referable>(owner),
                           [owner, method](BaseEventArgs& a) { (owner->*method)(static_cast<Args&>(a)); });
    }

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
    friend class EventSubscription;
    using Call = std::function<void(BaseEventArgs&)>;

    // Only called after the record's class was checked to be exactly TArgs.
    template <class TArgs, class Fn>
    static Call typed(Fn handler) {
        return [fn = std::move(handler)](BaseEventArgs& a) mutable { fn(static_cast<const TArgs&>(a)); };
    }
    static EventSubscription subscribeAs(EventKey key, std::type_index args, std::string_view argsName,
                                         std::shared_ptr<const bool> ownerAlive, Engine::Ref<Engine::Referable> owner,
                                         Call call);
    static EventSubscription refuseNullOwner(EventKey key);
    static void unsubscribe(const EventKey& key, const EventHandler& handler);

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
    // The record class each key's typed subscriptions expect, fixed by the first one.
    struct Carried {
        std::type_index type;
        std::string_view name;
    };
    std::unordered_map<EventKey, Carried, EventKeyHash> m_carried;
    unsigned m_nextSubscription = 0;
    int m_capacity = 60;
};

// The call the game raises events with.
class EventManagerEx {
public:
    static void Invoke(BaseEventArgs* args) { EventManager::Invoke(args); }
    static void Invoke(std::unique_ptr<BaseEventArgs> args) { EventManager::Invoke(std::move(args)); }
};

}  // namespace Corvex::Events
