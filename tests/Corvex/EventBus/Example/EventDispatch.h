#pragma once
// Follows the pointer with a ray from the main camera and raises Enter, Exit, Press and Release for the
// object under it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Object;
}

namespace Corvex::Events::Example {

class EventDispatch : public Engine::Component {
public:
    void update() override;

    Engine::Ref<Engine::Object> selected;
    int layerMask = 1;
    float maxDistance = 100;

private:
    void raise(int key, int buttonID);
};

}  // namespace Corvex::Events::Example
