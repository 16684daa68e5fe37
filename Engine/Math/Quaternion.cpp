/*
 * Implements rotations as quaternions: building them from angles, axes or directions, blending
 * them, and turning vectors. The builders normalise their inputs or result and fall back to the
 * identity when the input gives no direction. Products apply the right factor first, and euler and
 * eulerAngles both depend on that order. Since q and -q describe the same rotation, the blending
 * and comparison code handles the sign explicitly. Degrees are used at the interface and radians
 * inside.
 */
#include "Engine/Math/Quaternion.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

// Expects perpendicular unit axes forming a right-handed set. Each branch recovers one large
// component from the diagonal and divides by four times it, which keeps the divisor well away from
// zero.
Quaternion fromBasis(Vector3 x, Vector3 y, Vector3 z) {
    // Rotation whose matrix columns are x, y, z.
    const float m00 = x.x, m10 = x.y, m20 = x.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        // A half turn about y has diagonal -1, 1, -1 and comes here: s = 4 and q = (0, 1, 0, 0).
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative value can round to exactly 360, which would break the
    // half-open range.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion stores half the angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(Vector3 d) {
    // Applied about z, then x, then y.
    return angleAxis(d.y, Vector3::up()) * angleAxis(d.x, Vector3::right()) * angleAxis(d.z, Vector3::forward());
}

// Reads the angles from selected cells of the equivalent rotation matrix. Pitch comes from asin,
// so it ends up in 0..90 or 270..360, and other inputs return as an equivalent triple: euler(100,
// 0, 0) reads back as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sx = Mathf::clamp(-r12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Past roughly 89.7 degrees of pitch the cells used by the other branch approach zero and
    // atan2 would amplify noise.
    if (std::fabs(sx) > 0.99999f) {
        // Looking straight up or down: roll folds into yaw.
        ex = std::asin(sx);
        const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    } else {
        ex = std::asin(sx);
        const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    }
    return {wrapDegrees(ex * Mathf::Rad2Deg), wrapDegrees(ey * Mathf::Rad2Deg), wrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    Vector3 x = Vector3::cross(up, z);
    if (x.sqrMagnitude() < 1e-12f) {
        // Forward parallel to up: pick any sideways axis.
        x = Vector3::cross(std::fabs(z.y) < 0.9f ? Vector3::up() : Vector3::forward(), z);
    }
    // The cross product's length depends on up's length and on its angle to z, so x needs
    // normalising; y is then unit length by construction.
    x.normalize();
    const Vector3 y = Vector3::cross(z, x);
    return fromBasis(x, y, z);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    const float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite vectors have a zero cross product and so no axis of their own; a half turn about
    // some perpendicular axis is used, with up standing in when a lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, b);
    // Cross product plus 1 + cosine normalises to the half-angle form. From x to y this is (0, 0,
    // 1, 1), or 90 degrees about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(dot(*this, *this));
    if (mag < 1e-12f) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion Quaternion::inverse(Quaternion q) {
    const float n = dot(q, q);
    if (n < 1e-12f) return identity();
    // Dividing by the squared length inverts non-unit quaternions as well; for unit ones it is
    // just the conjugate.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    // Negating b keeps its rotation but makes the blend follow the shorter arc.
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    float cosTheta = dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) approaches zero as a divisor, and the normalised lerp
    // is practically the same there.
    if (cosTheta > 0.9995f) return lerp(a, b, t);
    const float theta = std::acos(Mathf::clamp(cosTheta, -1.0f, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q alike, which limits the result to 0..180 degrees.
    const float d = std::fabs(dot(a.normalized(), b.normalized()));
    return 2.0f * std::acos(Mathf::clamp(d, 0.0f, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float total = angle(from, to);
    if (total <= 0.0f) return to;
    // With 90 degrees to go and maxDegrees = 30 the factor is one third. A negative step clamps to
    // 0 and leaves the rotation at from.
    return slerp(from, to, Mathf::clamp01(maxDegrees / total));
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(u x v) + 2 u x (u x v)
    const Vector3 u{x, y, z};
    // Needs a unit quaternion. For 90 degrees about y and v = (0, 0, 1), t is (1.414, 0, 0), the w
    // term adds (1, 0, 0), the last cross adds (0, 0, -1), and the result is (1, 0, 0).
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
}

// Meaningful for unit quaternions only; the tolerance accepts rotations up to about 0.16 degrees
// apart.
bool Quaternion::operator==(Quaternion o) const { return std::fabs(dot(*this, o)) > 1.0f - 1e-6f; }

}  // namespace Engine
