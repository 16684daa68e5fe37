/*
 * Checks the math types and the random generator on known results and on awkward input: NaN,
 * infinity, integer limits, singular matrices and empty ranges. The rotation tests also fix the
 * axis conventions, which other code relies on when it turns directions. Apart from Random, whose
 * sequence is shared and restarted by a seed, the tests work on local values only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Random.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"

using namespace Engine;

namespace {

void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(QuaternionTest, EulerRoundTripsAndRotatesLikeTheEngine) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 350, 5}, {80, 120, 270}, {0, 90, 0}, {300, 10, 170}};
    for (const Vector3 e : cases) {
        const Quaternion q = Quaternion::euler(e);
        // Compares rotations and not angles, because different angle triples can describe the same
        // rotation.
        EXPECT_TRUE(Quaternion::euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
    }
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // Fixes the sign of pitch: a positive turn about x looks down.
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
    expectNear(Quaternion::euler(0, 0, 90).eulerAngles(), {0, 0, 90});
}

// The last check looks along the up axis itself. There the cross product of the two is zero and
// cannot supply a right axis, so that direction needs its own handling.
TEST(QuaternionTest, LookRotationFacesTheDirection) {
    const Vector3 dir = Vector3{1, 2, 3}.normalized();
    const Quaternion q = Quaternion::lookRotation(dir);
    expectNear(q * Vector3::forward(), dir);
    EXPECT_NEAR(Vector3::dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);  // no roll
    // Straight up still gives a valid rotation.
    expectNear(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Matrix4x4Test, TrsInverseUndoesTheTransform) {
    // Uneven scale together with a turn makes the order in which the inverse undoes the parts
    // matter.
    const Matrix4x4 m = Matrix4x4::trs({1, -2, 3}, Quaternion::euler(20, 40, 60), {2, 3, 0.5f});
    const Vector3 p{0.3f, 7.0f, -1.5f};
    expectNear(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p);
    // Zero scale on x flattens that axis, so no inverse exists and the point must come back
    // unchanged.
    const Matrix4x4 singular = Matrix4x4::scale({0, 1, 1});
    expectNear(singular.inverse().multiplyPoint3x4(p), p);  // identity fallback
}

TEST(MathfTest, RoundingAndConversionsAreSafe) {
    struct Case { float in; int out; };
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::roundToInt(c.in), c.out) << c.in;
    // Casting NaN or an out-of-range float to int is undefined in C++, so NaN must give 0 and huge
    // values must stop at the int limits.
    EXPECT_EQ(Mathf::roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::floorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::ceilToInt(-1e20f), std::numeric_limits<int>::min());
    // Takes the short way round: from 350 to 10 is +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::repeat(-1, 360), 359);
    // A range of zero width would otherwise divide by zero.
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(2, 2, 5), 0);
    // The next power would be 2^31, which does not fit in an int, so the result stops at 2^30.
    EXPECT_EQ(Mathf::nextPowerOfTwo(0x7fffffff), 1 << 30);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    // `velocity` is carried from call to call by reference and has to start at zero for a value at
    // rest. 600 steps of 1/60 s make 10 s, long past the 0.3 s smoothing time.
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 600; ++i) {
        value = Mathf::smoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    Vector3 v3, vel;
    for (int i = 0; i < 600; ++i) {
        // Here a top speed of 3 also applies, so covering 5 units takes at least 5/3 s of the 20 s
        // simulated.
        v3 = Vector3::smoothDamp(v3, {0, 5, 0}, vel, 0.2f, 3.0f, 1.0f / 30.0f);
        ASSERT_LE(v3.y, 5.0f);
    }
    expectNear(v3, {0, 5, 0}, 1e-3f);
}

TEST(CurveTest, EvaluatesKeysAndHoldsEnds) {
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    const AnimationCurve lin = AnimationCurve::linear(0, 0, 1, 2);
    EXPECT_NEAR(lin.evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_EQ(lin.evaluate(-1.0f), 0.0f);
    EXPECT_EQ(lin.evaluate(3.0f), 2.0f);
    EXPECT_NEAR(AnimationCurve::easeInOut(0, 0, 1, 1).evaluate(0.5f), 0.5f, 1e-5f);

    Gradient g;
    // Colour and alpha have separate key lists, each entry holding a value and then its time.
    // Halfway, red has risen to 0.5 and alpha has fallen to 0.5.
    g.setKeys({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    const Color mid = g.evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
}

TEST(BoundsTest, RayHitsTheNearFace) {
    // The second argument is the full size: a depth of 2 around z = 5 puts the near face at 4. The
    // first miss passes above the top at y = 1, and the second points away from the box.
    const Bounds b({0, 0, 5}, {2, 2, 2});
    float d = 0;
    ASSERT_TRUE(b.intersectRay(Ray({0, 0, 0}, {0, 0, 1}), d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(b.intersectRay(Ray({0, 3, 0}, {0, 0, 1}), d));
    EXPECT_FALSE(b.intersectRay(Ray({0, 0, 0}, {0, 0, -1}), d));
}

TEST(ColorTest, HtmlTextsRoundTrip) {
    const auto c = Color::fromHtml("#FF8000");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->toHtmlRGB(), "FF8000");
    EXPECT_FALSE(Color::fromHtml("#GG0000").has_value());
    EXPECT_FALSE(Color::fromHtml("123").has_value());
}

TEST(ColorTest, HsvSectorsAndNonFiniteHue) {
    struct Case {
        float h;
        Color expect;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Hue is counted in whole turns and wraps, so -1/3 is the same as 2/3, blue. A hue that is not
    // finite counts as 0, red.
    const Case cases[] = {
        {0.0f, Color(1, 0, 0)},       {1.0f / 3.0f, Color(0, 1, 0)}, {2.0f / 3.0f, Color(0, 0, 1)},
        {1.0f, Color(1, 0, 0)},       {-1.0f / 3.0f, Color(0, 0, 1)}, {nan, Color(1, 0, 0)},
        {inf, Color(1, 0, 0)},        {-inf, Color(1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        Color got = Color::hsvToRgb(c.h, 1.0f, 1.0f);
        EXPECT_NEAR(got.r, c.expect.r, 1e-4f);
        EXPECT_NEAR(got.g, c.expect.g, 1e-4f);
        EXPECT_NEAR(got.b, c.expect.b, 1e-4f);
    }
}

TEST(RandomTest, RangesKeepTheirBoundsAndRepeatWithASeed) {
    Random::seed(42);
    int first[8];
    for (int& v : first) v = Random::range(0, 1000);
    Random::seed(42);
    for (int v : first) EXPECT_EQ(Random::range(0, 1000), v);
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, while the float range may reach it.
        const int r = Random::range(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 3);
        const float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}
