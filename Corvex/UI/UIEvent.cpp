/*
 * Tracks one run of an effect: run stores the sender and end callback, update drives the state
 * function while running, and end returns to idle.
 */
#include "Corvex/UI/UIEvent.h"

#include <utility>

namespace Corvex {

void UIEvent::run(const std::shared_ptr<UIBaseEventArgs>& args) {
    m_isRunning = true;
    m_sender = args ? args->sender : Engine::Ref<Engine::Object>();
    m_endCallback = args ? args->endCallback : nullptr;
}

void UIEvent::update() {
    if (m_isRunning) m_state->update();
}

void UIEvent::addStateCase(int type, StateFunctionCase stateFunctionCase) {
    m_state->addCase(type, std::move(stateFunctionCase));
}

void UIEvent::setStateCase(int type, const StateArgs& args) { m_state->setCase(type, args); }

void UIEvent::end() {
    m_isRunning = false;
    // Emptied before the call, so a run started inside the callback keeps its own end callback.
    if (auto callback = std::exchange(m_endCallback, nullptr)) callback();
}

}  // namespace Corvex
