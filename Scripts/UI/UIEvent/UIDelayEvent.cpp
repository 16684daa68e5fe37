/*
 * Adds up unscaled frame time in a single state and ends the event when the duration is reached.
 */
#include "Scripts/UI/UIEvent/UIDelayEvent.h"

#include "Engine/Core/Time.h"

namespace {
constexpr int kWait = 0;
}

void UIDelayEvent::initState() {
    addStateCase(kWait, Corvex::StateFunctionCase({}, [this] {
                     m_elapsedTime += Engine::Time::unscaledDeltaTime();
                     if (m_eventTime <= m_elapsedTime) end();
                 }));
}

void UIDelayEvent::run(const std::shared_ptr<Corvex::UIBaseEventArgs>& args) {
    UIEvent::run(args);
    auto delayArgs = std::dynamic_pointer_cast<UIDelayEventArgs>(args);
    m_elapsedTime = 0.0f;
    m_eventTime = delayArgs ? delayArgs->duration : 0.0f;
    // Nothing to wait for, or arguments of another type: the event ends inside run without
    // entering the state.
    if (m_eventTime <= 0.0f) {
        end();
        return;
    }
    setStateCase(kWait);
}
