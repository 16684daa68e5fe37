#pragma once
// What the hook needs of a fish hanging on it: the fish actor implements it on its scene component.
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

class HookedFish {
public:
    virtual ~HookedFish() = default;
    virtual Engine::Transform* fishTransform() const = 0;
    // World position of the fish's head bone.
    virtual Engine::Vector3 headPosition() const = 0;
};
