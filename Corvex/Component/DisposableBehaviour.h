#pragma once
// Base of scene components with an explicit lifetime (scenes, panels, windows, actors, controllers).
// Dispose releases what the component owns; destroy also removes its scene object. A subclass that overrides
// Dispose(bool) adds `using DisposableBehaviour::Dispose;` so that Dispose() stays callable on it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Corvex {

class DisposableBehaviour : public Engine::Component {
public:
    void Dispose() { Dispose(true); }

    // Disposes the behaviour and destroys its scene object; nothing when it is gone or already going.
    static void destroy(DisposableBehaviour* behaviour);
    static void destroy(Engine::Ref<DisposableBehaviour> behaviour) { destroy(behaviour.get()); }

protected:
    // Subclasses release what they own when `disposing` and call the base.
    virtual void Dispose(bool disposing);
};

}  // namespace Corvex
