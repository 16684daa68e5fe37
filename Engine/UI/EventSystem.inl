#pragma once
#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

template <class T>
T* EventSystem::findHandler(Object* object) {
    for (Object* o = object; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<T*>(c)) {
                if (CanvasGroup::allowsInteraction(o)) return h;
                break;
            }
        }
    }
    return nullptr;
}

}  // namespace Engine
