/*
 * Plays music and effects by integer id, turning each id into a clip through getResPath; the play
 * calls ignore id 0. Music has a single source and remembers its current id. Effects borrow the
 * first free source from m_effects, and loops are also remembered by id so that stopLoop can find
 * their source again. Pausing differs between the two: music is muted through its volume, while
 * effect sources are paused and new effects are refused.
 */
#pragma once
// The framework's reusable sound manager: music on one source, effects on a set of effect sources, sounds
// named by integer ids that the derived manager maps to resource paths.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Resources/Resources.h"

namespace Corvex {

template <class T>
class SoundManager : public MonoSingleton<T> {
public:
    void onCreated() override {
        MonoSingleton<T>::onCreated();
        // Remembers the volume configured on the source, so that a resume has a value to restore;
        // with no source the default of 1 stays.
        if (Engine::AudioSource* bgm = m_bgm.get()) m_oldBgmVolume = bgm->volume();
    }

    void Dispose() { Dispose(true); }

    int playBgmId() const { return m_playBgmId; }
    bool isPauseBgm() const { return m_isPauseBgm; }
    bool isPauseEffect() const { return m_isPauseEffect; }

    std::shared_ptr<Engine::AudioClip> loadClip(int soundId) {
        const std::string path = getResPath(soundId);
        auto clip = Engine::Resources::load<Engine::AudioClip>(path);
        if (!clip) Console::error("Failed load audio clip {0}", path);
        return clip;
    }

    std::shared_ptr<Engine::AudioClip> getEffectClip(int soundId) {
        if (auto it = m_effectClips.find(soundId); it != m_effectClips.end()) return it->second;
        auto clip = loadClip(soundId);
        // A failed load is not cached, so the next request for that id tries the resource again
        // and logs again.
        if (clip) m_effectClips.emplace(soundId, clip);
        return clip;
    }

    // Bypasses the effect cache: the manager keeps just the current track, in m_bgmClip.
    std::shared_ptr<Engine::AudioClip> getBgmClip(int soundId) { return loadClip(soundId); }

    // The first effect source that is free: not playing, or playing without a clip (one-shots only).
    Engine::AudioSource* getEffectSource() {
        for (const auto& ref : m_effects) {
            Engine::AudioSource* source = ref.get();
            if (source && isFree(*source)) return source;
        }
        // Nothing is queued: on nullptr the play methods drop the sound.
        Console::warning("Effect sound is all plyaing!");
        return nullptr;
    }

    void playOneShot(int soundId) {
        // Paused sources look free to getEffectSource, so without the pause check a new sound
        // could land on a source waiting to resume.
        if (soundId == 0 || m_isPauseEffect) return;
        Engine::AudioSource* source = getEffectSource();
        if (!source) return;
        // The source may have carried a loop before, which left its loop flag on.
        source->setLoop(false);
        source->playOneShot(getEffectClip(soundId));
    }

    void playLoop(int soundId) {
        // One loop per id: a repeated call while the id is still registered does nothing, even if
        // its source is paused.
        if (soundId == 0 || m_isPauseEffect || m_loopEffectSources.count(soundId)) return;
        Engine::AudioSource* source = getEffectSource();
        if (!source) return;
        source->setLoop(true);
        // Having a clip set marks the playing source as taken, so other effects skip it until
        // stopLoop.
        source->setClip(getEffectClip(soundId));
        source->play();
        m_loopEffectSources.emplace(soundId, Engine::Ref<Engine::AudioSource>(source));
    }

    void stopLoop(int soundId) {
        auto it = m_loopEffectSources.find(soundId);
        if (it == m_loopEffectSources.end()) return;
        if (Engine::AudioSource* source = it->second.get()) {
            source->stop();
            // Without a clip the source counts as free again, even while it later plays one-shots.
            source->setClip(nullptr);
        }
        m_loopEffectSources.erase(it);
    }

    bool isPlayingLoop(int soundId) const {
        auto it = m_loopEffectSources.find(soundId);
        if (it == m_loopEffectSources.end()) return false;
        Engine::AudioSource* source = it->second.get();
        // False for a paused loop too, although its entry stays and playLoop still refuses the id.
        return source && source->isPlaying();
    }

