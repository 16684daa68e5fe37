#pragma once
// One standard-library generator for the whole process. It is seeded at first use from the engine's shared
// random generator (itself seeded from the clock in a real run), so a run whose engine seed is set repeats its
// draws: reward counts, patrol points, fake ranks.
#include <random>

namespace Corvex {

class SystemRandom {
public:
    static std::mt19937& getRandom();
    // Reseeds the shared generator (tests).
    static void seed(int seed);
    // Drops the generator; the next draw seeds a new one from the engine's generator (process reset).
    static void reset();

    // [min, max); min == max gives min; min > max throws std::out_of_range.
    static int range(int min, int max);
    static int range(int max) { return range(0, max); }
    // Non-negative, below 2^31 - 1.
    static int value();
    // An integer draw over the bounds times 1e6, divided by 1e6: resolution 1e-6, never max itself.
    static float range(float min, float max);
};

}  // namespace Corvex
