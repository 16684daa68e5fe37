/*
 * Compares the object hit by this frame's ray with the one remembered in selected and raises
 * events for the difference, then for button 0.
 */
#include "tests/Corvex/EventBus/Example/EventDispatch.h"

#include "Corvex/EventBus/EventManager.h"
#include "tests/Corvex/EventBus/Example/ExampleEvents.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"

namespace Corvex::Events::Example {

// Reads selected at the moment of the call, so callers must order their changes to it around the
// raise. A buttonID of -1 means no button.
void EventDispatch::raise(int key, int buttonID) {
    EventManagerEx::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(
        static_cast<StylusEvent>(key), Engine::Ref<Engine::Object>(object()), selected, buttonID, std::nullopt));
}

void EventDispatch::update() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::Ray ray = camera->screenPointToRay(Engine::Input::mousePosition());
    auto hit = Engine::Collider::raycast(ray, maxDistance, layerMask);
    Engine::Collider* collider = hit ? Engine::Collider::fromHit(*hit) : nullptr;
    if (collider) {
        Engine::Ref<Engine::Object> target(collider->object());
        if (!selected) {
            selected = target;
            raise(static_cast<int>(StylusEvent::Enter), -1);
        } else if (!(selected == target)) {
            // Exit goes out before selected changes, so it names the object left: moving from A to
            // B gives Exit for A, then Enter for B.
            raise(static_cast<int>(StylusEvent::Exit), -1);
            selected = target;
            raise(static_cast<int>(StylusEvent::Enter), -1);
        }
        // Checked after the selection is settled, so a press in the frame of arrival follows its
        // Enter.
        if (Engine::Input::getMouseButtonDown(0)) raise(static_cast<int>(StylusEvent::Press), 0);
        if (Engine::Input::getMouseButtonUp(0)) raise(static_cast<int>(StylusEvent::Release), 0);
    } else if (selected) {
        raise(static_cast<int>(StylusEvent::Exit), -1);
        selected.reset();
    }
}

}  // namespace Corvex::Events::Example