    void playBgm(int soundId) {
        // Asking for the current track again must not restart it; the id is reset to 0 by Dispose.
        if (soundId == 0 || soundId == m_playBgmId) return;
        Engine::AudioSource* bgm = m_bgm.get();
        if (bgm && bgm->isPlaying()) bgm->stop();
        m_playBgmId = soundId;
        m_bgmClip = loadClip(soundId);
        if (!bgm) return;
        // isLoop picks how the clip is started; the source's own loop flag is not touched here.
        if (isLoop(soundId)) {
            bgm->setClip(m_bgmClip);
            bgm->play();
        } else {
            bgm->stop();
            bgm->playOneShot(m_bgmClip);
        }
    }

    // Mutes instead of stopping, so a track started by playBgm during the pause is silent until
    // resume. From volume 0.8, pausing saves 0.8 and sets 0; resuming sets 0.8 again.
    void setPauseBgm(bool isPause) {
        const bool wasPaused = m_isPauseBgm;
        m_isPauseBgm = isPause;
        Engine::AudioSource* bgm = m_bgm.get();
        if (!bgm) return;
        if (isPause) {
            // A second pause must not save the silenced volume over the real one.
            if (!wasPaused) m_oldBgmVolume = bgm->volume();
            bgm->setVolume(0.0f);
        } else {
            bgm->setVolume(m_oldBgmVolume);
        }
    }

    void setPauseEffect(bool isPause) {
        m_isPauseEffect = isPause;
        for (const auto& ref : m_effects) {
            Engine::AudioSource* source = ref.get();
            if (!source) continue;
            // A paused source no longer counts as playing; resuming looks for the paused ones.
            if (isPause && source->isPlaying()) source->pause();
            else if (!isPause && source->playback().isPaused()) source->unPause();
        }
    }

    // Same test as getEffectSource without the warning. Missing sources are skipped, so an empty
    // list gives true.
    bool isAllPlayingEffects() const {
        for (const auto& ref : m_effects)
            if (Engine::AudioSource* source = ref.get(); source && isFree(*source)) return false;
        return true;
    }

    std::string getPlayingEffectNames() const {
        std::string names;
        for (size_t i = 0; i < m_effects.size(); ++i) {
            Engine::AudioSource* source = m_effects[i].get();
            // One-shots set no clip on their source, so they are not named here.
            if (!source || !source->isPlaying() || !source->clip()) continue;
            names += source->clip()->name();
            if (i + 1 < m_effects.size()) names += ",";
        }
        return names;
    }

    // Set by the template.
    Engine::Ref<Engine::AudioSource> m_bgm;
    std::vector<Engine::Ref<Engine::AudioSource>> m_effects;

protected:
    virtual std::string getResPath(int soundId) = 0;
    virtual bool isLoop(int soundId) = 0;

    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        if (Engine::AudioSource* bgm = m_bgm.get()) bgm->stop();
        for (const auto& ref : m_effects)
            if (Engine::AudioSource* source = ref.get()) source->stop();
        // Compare before m_bgmClip is reset, or the test would be against null; a clip that
        // someone else put on the source is left alone.
        if (Engine::AudioSource* bgm = m_bgm.get(); bgm && bgm->clip() == m_bgmClip) bgm->setClip(nullptr);
        m_bgmClip.reset();
        m_effectClips.clear();
        m_loopEffectSources.clear();
        m_playBgmId = 0;
    }

private:
    // One-shots can overlap on one source, so playing without a clip still leaves room; starting a
    // loop there would replace a clip already set.
    static bool isFree(const Engine::AudioSource& source) { return !source.isPlaying() || !source.clip(); }

    int m_playBgmId = 0;
    std::shared_ptr<Engine::AudioClip> m_bgmClip;
    std::map<int, std::shared_ptr<Engine::AudioClip>> m_effectClips;
    std::map<int, Engine::Ref<Engine::AudioSource>> m_loopEffectSources;
    bool m_isPauseBgm = false;
    bool m_isPauseEffect = false;
    float m_oldBgmVolume = 1.0f;
};

}  // namespace Corvex
