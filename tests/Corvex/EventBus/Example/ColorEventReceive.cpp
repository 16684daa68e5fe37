/*
 * Listens from awake to onDestroy and passes each record's colour to the material of its own
 * object.
 */
#include "tests/Corvex/EventBus/Example/ColorEventReceive.h"

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/MeshRenderer.h"

namespace Corvex::Events::Example {

void ColorEventReceive::awake() { EventManager::AddListener(ColorEvent::ChangeTo, {this, &ColorEventReceive::onChangeTo}); }

// The same object and method pair names the handler added in awake.
void ColorEventReceive::onDestroy() {
    EventManager::RemoveListener(ColorEvent::ChangeTo, {this, &ColorEventReceive::onChangeTo});
}

void ColorEventReceive::onChangeTo(ColorEventArgs& args) {
    // An object without a mesh renderer ignores the event.
    if (auto* mesh = object()->getComponent<Engine::MeshRenderer>()) mesh->material()->setColor(args.Color);
}

}  // namespace Corvex::Events::Example
