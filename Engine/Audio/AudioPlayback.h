#pragma once
// One source's playback on the virtual backend: the clip's position advances with the time it is given
// and stops at the clip's end unless looping. One-shots sound beside it without touching its clip.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

class AudioPlayback {
public:
    AudioPlayback();
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A new clip stops the old one and starts at its beginning.
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);

    // From the start of the clip (a playing source starts over). Nothing without a clip.
    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Playing the clip or any one-shot; a paused source is not playing.
    bool isPlaying() const;
    bool isPaused() const { return m_state == eState::Paused; }
    int timeSamples() const;
    void setTimeSamples(int samples);
    float time() const;
    void setTime(float seconds);
    // What reaches the speakers (0 when muted).
    float effectiveVolume() const { return m_mute ? 0.0f : m_volume; }
    int oneShotCount() const { return static_cast<int>(m_oneShots.size()); }

    // Backend side: `seconds` of real time have passed.
    void advance(float seconds);

    // Every live playback (the frame hook advances them all).
    static void advanceAll(float seconds);
    static int liveCount();
    static const std::vector<AudioPlayback*>& all();

private:
    friend class AudioMixer;
    enum class eState { Stopped, Playing, Paused };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position;
        float volumeScale;
    };

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_mute = false;
    float m_pitch = 1.0f;
    eState m_state = eState::Stopped;
    double m_position = 0.0;  // in samples
    std::vector<OneShot> m_oneShots;
};

}  // namespace Engine
