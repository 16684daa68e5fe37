/*
 * Represents a 3D rotation that can be composed, blended and applied to vectors. Multiplying two
 * quaternions chains them so that (a * b) * v equals a * (b * v), and multiplying by a vector
 * rotates it. Most operations assume unit length, which the fields do not enforce.
 */
#pragma once
// Unit quaternion rotations. Euler angles are degrees applied z, then x, then y (the engine convention).
#include "Engine/Math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    // Stores the components as given; call normalized() on values that may not have unit length.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion euler(Vector3 degrees);
    static Quaternion euler(float xDeg, float yDeg, float zDeg) { return euler(Vector3{xDeg, yDeg, zDeg}); }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion inverse(Quaternion q);
    static float angle(Quaternion a, Quaternion b);
    // For unit quaternions this is the cosine of half the angle between the rotations, negative
    // when their signs disagree.
    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Degrees in [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Same rotation (q and -q included).
    bool operator==(Quaternion o) const;
    bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace Engine
