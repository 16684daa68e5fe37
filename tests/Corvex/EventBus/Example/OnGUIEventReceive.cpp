/*
 * Listens for Press between start and onDestroy and logs what each record selected.
 */
#include "tests/Corvex/EventBus/Example/OnGUIEventReceive.h"

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

namespace Corvex::Events::Example {

void OnGUIEventReceive::start() { EventManager::AddListener(StylusEvent::Press, {this, &OnGUIEventReceive::onPress}); }

// Must name the same key and method as start, or the bus would keep a handler to a destroyed
// component.
void OnGUIEventReceive::onDestroy() {
    EventManager::RemoveListener(StylusEvent::Press, {this, &OnGUIEventReceive::onPress});
}

void OnGUIEventReceive::onPress(StylusEventArgs& args) {
    // An empty selection is a normal case and gets its own text.
    Engine::Object* selected = args.Selected.get();
    Engine::Log::info(selected ? selected->name() : std::string("you receive a null reference"));
}

}  // namespace Corvex::Events::Example
