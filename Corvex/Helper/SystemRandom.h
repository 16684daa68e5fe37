#pragma once
// One standard-library generator for the whole process, seeded from the local clock at first use.
#include <random>

namespace Corvex {

class SystemRandom {
public:
    static std::mt19937& getRandom();
    // Reseeds the shared generator (tests).
    static void seed(int seed);

    // [min, max); min == max gives min; min > max throws std::out_of_range.
    static int range(int min, int max);
    static int range(int max) { return range(0, max); }
    // Non-negative, below 2^31 - 1.
    static int value();
    // An integer draw over the bounds times 1e6, divided by 1e6: resolution 1e-6, never max itself.
    static float range(float min, float max);
};

}  // namespace Corvex
