/*
 * Provides tolerance comparisons, ground-plane distances, direction and rotation conversions, a
 * quadratic curve and a segment crossing test. VectorSqrMagnitude and the crossing test work on x
 * and z, with y as height. The functions keep no state.
 */
#include "Corvex/Helper/MathHelper.h"

#include <algorithm>
#include <cmath>

namespace Corvex {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

// The tolerance is absolute. From 16 upward neighbouring floats lie further apart than 1e-6, so
// there only identical values are equal.
bool MathHelper::isEqual(float a, float b) { return std::fabs(b - a) <= 1e-6f; }

bool MathHelper::isZero(float v) { return std::fabs(v) <= 1e-6f; }

float MathHelper::VectorSqrMagnitude(Vector3 a, Vector3 b) {
    // Height is left out: (1, 5, 2) and (4, 0, 6) give 9 + 16 = 25.
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float MathHelper::VectorSqrMagnitude(Vector3 a) { return a.x * a.x + a.z * a.z; }

float MathHelper::absSub(Vector2 a, Vector2 b) { return std::fabs(b.x - a.x) + std::fabs(b.y - a.y); }

bool MathHelper::isIn(Vector3 position, Vector3 center, float radius) {
    return (position - center).sqrMagnitude() <= radius * radius;
}

Vector2 MathHelper::radianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vector2 MathHelper::degreeToVector2(float degree) { return radianToVector2(degree * Deg2Rad); }

Quaternion MathHelper::getTargetRotation(Vector2 targetDir) {
    const Vector2 right{1.0f, 0.0f};
    double n = std::sqrt(static_cast<double>(targetDir.sqrMagnitude()) * right.sqrMagnitude());
    float angle = 0.0f;
    if (n >= 1e-15) {
        // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. A
        // zero-length direction skips this and keeps angle 0.
        double c = std::clamp(static_cast<double>(Vector2::dot(targetDir, right)) / n, -1.0, 1.0);
        angle = static_cast<float>(std::acos(c)) * Rad2Deg;
    }
    // acos covers 0 to 180 only, so the sign comes from y: (0, -1) gives -90.
    if (targetDir.y < 0.0f) angle = -angle;
    return Quaternion::angleAxis(angle, Vector3::forward());
}

Vector3 MathHelper::bezierCurve(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    t = std::clamp(t, 0.0f, 1.0f);
    Vector3 q0 = p0 + (p1 - p0) * t;
    Vector3 q1 = p1 + (p2 - p1) * t;
    return q0 + (q1 - q0) * t;
}

bool MathHelper::LineIntersection(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2, float& dist,
                                  Vector3& intersectPoint) {
    // Cross product of the two directions in the x-z plane. Below, u is the fraction along b and t
    // the fraction along a; both must lie strictly between 0 and 1, so touching at an end point is
    // no crossing. For a from (0, 0, 0) to (4, 0, 0) and b from (1, 0, -1) to (1, 0, 1): d = 8, u
    // = 0.5, t = 0.25, dist = 1.
    float d = (a2.x - a1.x) * (b2.z - b1.z) - (a2.z - a1.z) * (b2.x - b1.x);
    if (d == 0.0f) {
        dist = 0.0f;
        return true;
    }
    float u = ((a2.x - a1.x) * (a1.z - b1.z) - (a2.z - a1.z) * (a1.x - b1.x)) / d;
    if (!(u > 0.0f && u < 1.0f)) {
        dist = 0.0f;
        return false;
    }
    float t = ((a1.z - b1.z) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.z - b1.z)) / d;
    if (!(t > 0.0f && t < 1.0f)) {
        dist = 0.0f;
        return false;
    }
    dist = t * (a2 - a1).magnitude();
    intersectPoint = a1 + (a2 - a1) * t;
    return true;
}

}  // namespace Corvex
