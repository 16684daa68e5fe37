/*
 * Maps linear progress to eased progress with one closed formula per shape. Easing::evaluate first
 * brings t into 0..1, then picks the formula; the bounce and elastic shapes share the helpers
 * above it. Nothing is stored between calls, so the same inputs give the same result. In-out
 * shapes run an in curve over the first half and an out curve over the second, meeting at 0.5.
 */
#include "Engine/Tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/TypeInfo.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared. The first reaches 1 at t = 1/2.75;
// the others dip to 0.75, 0.9375 and 0.984375. At t = 1 the last adds 0.015625 to 0.984375 and
// lands on 1.
float outBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The out curve turned by half a turn about the middle, so both bounce shapes stay in step when
// outBounce changes.
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

// Phase shift of an elastic wave; an amplitude below 1 cannot reach the end value, so it is raised to 1.
float elasticShift(float& amplitude, float period) {
    // The amplitude is changed in the caller's variable too, since the wave must be scaled by the
    // same value the shift was made for. A quarter period is what the formula below gives for
    // amplitude 1: period 0.3 gives 0.075.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Easing::evaluate(Ease ease, float t, float s, float period) {
    // Clamping does not remove a NaN, because its comparisons are false, so it is replaced
    // beforehand.
    if (std::isnan(t)) t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        // The polynomial in-out shapes double t to 0..2 and switch formula at 1. For t = 0.75 the
        // doubled value is 1.5, then 0.5 after the shift, and the result is 0.875.
        case Ease::InOutQuad:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic: return t * t * t;
        // Out shapes shift t to -1..0 and lift the power by 1. Odd powers keep the minus sign; the
        // even power in OutQuart has to be negated.
        case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        // The power alone would give about 0.001 at t = 0, so the exact end is returned by itself.
        // OutExpo has the same gap at t = 1.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            if (period == 0.0f) period = 0.3f;
            // For the elastic shapes s is the amplitude; a is a copy that elasticShift may raise.
            // The shift makes a * sin(shift * kTwoPi / period) equal 1, which is how the wave
            // meets the end value.
            float a = s;
            float shift = elasticShift(a, period);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            if (period == 0.0f) period = 0.3f;
            float a = s;
            float shift = elasticShift(a, period);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            if (period == 0.0f) period = 0.3f * 1.5f;
            float a = s;
            float shift = elasticShift(a, period);
            // Time now runs from -1 to 1, with the growing wave before 0 and the fading one after
            // it. Both give 0.5 at 0, so there is no jump.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) * 0.5f + 1.0f;
        }
        // With a positive s the result is negative until t passes s / (s + 1), about 0.63 for the
        // default overshoot.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack: {
            // Both halves must use the same enlarged overshoot k; they meet at 0.5 whatever its
            // value.
            float k = s * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((k + 1.0f) * t - k));
            t -= 2.0f;
            return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return inBounce(t * 2.0f) * 0.5f;
            return outBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached for a value that is none of the enumerators, which then acts as linear.
    return t;
}

std::string_view Easing::name(Ease ease) { return enumName(ease); }

}  // namespace Engine
