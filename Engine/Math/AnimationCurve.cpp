/*
 * Stores keys in time order and blends between neighbouring ones with a cubic Hermite. The
 * constructor sorts and addKey inserts in place, because evaluate finds its segment by binary
 * search and depends on that order.
 */
#include "Engine/Math/AnimationCurve.h"

#include <algorithm>

namespace Engine {

// A stable sort keeps keys of equal time in the order given.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Equal times would divide by zero in the slope, so they give one key holding v0.
AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

// Flat tangents ease both ends: from 0 to 1, a quarter of the way gives about 0.156.
AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

// The key goes after those of equal time; the result is its index.
int AnimationCurve::addKey(Keyframe key) {
    const auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(m_keys.insert(it, key) - m_keys.begin());
}

void AnimationCurve::removeKey(int index) {
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (!(time > m_keys.front().time)) return m_keys.front().value;  // NaN falls here too
    // Past this test time lies strictly inside the keys, so hi and hi - 1 both exist.
    if (time >= m_keys.back().time) return m_keys.back().value;
    const auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are value per unit of time, so dt scales them to the 0..1 segment.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Engine
