/*
 * Stores effects in a vector searched by key and starts them either directly or from a queue.
 * update() lets the queue start an entry before it updates the effects, so an effect started from
 * the queue normally gets its first update in the same frame. Disposal in the middle of that pass
 * only sets a flag, and the effects are freed once the pass ends.
 */
#include "Corvex/UI/UIWindowEvent.h"

#include <algorithm>
#include <stdexcept>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UIWindowEvent::addEvent(const std::string& key, std::unique_ptr<UIEvent> uiEvent) {
    Console::check(!key.empty(), "key is null");
    Console::check(uiEvent != nullptr, "uiEvent is null");
    if (!uiEvent) return;
    if (getEvent(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    // Initialized before it is stored, so getEvent() cannot return an effect whose initialize()
    // has not finished.
    uiEvent->initialize();
    m_events.emplace_back(key, std::move(uiEvent));
}

UIEvent* UIWindowEvent::getEvent(const std::string& key) const {
    auto it = std::find_if(m_events.begin(), m_events.end(), [&](const auto& e) { return e.first == key; });
    return it == m_events.end() ? nullptr : it->second.get();
}

void UIWindowEvent::runEvent(const std::string& key, const std::shared_ptr<UIBaseEventArgs>& eventArgs) {
    Console::check(!key.empty(), "key is null");
    UIEvent* event = getEvent(key);
    if (object()->activeInHierarchy() && event) {
        event->run(eventArgs);
        return;
    }
    if (eventArgs && eventArgs->endCallback) eventArgs->endCallback();
}

void UIWindowEvent::enqueueEvent(std::string key, std::shared_ptr<UIBaseEventArgs> args) {
    m_eventQueue.enqueue(std::move(key), std::move(args));
}

bool UIWindowEvent::isEventRunning() const {
    return std::any_of(m_events.begin(), m_events.end(), [](const auto& e) { return e.second->isRunning(); });
}

bool UIWindowEvent::isEventRunning(const std::string& key) const {
    UIEvent* event = getEvent(key);
    return event && event->isRunning();
}

void UIWindowEvent::update() {
    updateEventQueue();
    updateEvent();
}

void UIWindowEvent::updateEventQueue() {
    const auto* head = m_eventQueue.peek();
    // A key with no effect counts as idle, so its entry is still taken out and runEvent() ends it
    // through its callback instead of blocking the queue.
    if (!head || isEventRunning(head->key)) return;
    auto entry = m_eventQueue.dequeue();
    runEvent(entry->key, entry->args);
}

void UIWindowEvent::updateEvent() {
    // An effect's end callback may register effects or close the window; walk by index, and keep the effects
    // alive until the pass is over.
    m_updatingEvents = true;
    for (size_t i = 0; i < m_events.size() && !m_clearAfterUpdate; ++i) m_events[i].second->update();
    m_updatingEvents = false;
    // If the first of three effects disposes the window, the other two get no update and all three
    // are freed here.
    if (m_clearAfterUpdate) {
        m_clearAfterUpdate = false;
        m_events.clear();
    }
}

void UIWindowEvent::Dispose(bool disposing) {
    if (disposing) {
        if (m_updatingEvents) m_clearAfterUpdate = true;
        else m_events.clear();
    }
    DisposableBehaviour::Dispose(disposing);
}

}  // namespace Corvex
