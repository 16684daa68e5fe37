#pragma once
// A sound source on a scene object, on the virtual backend: its sample position advances with the frame
// clock (real time, so it goes on while game time is stopped) and stops at the clip's end unless looping.
#include <memory>

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Core/Component.h"

namespace Engine {

class AudioClip;

class AudioSource : public Component {
public:
    void awake() override;
    void start() override;
    void onDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_playback.clip(); }
    void setClip(std::shared_ptr<AudioClip> clip) { m_playback.setClip(std::move(clip)); }
    bool loop() const { return m_playback.loop(); }
    void setLoop(bool l) { m_playback.setLoop(l); }
    float volume() const { return m_playback.volume(); }
    void setVolume(float v) { m_playback.setVolume(v); }
    bool mute() const { return m_playback.mute(); }
    void setMute(bool m) { m_playback.setMute(m); }
    float pitch() const { return m_playback.pitch(); }
    void setPitch(float p) { m_playback.setPitch(p); }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool p) { m_playOnAwake = p; }

    // A source that is not active and enabled does not start (a warning says so).
    void play();
    void stop() { m_playback.stop(); }
    void pause() { m_playback.pause(); }
    void unPause() { m_playback.unPause(); }
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    bool isPlaying() const { return m_playback.isPlaying(); }
    int timeSamples() const { return m_playback.timeSamples(); }
    void setTimeSamples(int s) { m_playback.setTimeSamples(s); }
    float time() const { return m_playback.time(); }
    void setTime(float s) { m_playback.setTime(s); }

    AudioPlayback& playback() { return m_playback; }

    // Puts the audio clock into the frame loop once (every source does it).
    static void installFrameHook();

private:
    AudioPlayback m_playback;
    bool m_playOnAwake = false;
};

}  // namespace Engine
