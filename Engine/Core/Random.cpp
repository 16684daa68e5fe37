/*
 * Draws numbers, ranges and points from one generator that is created on first use and seeded from
 * the clock. All draws advance the same state, so a repeatable run needs the same seed and the
 * same sequence of calls.
 */
#include "Engine/Core/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {

namespace {

// xoshiro256** seeded through splitmix64: fast and repeatable on every platform.
struct Generator {
    uint64_t s[4];

    explicit Generator(uint64_t seed) { reseed(seed); }

    void reseed(uint64_t seed) {
        // The four words come from four different inputs to a one-to-one mix, so at most one can
        // be zero; an all-zero state would make next() return zero forever.
        for (uint64_t& word : s) {
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            word = z ^ (z >> 31);
        }
    }

    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t next() {
        const uint64_t result = rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Generator& generator() {
    static Generator g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

}  // namespace

void Random::seed(uint64_t seed) { generator().reseed(seed); }

uint64_t Random::nextBits() { return generator().next(); }

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the difference can overflow int. For a span of 10 the limit ends
    // in 610 and the top six values are redrawn, leaving each remainder equally likely.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
    // Rejection keeps the pick uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = generator().next();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1.
    return static_cast<float>(generator().next() >> 40) / 16777215.0f;
}

float Random::range(float min, float maxInclusive) {
    if (!std::isfinite(min) || !std::isfinite(maxInclusive)) return std::isfinite(min) ? min : 0.0f;
    return min + (maxInclusive - min) * value();
}

// Draws from the enclosing square until a point falls inside, about 79% of tries. Braces fix the
// order in which x and y are drawn.
Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        // Very short vectors are redrawn, since normalizing one near zero gives no reliable
        // direction.
        if (p.sqrMagnitude() > 1e-6f) return p.normalized();
    }
}

}  // namespace Engine
