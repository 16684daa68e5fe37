#include "Engine/Audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AudioLimiter::shape(float level) {
    if (!(level > kThreshold)) return level;
    // tanh leaves the line with its slope, so the knee has no corner; it never reaches 1, so neither does the
    // output reach the ceiling.
    const float room = kCeiling - kThreshold;
    return kThreshold + room * std::tanh((level - kThreshold) / room);
}

void AudioLimiter::process(float* out, int frames, int rate) {
    if (!out || frames <= 0 || rate <= 0) return;
    // The share of the way back to the target gain taken each frame.
    const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(rate)));
    float gain = m_gain;
    for (int f = 0; f < frames; ++f) {
        float& l = out[static_cast<size_t>(f) * 2];
        float& r = out[static_cast<size_t>(f) * 2 + 1];
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float target = peak > kThreshold ? shape(peak) / peak : 1.0f;
        // Down at once, so no sample gets past the curve; back up slowly, so the gain does not flutter.
        if (target < gain) gain = target;
        else gain += (target - gain) * release;
        l *= gain;
        r *= gain;
    }
    m_gain = gain;
}

}  // namespace Engine
