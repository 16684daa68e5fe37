/*
 * Adds playbacks into a stereo buffer: mixAll calls sumAll, which runs mix for each live playback,
 * and mix calls addClip for the clip and for each one-shot; the limiter then works on the finished
 * sum. Samples are added to what the buffer already holds, so the caller must clear it first.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioLimiter.h"
#include "Engine/Audio/AudioPlayback.h"

namespace Engine {

namespace {

// Adds the clip from `position` (in its own samples), stepping `step` of them per output frame; stops at the
// end unless it loops.
void addClip(const AudioClip& clip, double position, double step, bool loop, float gain, float* out, int frames) {
    const std::vector<float>& data = clip.data();
    const int channels = clip.channels();
    const double length = clip.samples();
    if (data.empty() || length <= 0.0 || !(gain > 0.0f) || !std::isfinite(step)) return;
    for (int f = 0; f < frames; ++f) {
        // Worked out afresh from f, so rounding errors do not pile up over a long buffer.
        double at = position + step * f;
        if (at >= length || at < 0.0) {
            if (!loop) break;
            // The remainder keeps the sign of its input, so a negative pitch needs the length
            // added: with a length of 100, -30 becomes 70.
            at = std::fmod(at, length);
            if (at < 0.0) at += length;
            if (at >= length) at = 0.0;
        }
        // The fraction is cut off, with no blending between samples: at a step of 0.5 each sample
        // is used twice. Beyond two channels, just the first two are heard.
        size_t i = static_cast<size_t>(at) * static_cast<size_t>(channels);
        float l = data[i];
        float r = channels > 1 ? data[i + 1] : l;
        out[static_cast<size_t>(f) * 2] += l * gain;
        out[static_cast<size_t>(f) * 2 + 1] += r * gain;
    }
}

}  // namespace

void AudioMixer::mix(const AudioPlayback& p, std::vector<float>& out, int frames, int rate) {
    if (frames <= 0 || rate <= 0) return;
    if (out.size() < static_cast<size_t>(frames) * 2) out.resize(static_cast<size_t>(frames) * 2, 0.0f);
    mix(p, out.data(), frames, rate);
}

void AudioMixer::mix(const AudioPlayback& p, float* out, int frames, int rate) {
    if (!out || frames <= 0 || rate <= 0) return;
    const float volume = p.effectiveVolume();
    if (!(volume > 0.0f)) return;
    if (p.m_state == AudioPlayback::eState::Playing && p.m_clip) {
        // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by
        // 0.5.
        double step = static_cast<double>(p.m_clip->frequency()) * p.m_pitch / rate;
        addClip(*p.m_clip, p.m_position, step, p.m_loop, volume, out, frames);
    }
    for (const AudioPlayback::OneShot& s : p.m_oneShots) {
        // One-shots run forwards even at a negative pitch, in step with how AudioPlayback::advance
        // moves them.
        double step = static_cast<double>(s.clip->frequency()) * std::fabs(p.m_pitch) / rate;
        addClip(*s.clip, s.position, step, false, volume * s.volumeScale, out, frames);
    }
}

void AudioMixer::sumAll(float* out, int frames, int rate) {
    if (!out || frames <= 0 || rate <= 0) return;
    for (AudioPlayback* p : AudioPlayback::all()) mix(*p, out, frames, rate);
}

void AudioMixer::mixAll(float* out, int frames, int rate, AudioLimiter& limiter) {
    if (!out || frames <= 0 || rate <= 0) return;
    sumAll(out, frames, rate);
    limiter.process(out, frames, rate);
}

void AudioMixer::mixAll(std::vector<float>& out, int frames, int rate, AudioLimiter& limiter) {
    if (frames <= 0 || rate <= 0) return;
    if (out.size() < static_cast<size_t>(frames) * 2) out.resize(static_cast<size_t>(frames) * 2, 0.0f);
    mixAll(out.data(), frames, rate, limiter);
}

}  // namespace Engine
