/*
 * Turns sorted key lists into a colour for a given time. setKeys sorts both lists, and evaluate
 * clamps the time and samples colour and alpha separately through one template. That sampling
 * walks neighbouring keys, so it depends on the ordering setKeys establishes.
 */
#include "Engine/Math/Gradient.h"

#include <algorithm>

#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

template <class Key, class Value, class Get>
Value sample(const std::vector<Key>& keys, float t, bool fixed, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the segment. With keys at 0.25 and 0.75, t = 0.5 gives
        // f = 0.5, while fixed mode returns the 0.75 key unblended.
        if (t <= keys[i].time) {
            if (fixed) return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Stability keeps keys of equal time in the caller's order, which decides the two sides of a
    // hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

Color Gradient::evaluate(float time) const {
    const float t = Mathf::clamp01(time);
    const bool fixed = m_mode == eMode::Fixed;
    Color c = sample(m_colorKeys, t, fixed, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    c.a = sample(m_alphaKeys, t, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace Engine
