#pragma once
// The sound device: each frame the mix of every playback over that frame's time (AudioMixer, through its
// limiter) goes to SDL2's audio queue, a little ahead of what is heard; the frame's mix allocates nothing. Without a device (none, or SDL's audio does not start) the
// sound stays on the virtual backend and nothing else changes. The application's pause pauses the device.
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioLimiter.h"

namespace Engine {

class AudioOutput {
public:
    static constexpr int kRate = 44100;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device and puts the mix into the frame loop; false (logged) when there is none.
    bool open();
    void close();
    bool isOpen() const { return m_device != 0; }
    int rate() const { return m_rate; }

    // The mix of `seconds` of sound, queued (the frame hook calls it before the audio clock moves on).
    void queueMix(float seconds);
    // Seconds of sound queued and not yet heard.
    double queuedSeconds() const;

private:
    uint32_t m_device = 0;
    int m_rate = kRate;
    int m_hook = 0;
    double m_carry = 0.0;  // the part of a sample frame left over from the last frame
    bool m_paused = false;
    std::vector<float> m_buffer;  // the frame's samples, kept from frame to frame
    AudioLimiter m_limiter;
};

}  // namespace Engine
