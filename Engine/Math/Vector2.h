/*
 * Provides a two-component float vector with arithmetic, products, interpolation and angle
 * helpers, plus an integer pair. Values are passed and returned by copy, and only the compound
 * assignments and normalize change a vector in place. Simple arithmetic is constexpr, while
 * functions needing a square root or trigonometry run as ordinary calls.
 */
#pragma once
// 2D vector in the engine's float maths.
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by 0 yields infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Approximate equality, as engines compare vectors.
    constexpr bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Shares the tolerance of ==, so vectors less than about 1e-5 apart do not count as different.
    // Being approximate, equality is not transitive and is unsuited to hashing.
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

    // Enough for comparing lengths, and cheaper than magnitude because it skips the root.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    // A near-zero vector becomes zero, so the result is not guaranteed to have unit length.
    void normalize() { *this = normalized(); }

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies component by component, unlike dot, which sums the products.
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t);
    // Values of t outside 0..1 extrapolate: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta);
    static Vector2 clampMagnitude(Vector2 v, float maxLength);
    // A quarter turn counterclockwise with y pointing up, keeping the length: (1, 0) becomes (0,
    // 1).
    static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 min(Vector2 a, Vector2 b);
    static Vector2 max(Vector2 a, Vector2 b);
    // Unsigned angle in degrees.
    static float angle(Vector2 from, Vector2 to);
    static float signedAngle(Vector2 from, Vector2 to);
};

// Lets the scalar stand on the left as well.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Compares exactly, unlike the float vector.
struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Engine
