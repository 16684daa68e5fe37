#include <gtest/gtest.h>

#include <cmath>

#include "Corvex/Helper/HelperTrajectory.h"
#include "Corvex/Helper/MathHelper.h"
#include "Corvex/Type/Int2.h"
#include "Corvex/Type/MinMax.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Random.h"

namespace {

using Corvex::HelperTrajectory;
using Corvex::MathHelper;
using Engine::Vector2;
using Engine::Vector3;

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(MathHelper, TolerancesAndSphereBoundary) {
    EXPECT_TRUE(MathHelper::isEqual(1.0f, 1.000001f));
    EXPECT_FALSE(MathHelper::isEqual(1.0f, 1.0000021f));
    EXPECT_TRUE(MathHelper::isZero(-1e-6f));
    EXPECT_FALSE(MathHelper::isZero(2e-6f));
    EXPECT_TRUE(MathHelper::isIn({3, 4, 0}, {0, 0, 0}, 5));
    EXPECT_FALSE(MathHelper::isIn({3, 4, 0.1f}, {0, 0, 0}, 5));
    EXPECT_FLOAT_EQ(MathHelper::VectorSqrMagnitude({1, 100, 2}, {4, -5, 6}), 25.0f);
    EXPECT_FLOAT_EQ(MathHelper::absSub({1, 2}, {-2, 6}), 7.0f);
}

TEST(MathHelper, LineIntersectionInTheGroundPlane) {
    float dist = -1;
    Vector3 point{9, 9, 9};
    // Crossing in the middle: the point takes a's height too.
    EXPECT_TRUE(MathHelper::LineIntersection({0, 2, 0}, {4, 2, 0}, {2, 0, -1}, {2, 0, 1}, dist, point));
    EXPECT_FLOAT_EQ(dist, 2.0f);
    EXPECT_EQ(point, Vector3(2, 2, 0));
    // Parallel: true, distance 0 and the point unchanged.
    point = {9, 9, 9};
    EXPECT_TRUE(MathHelper::LineIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, dist, point));
    EXPECT_EQ(dist, 0.0f);
    EXPECT_EQ(point, Vector3(9, 9, 9));
    // Touching at an end point does not count.
    EXPECT_FALSE(MathHelper::LineIntersection({0, 0, 0}, {2, 0, 0}, {2, 0, -1}, {2, 0, 1}, dist, point));
    EXPECT_EQ(dist, 0.0f);
}

TEST(MathHelper, BezierClampsAndRotationTakesTheSignedAngle) {
    Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0};
    EXPECT_EQ(MathHelper::bezierCurve(-1, p0, p1, p2), p0);
    EXPECT_EQ(MathHelper::bezierCurve(2, p0, p1, p2), p2);
    EXPECT_EQ(MathHelper::bezierCurve(0.5f, p0, p1, p2), Vector3(1, 1, 0));
    EXPECT_EQ(MathHelper::getTargetRotation({0, -1}), Engine::Quaternion::angleAxis(-90, Vector3::forward()));
    EXPECT_EQ(MathHelper::getTargetRotation({0, 0}), Engine::Quaternion::identity());
    Vector2 d = MathHelper::degreeToVector2(90);
    EXPECT_NEAR(d.x, 0, 1e-6);
    EXPECT_NEAR(d.y, 1, 1e-6);
}

TEST(Int2MinMax, WrapAndDrawInside) {
    Corvex::Int2 big(2147483647, 2);
    EXPECT_EQ(big.sum(), -2147483647);
    EXPECT_EQ(big.multi(), -2);
    EXPECT_EQ(Corvex::Int2(3, 5).sub(), -2);
    Engine::Random::seed(7);
    Corvex::MinMax range(1.5f, 2.5f);
    for (int i = 0; i < 200; ++i) {
        float v = range.value();
        EXPECT_GE(v, 1.5f);
        EXPECT_LE(v, 2.5f);
    }
}

class TrajectoryTest : public ::testing::Test {
protected:
    void SetUp() override { HelperTrajectory::setGravitySource([] { return Vector3(0, -10, 0); }); }
    void TearDown() override { HelperTrajectory::setGravitySource(nullptr); }
};

