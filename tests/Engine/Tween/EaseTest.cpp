/*
 * Checks the easing curves as pure functions from progress to a factor, with no tween involved. A
 * table pins known values at three points, a sweep over the enumeration checks limits that the
 * shapes share, and a last test looks at the curves that leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Tween/Ease.h"

using namespace Engine;

namespace {

// One curve with its expected values at progress 0, 0.5 and 1.
struct EaseCase {
    Ease ease;
    float at0, atHalf, at1;
};

}  // namespace

// Middle values follow from the formulas: OutQuart is 1 - 0.5^4 = 0.9375, and InExpo is 2^(10 *
// (0.5 - 1)) = 2^-5 = 0.03125.
TEST(Ease, TableAtStartMiddleAndEnd) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.0f, 0.5f, 1.0f},
        {Ease::OutQuad, 0.0f, 0.75f, 1.0f},
        {Ease::InOutQuad, 0.0f, 0.5f, 1.0f},
        // (t-1)^2 ((s+1)(t-1)+s)+1 at 0.5 with s = 1.70158
        {Ease::OutBack, 0.0f, 1.0876975f, 1.0f},
        {Ease::OutQuart, 0.0f, 0.9375f, 1.0f},
        {Ease::InQuad, 0.0f, 0.25f, 1.0f},
        {Ease::InCubic, 0.0f, 0.125f, 1.0f},
        {Ease::OutCubic, 0.0f, 0.875f, 1.0f},
        {Ease::OutSine, 0.0f, 0.70710677f, 1.0f},
        {Ease::InExpo, 0.0f, 0.03125f, 1.0f},
        {Ease::OutBounce, 0.0f, 0.765625f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Easing::name(c.ease)));
        // The bare InExpo formula gives 2^-10, about 0.001, at the start. That is outside this
        // tolerance, so the start has to be returned as 0.
        EXPECT_NEAR(Easing::evaluate(c.ease, 0.0f), c.at0, 1e-5f);
        EXPECT_NEAR(Easing::evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Easing::evaluate(c.ease, 1.0f), c.at1, 1e-5f);
    }
}

TEST(Ease, EveryShapeStartsAtZeroEndsAtOneAndStaysFinite) {
    // Walks the enumerators by number, so they must stay contiguous, and a shape added after
    // InOutBounce is not covered until this bound moves.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::name(e)));
        EXPECT_NEAR(Easing::evaluate(e, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(Easing::evaluate(e, 1.0f), 1.0f, 1e-3f);
        for (int k = 0; k <= 100; ++k) EXPECT_TRUE(std::isfinite(Easing::evaluate(e, k / 100.0f)));
        // Out of range and NaN progress clamp rather than extrapolate.
        EXPECT_NEAR(Easing::evaluate(e, 2.0f), 1.0f, 1e-3f);
        // NaN counts as no progress, which keeps it from spreading into the animated value.
        EXPECT_NEAR(Easing::evaluate(e, std::nanf("")), 0.0f, 1e-3f);
    }
}

TEST(Ease, BackOvershootsAndElasticRings) {
    float peak = 0.0f;
    // With the default overshoot the curve peaks about 10% beyond the end, so samples 0.01 apart
    // are fine enough for these bounds.
    for (int k = 0; k <= 100; ++k) peak = std::max(peak, Easing::evaluate(Ease::OutBack, k / 100.0f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
    // A larger overshoot goes further.
    EXPECT_GT(Easing::evaluate(Ease::OutBack, 0.6f, 3.0f), Easing::evaluate(Ease::OutBack, 0.6f));
    EXPECT_LT(Easing::evaluate(Ease::InBack, 0.2f), 0.0f);
    bool above = false, below = false;
    // Leaves out both ends, where the value is fixed, and asks that the curve lies on both sides
    // of 1 in between.
    for (int k = 1; k < 100; ++k) {
        float v = Easing::evaluate(Ease::OutElastic, k / 100.0f);
        above |= v > 1.0f;
        below |= v < 1.0f;
    }
    EXPECT_TRUE(above && below);
}
