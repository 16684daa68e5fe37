#include "Engine/UI/GraphicRaycaster.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine {

// Climbs through every canvas above, so a nested canvas can rely on an outer one's raycaster. A
// raycaster on an object without a canvas is passed over.
bool GraphicRaycaster::raycastsFor(const Canvas* canvas) {
    for (const Object* o = canvas ? canvas->object() : nullptr; o; o = o->parent()) {
        if (!o->getComponent<Canvas>()) continue;
        for (int i = 0; i < o->componentCount(); ++i)
            if (auto* r = dynamic_cast<GraphicRaycaster*>(o->componentAt(i)); r && r->isActiveAndEnabled()) return true;
    }
    return false;
}

void GraphicRaycaster::onEnable() { EventSystem::install(); }

}  // namespace Engine
