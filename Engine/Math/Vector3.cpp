/*
 * Implements the longer Vector3 operations: normalizing, interpolation, projection, angles and
 * damped motion. They work on copies of their arguments and return a new value; smoothDamp also
 * updates the caller's velocity. Near-zero lengths are tested before dividing, so degenerate input
 * gives zero, an endpoint or a plain lerp.
 */
#include "Engine/Math/Vector3.h"

#include <algorithm>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"

namespace Engine {

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? *this / mag : zero();
}

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::clamp01(t);
    const float lenA = a.magnitude();
    const float lenB = b.magnitude();
    if (lenA < 1e-6f || lenB < 1e-6f) return lerp(a, b, t);
    const Vector3 na = a / lenA;
    const Vector3 nb = b / lenB;
    // Rounding can push the dot of two unit vectors just past 1, where acos returns NaN; hence the
    // clamp.
    const float theta = std::acos(Mathf::clamp(dot(na, nb), -1.0f, 1.0f));
    const float length = Mathf::lerpUnclamped(lenA, lenB, t);
    if (theta < 1e-5f) return na * length;
    Vector3 axis = cross(na, nb);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any perpendicular axis.
        axis = cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    // Direction and length are blended apart: from (2,0,0) to (0,4,0) at t = 0.5 the unit vector
    // turns 45 degrees and is scaled to 3.
    const Quaternion q = Quaternion::angleAxis(theta * t * Mathf::Rad2Deg, axis.normalized());
    return (q * na) * length;
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    // The zero test matters for a negative maxDelta, where the first test fails and d / dist would
    // divide zero by zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    return onNormal * (dot(v, onNormal) / sqr);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

// Expects a unit normal: (1,-1,0) against (0,1,0) has dot -1 and gives (1,1,0).
Vector3 Vector3::reflect(Vector3 direction, Vector3 normal) { return direction - normal * (2.0f * dot(normal, direction)); }

Vector3 Vector3::min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

float Vector3::angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float a = angle(from, to);
    // A zero dot counts as positive, so exactly opposite vectors give +180.
    return dot(axis, cross(from, to)) >= 0.0f ? a : -a;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    // Written as a negation so that a NaN step returns here too, leaving velocity untouched.
    if (!(deltaTime > 0.0f)) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Limiting the remaining distance limits the speed. The target is shifted to match, so
    // originalTarget is kept for the overshoot test below.
    Vector3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot means output lies beyond the target as seen from current; it then snaps to
    // the target and velocity becomes zero.
    if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace Engine
