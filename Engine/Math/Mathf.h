#pragma once
// Scalar helpers with the engine's conventions (degrees, clamped lerps, safe float-to-int).
#include <limits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float MaxValue = std::numeric_limits<float>::max();

float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float lerpAngle(float a, float b, float t);
float moveTowards(float current, float target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
float smoothStep(float from, float to, float t);
// Critically damped smoothing; `velocity` is read and written.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);
float repeat(float t, float length);
float pingPong(float t, float length);
// Shortest difference between two angles in degrees, in [-180, 180].
float deltaAngle(float current, float target);
bool approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float sign(float v);
// Rounds halves to even. NaN gives 0, values beyond int's range clamp to it.
float round(float v);
int roundToInt(float v);
int floorToInt(float v);
int ceilToInt(float v);
// Saturating float-to-int conversion (NaN gives 0).
int toIntSaturated(double v);
bool isPowerOfTwo(int v);
int nextPowerOfTwo(int v);
int closestPowerOfTwo(int v);

}  // namespace Engine::Mathf
