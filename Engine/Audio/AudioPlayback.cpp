/*
 * Keeps the position of a source's clip and of its one-shots, in clip samples. Each playback adds
 * itself to a shared registry when built and leaves it when destroyed; advanceAll and the mixer
 * walk that registry. Nothing here locks it, so playbacks must be created, destroyed, mixed and
 * advanced on one thread.
 */
#include "Engine/Audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/ReusedSnapshot.h"

namespace Engine {

namespace {

// A static inside the function exists from its first use, so even a playback built during static
// initialization can register. The pointers do not own the playbacks.
std::vector<AudioPlayback*>& registry() {
    static std::vector<AudioPlayback*> r;
    return r;
}

}  // namespace

AudioPlayback::AudioPlayback() { registry().push_back(this); }

AudioPlayback::~AudioPlayback() { std::erase(registry(), this); }

void AudioPlayback::advanceAll(float seconds) {
    // A copy: advancing never adds or removes playbacks, but stay safe if a later backend does.
    ReusedSnapshot<AudioPlayback> all(registry());
    for (AudioPlayback* p : all) p->advance(seconds);
}

const std::vector<AudioPlayback*>& AudioPlayback::all() { return registry(); }

int AudioPlayback::liveCount() { return static_cast<int>(registry().size()); }

void AudioPlayback::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing where it is. A different one stays stopped
    // until play(), while one-shots already sounding carry on.
    if (clip == m_clip) return;
    m_clip = std::move(clip);
    m_state = eState::Stopped;
    m_position = 0.0;
}

void AudioPlayback::setVolume(float volume) {
    // Clamp would pass a NaN on into the mix; infinities are simply clamped.
    if (std::isnan(volume)) return;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioPlayback::setPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    m_pitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioPlayback::play() {
    if (!m_clip) return;
    m_position = m_pitch < 0.0f ? static_cast<double>(m_clip->samples()) : 0.0;
    m_state = m_clip->samples() > 0 ? eState::Playing : eState::Stopped;
}

void AudioPlayback::stop() {
    m_state = eState::Stopped;
    m_position = 0.0;
    // Stopping also ends the one-shots, whereas pause() holds the clip alone and lets them run on.
    m_oneShots.clear();
}

void AudioPlayback::pause() {
    if (m_state == eState::Playing) m_state = eState::Paused;
}

void AudioPlayback::unPause() {
    if (m_state == eState::Paused) m_state = eState::Playing;
}

void AudioPlayback::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    // Refusing a null clip here is what lets advance() and the mixer use s.clip unchecked.
    if (!clip || clip->samples() <= 0) return;
    if (std::isnan(volumeScale)) volumeScale = 1.0f;
    m_oneShots.push_back({std::move(clip), 0.0, std::max(0.0f, volumeScale)});
}

bool AudioPlayback::isPlaying() const { return m_state == eState::Playing || !m_oneShots.empty(); }

int AudioPlayback::timeSamples() const {
    if (!m_clip) return 0;
    return static_cast<int>(std::clamp(std::floor(m_position), 0.0, static_cast<double>(m_clip->samples())));
}

void AudioPlayback::setTimeSamples(int samples) {
    if (!m_clip) return;
    // The last valid position is one below the count: with 100 samples, 100 becomes 99. The inner
    // max keeps the upper bound from falling below 0 for an empty clip.
    m_position = std::clamp(samples, 0, std::max(0, m_clip->samples() - 1));
}

float AudioPlayback::time() const {
    if (!m_clip) return 0.0f;
    return static_cast<float>(m_position / static_cast<double>(m_clip->frequency()));
}

void AudioPlayback::setTime(float seconds) {
    if (!m_clip || !std::isfinite(seconds)) return;
    double s = static_cast<double>(seconds) * m_clip->frequency();
    // Clamped while still a double, since converting an out-of-range value to int is undefined.
    setTimeSamples(static_cast<int>(std::clamp(s, 0.0, static_cast<double>(m_clip->samples()))));
}

void AudioPlayback::advance(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    // One-shots move before the state is checked, so they also finish while the clip is stopped or
    // paused. At pitch 0 they stand still.
    for (OneShot& s : m_oneShots) s.position += static_cast<double>(seconds) * s.clip->frequency() * std::fabs(m_pitch);
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.position >= s.clip->samples(); });
    if (m_state != eState::Playing || !m_clip) return;
    const double length = m_clip->samples();
    // A zero length would make the fmod below return NaN.
    if (length <= 0.0) {
        m_state = eState::Stopped;
        return;
    }
    m_position += static_cast<double>(seconds) * m_clip->frequency() * m_pitch;
    if (m_position >= length || m_position < 0.0) {
        if (m_loop) {
            // Keeps the overshoot, so the loop stays in time even when a step spans several
            // rounds: with a length of 100, 250 becomes 50.
            m_position = std::fmod(m_position, length);
            if (m_position < 0.0) m_position += length;
            // A hair below zero plus the length rounds to the length itself, one past the last sample.
            if (m_position >= length) m_position = 0.0;
        } else {
            // The end of the clip: the source stops and rewinds.
            m_state = eState::Stopped;
            m_position = 0.0;
        }
    }
}

}  // namespace Engine
