/*
 * Implements scalar maths for interpolation, wrapping, angles, smoothing and integer conversion.
 * Small primitives carry the rest: clamp bounds the interpolation factors, repeat underlies the
 * wrapping and angle functions, and toIntSaturated finishes each float-to-int rounding. The
 * functions keep no state; smoothDamp's velocity lives with the caller, who passes the same
 * variable on each step.
 */
#include "Engine/Math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

// NaN fails both comparisons and comes back unchanged.
float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float inverseLerp(float a, float b, float v) {
    // An empty range has no position to report, and dividing by b - a would be a division by zero.
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor makes negative input wrap upwards: t = -1 with length 3 gives -1 + 3 = 2. The clamp
    // catches rounding that lands just outside the range.
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
    // One period is a rise and a fall. With length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2.
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
    // line turns into -20.
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    // Returning target itself ends the motion exactly, without rounding residue. A negative
    // maxDelta never passes this test, so the value moves away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so the step takes the short way across 0/360.
    return moveTowards(current, current + delta, maxDelta);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // The cubic has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Critically damped spring, approximated with a rational exponential (stable for any delta).
    smoothTime = std::max(0.0001f, smoothTime);
    if (!(deltaTime > 0.0f)) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    float change = clamp(current - target, -maxChange, maxChange);
    // Limiting the distance to maxSpeed * smoothTime bounds the speed, so a far target is replaced
    // by a nearer one; originalTarget is kept for the overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Unwraps target to within half a turn of current, so the linear version takes the shorter
    // way.
    target = current + deltaAngle(current, target);
    return smoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

bool approximately(float a, float b) {
    // The tolerance is relative, with a tiny absolute floor so that two zeros still pass the
    // strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float round(float v) { return std::nearbyint(v); }  // default rounding mode: halves to even

int toIntSaturated(double v) {
    if (std::isnan(v)) return 0;
    // The limits are compared as doubles, which hold both int bounds exactly; casting an
    // out-of-range value would be undefined behaviour.
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

int roundToInt(float v) { return toIntSaturated(std::nearbyint(static_cast<double>(v))); }
int floorToInt(float v) { return toIntSaturated(std::floor(static_cast<double>(v))); }
int ceilToInt(float v) { return toIntSaturated(std::ceil(static_cast<double>(v))); }

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

int nextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    unsigned u = static_cast<unsigned>(v) - 1u;
    // Copies the top set bit into all lower ones. For v = 5, u goes from 4 to 7 and the result is
    // 8; the earlier minus one keeps exact powers unchanged.
    u |= u >> 1; u |= u >> 2; u |= u >> 4; u |= u >> 8; u |= u >> 16;
    if (u >= 0x7fffffffu) return 1 << 30;  // largest power of two an int holds
    return static_cast<int>(u + 1u);
}

int closestPowerOfTwo(int v) {
    if (v <= 1) return 1;
    const int next = nextPowerOfTwo(v);
    const int prev = next >> 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8.
    return (v - prev) < (next - v) ? prev : next;
}

}  // namespace Engine::Mathf
