/*
 * Pairs an origin with a direction normalised on construction, so getPoint's argument is a true
 * distance along it.
 */
#pragma once
#include "Engine/Math/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
