/*
 * Ties a handler's place on the bus to an object's lifetime: destruction and move assignment both
 * go through reset, which acts only while a scope token is held.
 */
#include "Corvex/EventBus/EventSubscription.h"

#include "Corvex/EventBus/EventManager.h"

namespace Corvex::Events {

EventSubscription::EventSubscription(EventSubscription&& o) noexcept { *this = std::move(o); }

EventSubscription& EventSubscription::operator=(EventSubscription&& o) noexcept {
    if (this != &o) {
        // Ends the handler held so far before its key and scope are overwritten.
        reset();
        m_key = o.m_key;
        m_handler = std::move(o.m_handler);
        m_scope = std::move(o.m_scope);
        o.m_handler = {};
    }
    return *this;
}

EventSubscription::~EventSubscription() { reset(); }

void EventSubscription::reset() {
    if (!m_scope) return;
    m_scope.reset();  // a raise holding the old chain skips the handler from here on
    EventManager::unsubscribe(m_key, m_handler);
    m_handler = {};
}

}  // namespace Corvex::Events
