/*
 * Pairs up presses of button 0 by time and raises a single event for each pair.
 */
#include "tests/Corvex/EventBus/Example/EventDispatchInOnGUI.h"

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"

namespace Corvex::Events::Example {
namespace {
constexpr double kDoubleClickSeconds = 0.3;
}

void EventDispatchInOnGUI::update() {
    if (!Engine::Input::getMouseButtonDown(0)) return;
    double now = Engine::Time::unscaledTime();
    bool second = m_lastClick >= 0 && now - m_lastClick <= kDoubleClickSeconds;
    // A completed pair clears the stored time, so a third quick click starts a new pair: clicks at
    // 1.0, 1.2 and 1.4 seconds raise once, at 1.2.
    m_lastClick = second ? -1.0 : now;
    if (!second) return;
    // Without a target the event is still raised, with an empty selection.
    Engine::Component* t = target.get();
    EventManagerEx::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(
        StylusEvent::Press, Engine::Ref<Engine::Object>(object()), Engine::Ref<Engine::Object>(t ? t->object() : nullptr),
        -1, std::nullopt));
}

}  // namespace Corvex::Events::Example
