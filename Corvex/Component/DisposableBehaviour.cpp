#include "Corvex/Component/DisposableBehaviour.h"

#include "Engine/Core/Object.h"

namespace Corvex {

void DisposableBehaviour::Dispose(bool) {}

void DisposableBehaviour::destroy(DisposableBehaviour* behaviour) {
    if (!behaviour || behaviour->isDestroying()) return;
    behaviour->Dispose(true);
    Engine::Object::destroy(behaviour->object());
}

}  // namespace Corvex
