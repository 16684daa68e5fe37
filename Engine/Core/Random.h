#pragma once
// The engine's shared random generator (main thread). Seed it in tests for repeatable runs.
#include <cstdint>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Random {
public:
    static void seed(uint64_t seed);
    // [min, max); max <= min gives min.
    static int range(int min, int maxExclusive);
    // [min, max], both ends included.
    static float range(float min, float maxInclusive);
    // [0, 1] inclusive.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static uint64_t nextBits();
};

}  // namespace Engine
