#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClipLoader.h"

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AudioSource::installFrameHook() {
    AudioClipLoader::install();
    static int hook = 0;
    // After the updates, so a sound started this frame begins counting next frame.
    if (hook == 0) {
        hook = Frame::addEngineHook(eFramePhase::AfterLateUpdate, [] { AudioPlayback::advanceAll(Time::unscaledDeltaTime()); },
                              100, "audio");
    }
}

void AudioSource::awake() { installFrameHook(); }

// Before the first update, once the template has given the clip.
void AudioSource::start() {
    if (m_playOnAwake && !isPlaying()) play();
}

void AudioSource::onDisable() {
    // A source switched off goes silent, as engines do.
    m_playback.stop();
}

void AudioSource::play() {
    if (!enabled() || !object() || !object()->activeInHierarchy()) {
        Log::warning("AudioSource.play: the source on " + (object() ? object()->name() : std::string("?")) +
                     " is disabled or inactive");
        return;
    }
    m_playback.play();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (object() && !object()->activeInHierarchy()) {
        Log::warning("AudioSource.playOneShot on inactive object " + object()->name());
        return;
    }
    m_playback.playOneShot(std::move(clip), volumeScale);
}

}  // namespace Engine
