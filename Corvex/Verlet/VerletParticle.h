#pragma once
// One point of the rope; it starts at rest (its last position is where it is).
#include "Engine/Math/Vector3.h"

namespace Corvex {

class VerletParticle {
public:
    explicit VerletParticle(Engine::Vector3 position) : pos(position), lastPos(position) {}

    Engine::Vector3 pos;
    Engine::Vector3 lastPos;
};

}  // namespace Corvex
