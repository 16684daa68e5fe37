#include "Corvex/Component/DontDestroyObject.h"

#include "Engine/Core/Object.h"

namespace Corvex {

void DontDestroyObject::awake() { Engine::Object::dontDestroyOnLoad(object()); }

}  // namespace Corvex
