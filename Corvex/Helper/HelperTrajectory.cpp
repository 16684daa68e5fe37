/*
 * Computes launch speeds, launch angles, flight times, ranges and sampled points of a ballistic
 * arc. Angles are in degrees, and x in the formulas is the horizontal distance, since
 * MathHelper::VectorSqrMagnitude ignores height. Gravity comes from one replaceable source: the
 * formulas use its length as a positive g, while the sampled path uses its signed y component.
 * TimeToReachTarget and GetMaxRange share descentRoot, so they reject the same arcs.
 * GetTrajectoryPath also stores its result in a static list that pathPointsList exposes.
 */
#include "Corvex/Helper/HelperTrajectory.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/MathHelper.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

using Engine::Vector3;

namespace {

HelperTrajectory::GravitySource& gravitySource() {
    static HelperTrajectory::GravitySource source;
    return source;
}

std::vector<Vector3>& pathPoints() {
    static std::vector<Vector3> points;
    return points;
}

float gravityLength() { return HelperTrajectory::gravity().magnitude(); }

// Vertical speed s and the discriminant of reaching a height: s^2 + 2 g (y0 - y1). Negative means the arc
// tops out below the target height.
bool descentRoot(Vector3 velocity, float angle, float y0, float y1, float g, float& s, float& root) {
    s = std::sin(angle * MathHelper::Deg2Rad) * velocity.magnitude();
    // With s = 5, g = 9.81 and a target 2 above the start this is 25 - 39.24, below zero: the arc
    // peaks at 25 / 19.62, about 1.27.
    float disc = s * s + 2.0f * g * (y0 - y1);
    // Written as a negation so that NaN is refused too.
    if (!(disc >= 0.0f)) return false;
    root = std::sqrt(disc);
    return true;
}

}  // namespace

void HelperTrajectory::setGravitySource(GravitySource source) { gravitySource() = std::move(source); }

Vector3 HelperTrajectory::gravity() {
    const auto& source = gravitySource();
    // An empty source, whether not yet set or set to an empty function, falls back to the default.
    return source ? source() : Vector3{0.0f, -9.81f, 0.0f};
}

const std::vector<Vector3>& HelperTrajectory::pathPointsList() { return pathPoints(); }

Vector3 HelperTrajectory::GetVelocityWithAngleAndTarget(const Engine::Transform& initialTransform,
                                                        Vector3 destinationPos, float angle) {
    return GetVelocityWithAngleAndTarget(initialTransform.position(), initialTransform.forward(), destinationPos,
                                         angle);
}

Vector3 HelperTrajectory::GetVelocityWithAngleAndTarget(Vector3 position, Vector3 forward, Vector3 destinationPos,
                                                        float angle) {
    float x = std::sqrt(MathHelper::VectorSqrMagnitude(position, destinationPos));
    float y = destinationPos.y - position.y;
    float k = std::tan(angle * MathHelper::Deg2Rad);
    float g = gravityLength();
    // How far the straight aim line passes above the target. Gravity has to pull the body down by
    // exactly this much, so at zero or below no speed reaches the target.
    float denom = x * k - y;
    // For x = 10, y = 0, 45 degrees and g = 9.81: 100 * 4.905 * 2 / 10 = 98.1, a speed of about
    // 9.9. A zero denom gives infinity or NaN here, which the next test catches before the square
    // root.
    float speedSqr = x * x * (g * 0.5f) * (k * k + 1.0f) / denom;
    if (!(denom > 0.0f) || !std::isfinite(speedSqr) || speedSqr < 0.0f) {
        Console::warning("Trajectory target unreachable at angle {0}", angle);
        return Vector3::zero();
    }
    return forward.normalized() * std::sqrt(speedSqr);
}

