/*
 * Finds a light by searching the objects, keeping no pointer here.
 */
#include "Engine/Render/Light.h"

#include "Engine/Core/Object.h"

namespace Engine {

Light* Light::first() { return Object::findFirstObjectOfType<Light>(); }

}  // namespace Engine
