/*
 * Keeps each key's handlers as a shared, read-only vector and replaces it with a changed copy on
 * each add or remove, so a raise can walk its own snapshot while handlers come and go. Entries sit
 * in a vector in first-use order, with a hash map from key to position that must match it.
 * Argument objects circulate: one is lent out, taken back into local ownership when raised, and
 * put in the pool of its class once the chain has run. Typed subscriptions wrap their callback in
 * checks made at each call.
 */
#include "Corvex/EventBus/EventManager.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Corvex/Debug/FormatArg.h"
#include "Engine/Core/Log.h"

namespace Corvex::Events {
namespace {

std::atomic<EventManager*> g_instance{nullptr};
std::mutex g_staticSyncRoot;
std::atomic<bool> g_interrupt{false};

}  // namespace

// Sets the key that CallEvent looks up and returns the object itself, so filling and raising can
// be chained.
BaseEventArgs* BaseEventArgs::Config(EventKey type, Engine::Ref<Engine::Object> from) {
    eventType = type;
    sender = from;
    return this;
}

void BaseEventArgs::Dispose() { sender.reset(); }

void EventHandler::wrongArgs(const char* expected) {
    Console::error("Event handler expects other arguments: {0}", expected);
}

EventManager::EventManager() { Reset(); }

EventManager& EventManager::instance() {
    // Pairs with the release store below: a thread that sees the pointer also sees the finished
    // object behind it.
    EventManager* p = g_instance.load(std::memory_order_acquire);
    if (p) return *p;
    std::lock_guard lock(g_staticSyncRoot);
    // Another thread may have built the bus between the first load and the lock. The mutex already
    // orders this read, so relaxed is enough.
    p = g_instance.load(std::memory_order_relaxed);
    if (!p) {
        // Lives to the end of the process, like the handlers that point into the game.
        p = new EventManager();
        p->m_capacity = 60;
        g_instance.store(p, std::memory_order_release);
    }
    return *p;
}

// Clearing m_carried lets a key take another record class afterwards. Lent objects stay, so one
// allocated before the reset can still be raised, and a raise in progress finishes on the chain it
// holds.
void EventManager::Reset() {
    m_carried.clear();
    m_listeners.clear();
    m_index.clear();
    m_recycled.clear();
}

// An unknown key gets an entry with an empty chain, so the pointer is never null. The reference
// points into m_listeners and is good only until an entry is added or erased.
EventManager::ChainPtr& EventManager::GetEventList(const EventKey& key) {
    auto it = m_index.find(key);
    if (it != m_index.end()) return m_listeners[it->second].chain;
    // The size before the push is the new entry's position: with three entries present, the fourth
    // gets index 3.
    m_index.emplace(key, m_listeners.size());
    m_listeners.push_back({key, std::make_shared<const Chain>()});
    return m_listeners.back().chain;
}

void EventManager::AddListener(EventKey key, EventHandler handler) {
    auto& bus = instance();
    ChainPtr& chain = bus.GetEventList(key);
    if (!handler) {
        Engine::Log::warning("Action is null");
        return;
    }
    if (std::find(chain->begin(), chain->end(), handler) != chain->end()) {
        Engine::Log::warning(format("Same action exist：{0}.{1}", key.typeName(), key.memberName()));
        return;
    }
    // A raise in progress keeps the chain it started with.
    auto next = std::make_shared<Chain>(*chain);
    next->push_back(std::move(handler));
    chain = std::move(next);
}

void EventManager::RemoveListener(EventKey key, EventHandler handler) {
    if (!handler) {
        Engine::Log::warning("Action is null");
        return;
    }
    auto& bus = instance();
    ChainPtr& chain = bus.GetEventList(key);
    auto it = std::find(chain->begin(), chain->end(), handler);
    if (it == chain->end()) return;
    auto next = std::make_shared<Chain>(*chain);
    // The position is carried over as an offset, because an iterator into the old vector cannot be
    // used on the copy.
    next->erase(next->begin() + (it - chain->begin()));
    chain = std::move(next);
}

void EventManager::RemoveListener(EventHandler handler) {
    if (!handler) {
        Engine::Log::warning("Action is null");
        return;
    }
    auto& bus = instance();
    for (auto& entry : bus.m_listeners) {
        if (std::find(entry.chain->begin(), entry.chain->end(), handler) != entry.chain->end()) {
            // The key already has an entry, so this call adds none to the vector being looped
            // over. Returning at once also matters because the handler has been moved from.
            RemoveListener(entry.key, std::move(handler));
            return;
        }
    }
    Engine::Log::warning("A satisfied index does not exist. ！");
}

// Drops the key's whole chain. The record class noted in m_carried stays, so later typed
// subscriptions must still match it.
void EventManager::RemoveListener(EventKey key) {
    auto& bus = instance();
    auto it = bus.m_index.find(key);
    if (it == bus.m_index.end()) return;
    bus.m_listeners.erase(bus.m_listeners.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Entries behind the erased one have moved down: with A, B, C at 0, 1, 2, removing B puts C at
    // 1, and its old index would point past the end.
    bus.m_index.clear();
    for (size_t i = 0; i < bus.m_listeners.size(); ++i) bus.m_index.emplace(bus.m_listeners[i].key, i);
}

EventSubscription EventManager::subscribeAs(EventKey key, std::type_index args, std::string_view argsName,
                                           std::shared_ptr<const bool> ownerAlive, Engine::Ref<Engine::Referable> owner,
                                           Call call) {
    if (key.empty() || !call) {
        Engine::Log::warning("Action is null");
        return {};
    }
    auto& bus = instance();
    // A handler of the base class reads nothing of the record but its key and sender: any record will do.
    const bool anyRecord = args == typeid(BaseEventArgs);
    // The first typed subscription fixes the key's record class. One for BaseEventArgs neither
    // fixes it nor is tested against it.
    auto carried = bus.m_carried.find(key);
    if (!anyRecord && carried == bus.m_carried.end()) {
        bus.m_carried.emplace(key, Carried{args, argsName});
    } else if (!anyRecord && carried->second.type != args) {
        Console::error("Event {0}.{1} carries {2}; a handler for {3} is refused", std::string(key.typeName()),
                       std::string(key.memberName()), std::string(carried->second.name), std::string(argsName));
        return {};
    }
    auto scope = std::make_unique<Engine::LifeToken>();
    // Kept apart from the reference, so that a subscription made without an owner is not taken for
    // one whose owner is gone.
    const bool hasOwner = !owner.empty();
    // A tag of its own per subscription, so removing one never takes another.
    static const char s_owner = 0;
    // Reset leaves this counter running, so a subscription from before a reset does not match a
    // handler added after it.
    const int tag = static_cast<int>(++bus.m_nextSubscription);
    EventHandler handler = EventHandler::bind(
        &s_owner, tag,
        [scope = scope->watch(), ownerAlive = std::move(ownerAlive), owner, hasOwner, args, argsName, key,
         anyRecord, call = std::move(call)](BaseEventArgs& a) {
            // Tested at call time, since an earlier handler in the same raise may have ended the
            // subscription or its owner.
            if (!*scope || (ownerAlive && !*ownerAlive) || (hasOwner && !owner.get())) return;
            // The class must match exactly, derived ones being refused too; the static_cast in the
            // wrapped call relies on this.
            if (!anyRecord && typeid(a) != args) {
                Console::error("Event {0}.{1} raised with another record than {2}; handler skipped",
                               std::string(key.typeName()), std::string(key.memberName()), std::string(argsName));
                return;
            }
            call(a);
        });
    // The bus gets a copy and the subscription keeps an equal handler, which is what finds it
    // again on removal.
    AddListener(key, handler);
    return EventSubscription(key, std::move(handler), std::move(scope));
}

EventSubscription EventManager::refuseNullOwner(EventKey key) {
    Console::error("Event {0}.{1}: a subscription without its owner is refused", std::string(key.typeName()),
                   std::string(key.memberName()));
    return {};
}

void EventManager::unsubscribe(const EventKey& key, const EventHandler& handler) {
    auto& bus = instance();
    // Looked up here first because RemoveListener goes through GetEventList, which would create an
    // entry for a key that is gone.
    auto it = bus.m_index.find(key);
    if (it == bus.m_index.end()) return;  // the bus was cleared meanwhile
    RemoveListener(key, handler);
}

void EventManager::RemoveAllListener() { instance().Reset(); }

bool EventManager::interrupt() { return g_interrupt.load(std::memory_order_relaxed); }
void EventManager::setInterrupt(bool value) { g_interrupt.store(value); }

size_t EventManager::listenerCount(EventKey key) {
    auto& bus = instance();
    auto it = bus.m_index.find(key);
    return it == bus.m_index.end() ? 0 : bus.m_listeners[it->second].chain->size();
}

void EventManager::CallEvent(BaseEventArgs& args) {
    // Copying the pointer keeps the vector alive. A reference would dangle once a handler adds a
    // new key and the entries are reallocated.
    ChainPtr chain = GetEventList(args.eventType);  // the chain as it is when the raise begins
    for (const auto& handler : *chain) handler(args);
}

void EventManager::Invoke(BaseEventArgs* args) {
    if (!args) return;
    auto& bus = instance();
    // Ownership leaves m_lent before any handler runs, so handlers may allocate and raise other
    // objects meanwhile.
    std::unique_ptr<BaseEventArgs> owned = bus.takeBack(args);
    if (interrupt()) return;  // not kept: an object the bus handed out is freed here
    if (!owned) {
        // Raised a second time from the pool, or an object its caller owns.
        bool pooled = false;
        auto qit = bus.m_recycled.find(typeid(*args));
        if (qit != bus.m_recycled.end())
            for (auto& kept : qit->second) pooled = pooled || kept.get() == args;
        bus.CallEvent(*args);
        if (pooled) args->Dispose();  // already kept once: cleared, not kept twice
        return;
    }
    bus.CallEvent(*owned);
    // Pooled only after the chain has run, so an Allocate inside a handler cannot hand out the
    // object still being read.
    bus.Recycle(std::move(owned));
}

// The caller gives the object up for good: it joins the pool after the raise, or is freed when
// raising is interrupted.
void EventManager::Invoke(std::unique_ptr<BaseEventArgs> args) {
    if (!args) return;
    auto& bus = instance();
    if (interrupt()) return;
    bus.CallEvent(*args);
    bus.Recycle(std::move(args));
}

// Objects go in uncleared; takeRecycled clears them on the way out. With 60 kept, the next one is
// freed instead.
void EventManager::Recycle(std::unique_ptr<BaseEventArgs> args) {
    auto& queue = m_recycled[typeid(*args)];
    if (queue.size() >= static_cast<size_t>(m_capacity)) {
        args->Dispose();
        return;  // freed
    }
    queue.push_back(std::move(args));
}

BaseEventArgs* EventManager::takeRecycled(std::type_index type) {
    auto it = m_recycled.find(type);
    // Only a full pool gives its oldest object back; below that, allocations make new objects.
    if (it == m_recycled.end() || it->second.size() != static_cast<size_t>(m_capacity)) return nullptr;
    // Taking one from a full pool of 60 leaves 59, so the next Allocate makes a new object unless
    // a raise has filled the pool again.
    std::unique_ptr<BaseEventArgs> obj = std::move(it->second.front());
    it->second.erase(it->second.begin());
    obj->Dispose();
    BaseEventArgs* p = obj.get();
    lend(std::move(obj));
    return p;
}

void EventManager::lend(std::unique_ptr<BaseEventArgs> args) {
    m_lent.push_back(std::move(args));
}

std::unique_ptr<BaseEventArgs> EventManager::takeBack(BaseEventArgs* args) {
    // Few are out at once, and the one raised is mostly the last handed out.
    auto it = std::find_if(m_lent.rbegin(), m_lent.rend(), [args](const auto& p) { return p.get() == args; });
    if (it == m_lent.rend()) return nullptr;
    auto owned = std::move(*it);
    // A reverse iterator's base is one place further on: for b in {a, b, c}, it.base() is c and
    // std::next(it).base() is b.
    m_lent.erase(std::next(it).base());
    return owned;
}

size_t EventManager::recycledCountOf(std::type_index type) const {
    auto it = m_recycled.find(type);
    return it == m_recycled.end() ? 0 : it->second.size();
}

}  // namespace Corvex::Events