TEST_F(TrajectoryTest, PathSamplesTheArcAndReplacesTheKeptList) {
    auto path = HelperTrajectory::GetTrajectoryPath({1, 10, 0}, {0, 0, 0}, 2, 2.0f);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], Vector3(0, 0, 0));
    EXPECT_EQ(path[1], Vector3(2, 0, 0));  // 10 * 2 - 10 * 4 / 2
    EXPECT_EQ(HelperTrajectory::pathPointsList().size(), 2u);
    EXPECT_TRUE(HelperTrajectory::GetTrajectoryPath({1, 1, 1}, {0, 0, 0}, 0, 1).empty());
}

TEST_F(TrajectoryTest, OnePointIsTheStartNotNaN) {
    auto path = HelperTrajectory::GetTrajectoryPath({3, 4, 5}, {1, 2, 3}, 1, 2.0f);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0], Vector3(1, 2, 3));
}

TEST_F(TrajectoryTest, ReachableTargetsGiveTheBallisticAnswers) {
    // 45 degrees over flat ground: v^2 = g x.
    float angle = HelperTrajectory::GetAngle(10.0f, {0, 0, 0}, {10, 0, 0}, false);
    EXPECT_NEAR(angle, 45.0f, 1e-3);
    Vector3 forward = Vector3(1, 1, 0).normalized();
    Vector3 v = HelperTrajectory::GetVelocityWithAngleAndTarget({0, 0, 0}, forward, {10, 0, 0}, 45.0f);
    EXPECT_NEAR(v.magnitude(), 10.0f, 1e-3);
    EXPECT_NEAR(HelperTrajectory::TimeToReachApex(v, 45.0f), std::sqrt(2.0f) / 2.0f, 1e-4);
    EXPECT_NEAR(HelperTrajectory::TimeToReachTarget(v, 45.0f, 0, 0), std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(HelperTrajectory::GetMaxRange(v, 45.0f, 0, 0), 10.0f, 1e-3);

    // From a transform turned toward the target and pitched up.
    Engine::Driver::reset();
    auto* launcher = Engine::Object::create("Launcher");
    launcher->transform()->setPosition({0, 0, 0});
    launcher->transform()->setRotation(Engine::Quaternion::lookRotation(Vector3(1, 1, 0)));
    EXPECT_EQ(HelperTrajectory::GetVelocityWithAngleAndTarget(*launcher->transform(), {10, 0, 0}, 45.0f), v);
    Engine::Driver::reset();
}

TEST_F(TrajectoryTest, UnreachableTargetsStayFiniteAndWarn) {
    Engine::LogCapture log;
    Vector3 slow{1, 1, 0};
    float angle = HelperTrajectory::GetAngle(1.0f, {0, 0, 0}, {100, 0, 0}, true);
    EXPECT_TRUE(std::isfinite(angle));
    // Aimed lower than the target itself.
    Vector3 v = HelperTrajectory::GetVelocityWithAngleAndTarget({0, 0, 0}, {1, 0, 0}, {1, 5, 0}, 10.0f);
    EXPECT_EQ(v, Vector3::zero());
    EXPECT_EQ(HelperTrajectory::TimeToReachTarget(slow, 45.0f, 0, 50), 0.0f);
    EXPECT_EQ(HelperTrajectory::GetMaxRange(slow, 45.0f, 0, 50), 0.0f);
    EXPECT_TRUE(finite(HelperTrajectory::GetTrajectoryPath(v, {0, 0, 0}, 5, 1)[4]));
    EXPECT_GE(log.count(Engine::LogType::Warning), 4);
    HelperTrajectory::setGravitySource([] { return Vector3::zero(); });
    EXPECT_EQ(HelperTrajectory::TimeToReachApex(slow, 45.0f), 0.0f);
    EXPECT_TRUE(std::isfinite(HelperTrajectory::GetAngle(3.0f, {0, 0, 0}, {1, 0, 0}, false)));
}

}  // namespace
