#include "Corvex/Helper/SystemRandom.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Engine/Core/Random.h"

namespace Corvex {

namespace {

std::mt19937*& generator() {
    static std::mt19937* g = nullptr;
    return g;
}

// Bound times 1e6, truncated toward zero and held inside the int range (no overflow, NaN gives 0).
int scaledBound(float bound) {
    float scaled = bound * 1e6f;
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483647.0f) return INT_MAX;
    if (scaled <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(scaled);
}

}  // namespace

std::mt19937& SystemRandom::getRandom() {
    auto*& g = generator();
    if (!g) g = new std::mt19937(static_cast<uint32_t>(Engine::Random::nextBits() & 0xFFFFFFFFu) + 1u);
    return *g;
}

void SystemRandom::reset() {
    delete generator();
    generator() = nullptr;
}

void SystemRandom::seed(int seed) { getRandom().seed(static_cast<uint32_t>(seed)); }

int SystemRandom::range(int min, int max) {
    if (min > max) throw std::out_of_range("SystemRandom.range: min is greater than max");
    if (min == max) return min;
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(getRandom()));
}

int SystemRandom::value() {
    std::uniform_int_distribution<int> dist(0, INT_MAX - 1);
    return dist(getRandom());
}

float SystemRandom::range(float min, float max) {
    return static_cast<float>(range(scaledBound(min), scaledBound(max))) / 1e6f;
}

}  // namespace Corvex