float HelperTrajectory::GetAngle(float v, Vector3 p, Vector3 q, bool useHighAngle) {
    float x = std::sqrt(MathHelper::VectorSqrMagnitude(p, q));
    float y = q.y - p.y;
    float g = gravityLength();
    float v2 = v * v;
    // Discriminant of the quadratic in the tangent of the launch angle; its two roots are the flat
    // and the steep arc. For v = 10, x = 5, y = 0 and g = 9.81 the root is about 87.1, giving
    // about 14.7 degrees for the low angle and 75.3 for the high one.
    float disc = v2 * v2 - g * (g * x * x + 2.0f * y * v2);
    float root = 0.0f;
    if (disc >= 0.0f) {
        root = std::sqrt(disc);
    } else {
        // Too slow to reach: aim at the border of reach, the closest arc there is.
        Console::warning("Trajectory target out of reach at speed {0}", v);
    }
    // atan2 instead of a division keeps a target straight above or below, where x is 0, from
    // dividing by zero.
    float angle = std::atan2(useHighAngle ? v2 + root : v2 - root, g * x) * MathHelper::Rad2Deg;
    return std::isfinite(angle) ? angle : 0.0f;
}

float HelperTrajectory::TimeToReachApex(Vector3 initialVelocity, float initialAngle) {
    float g = gravityLength();
    if (!(g > 0.0f)) return 0.0f;
    // Only the length of initialVelocity counts; its direction is taken from initialAngle. Speed
    // 10 at 30 degrees gives 5 / 9.81, about 0.51.
    return std::sin(initialAngle * MathHelper::Deg2Rad) * initialVelocity.magnitude() / g;
}

float HelperTrajectory::TimeToReachTarget(Vector3 initialVelocity, float launchAngle, float startingYHeight,
                                          float targetYHeight) {
    float g = gravityLength();
    float s = 0.0f;
    float root = 0.0f;
    if (!(g > 0.0f) || !descentRoot(initialVelocity, launchAngle, startingYHeight, targetYHeight, g, s, root)) {
        Console::warning("Trajectory never reaches height {0}", targetYHeight);
        return 0.0f;
    }
    // The plus sign picks the later crossing, on the way down. Speed 10 at 30 degrees back to the
    // starting height: (5 + 5) / 9.81, about 1.02, twice the time to the apex.
    return (s + root) / g;
}

float HelperTrajectory::GetMaxRange(Vector3 initialVelocity, float initialAngle, float startYPos, float targetYPos) {
    float g = gravityLength();
    float s = 0.0f;
    float root = 0.0f;
    if (!(g > 0.0f) || !descentRoot(initialVelocity, initialAngle, startYPos, targetYPos, g, s, root)) {
        Console::warning("Trajectory never reaches height {0}", targetYPos);
        return 0.0f;
    }
    // Horizontal speed times the flight time of TimeToReachTarget: 8.66 * 1.02, about 8.83 for
    // that same throw.
    return std::cos(initialAngle * MathHelper::Deg2Rad) * initialVelocity.magnitude() / g * (s + root);
}

std::vector<Vector3> HelperTrajectory::GetTrajectoryPath(Vector3 v, Vector3 start, int numOfPoints,
                                                         float totalTime) {
    std::vector<Vector3> points;
    // A negative count cast to size_t would ask for an enormous reserve; with the guard it simply
    // yields an empty path.
    if (numOfPoints > 0) points.reserve(static_cast<size_t>(numOfPoints));
    float gy = gravity().y;
    for (int i = 0; i < numOfPoints; ++i) {
        // A single point is the start; dividing by n - 1 would be 0 / 0 there.
        float t = numOfPoints > 1 ? static_cast<float>(i) / static_cast<float>(numOfPoints - 1) * totalTime : 0.0f;
        // gy is negative for downward gravity, so its term is added. Five points over 2 seconds
        // fall at t = 0, 0.5, 1, 1.5 and 2.
        points.push_back({start.x + v.x * t, start.y + v.y * t + t * t * gy / 2.0f, start.z + v.z * t});
    }
    // Replaces the previous path, so iterators into the list returned by pathPointsList must not
    // be kept across this call.
    pathPoints() = points;
    return points;
}

}  // namespace Corvex
