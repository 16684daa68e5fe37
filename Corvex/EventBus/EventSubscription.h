#pragma once
// One handler on the bus for as long as this object lives (or until reset). It also ends the handler at once
// when it goes during a raise that has not reached it yet. Made by `EventManager::subscribe`; move-only.
#include <memory>

#include "Corvex/EventBus/EventHandler.h"
#include "Corvex/EventBus/EventKey.h"
#include "Engine/Core/LifeToken.h"

namespace Corvex::Events {

class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&& o) noexcept;
    EventSubscription& operator=(EventSubscription&& o) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription();

    // Takes the handler off the bus; nothing is called from then on.
    void reset();
    bool active() const { return static_cast<bool>(m_scope); }
    explicit operator bool() const { return active(); }
    const EventKey& key() const { return m_key; }

private:
    friend class EventManager;
    EventSubscription(EventKey key, EventHandler handler, std::unique_ptr<Engine::LifeToken> scope)
        : m_key(key), m_handler(std::move(handler)), m_scope(std::move(scope)) {}

    EventKey m_key;
    EventHandler m_handler;
    // Held by pointer so that a move keeps the token the handler watches.
    std::unique_ptr<Engine::LifeToken> m_scope;
};

}  // namespace Corvex::Events
