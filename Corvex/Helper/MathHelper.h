#pragma once
// Tolerance tests, ground-plane distances and intersections, Bezier points and angle conversions.
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class MathHelper {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HalfPI = 1.5707964f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;

    static bool isEqual(float a, float b);
    static bool equal(float a, float b) { return isEqual(a, b); }
    static bool isZero(float v);
    static bool zero(float v) { return isZero(v); }

    // Squared distance in the ground plane (y ignored).
    static float VectorSqrMagnitude(Engine::Vector3 a, Engine::Vector3 b);
    static float VectorSqrMagnitude(Engine::Vector3 a);
    static float absSub(Engine::Vector2 a, Engine::Vector2 b);
    // The sphere's boundary counts as inside.
    static bool isIn(Engine::Vector3 position, Engine::Vector3 center, float radius);

    static Engine::Vector2 radianToVector2(float radian);
    static Engine::Vector2 degreeToVector2(float degree);
    // Rotation about the forward axis by the signed angle from (1, 0) to the direction.
    static Engine::Quaternion getTargetRotation(Engine::Vector2 targetDir);
    // t is clamped to 0..1.
    static Engine::Vector3 bezierCurve(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2);
    // Segment a1-a2 against segment b1-b2 in the ground plane. Parallel segments answer true with dist 0 and
    // leave the point unchanged; touching only at an end answers false.
    static bool LineIntersection(Engine::Vector3 a1, Engine::Vector3 a2, Engine::Vector3 b1, Engine::Vector3 b2,
                                 float& dist, Engine::Vector3& intersectPoint);
};

}  // namespace Corvex
