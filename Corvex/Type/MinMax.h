#pragma once
// A float range used by settings assets; value draws inside it from the engine's shared generator.
namespace Corvex {

struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float min_, float max_) : min(min_), max(max_) {}

    // Uniform in [min, max], both ends included.
    float value() const;
};

}  // namespace Corvex
