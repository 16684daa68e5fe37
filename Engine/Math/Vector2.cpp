/*
 * Holds the Vector2 operations that need square roots, trigonometry or the scalar clamps. Lengths
 * too small to give a reliable direction are handled before any division.
 */
#include "Engine/Math/Vector2.h"

#include <algorithm>

#include "Engine/Math/Mathf.h"

namespace Engine {

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // Vectors of length 1e-5 or less become zero instead of amplifying rounding noise.
    return mag > 1e-5f ? *this / mag : zero();
}

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 d = target - current;
    const float dist = d.magnitude();
    // Returning target avoids overshoot, and the zero test protects the division below.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
    // Comparing squares spares a square root for vectors already short enough.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

float Vector2::angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine past 1, where acos returns NaN.
    return std::acos(Mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    const float a = angle(from, to);
    // The 2D cross product gives the side: right to up is 90, right to down is -90, and exact
    // opposites give 180.
    return (from.x * to.y - from.y * to.x) >= 0.0f ? a : -a;
}

}  // namespace Engine
