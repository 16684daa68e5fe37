/*
 * Turns play requests into clips running on pooled speakers. A request goes through play(), which
 * fetches the cached package and picks a speaker, then setSpeaker(), which waits while an ad is
 * open, and last startOn(), which applies the channel's switch and starts the source. A playlist
 * routine watches the music speaker and feeds the next track into the same path. Fades, waits and
 * the device listener finish later, so they hold Refs and check them before use. initialize() has
 * to fill the pools first; with empty pools a request makes no sound.
 */
#include "Scripts/Sound/SoundManager.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSettings.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Advertisement/GameAdsManager.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserEventMap.h"
#include "Scripts/User/UserMap.h"

using Corvex::Console;

// Just the object that instance() returns after the base set-up installs itself, so a second
// manager does not take over the sound service.
void SoundManager::onCreated() {
    Corvex::SoundManager<SoundManager>::onCreated();
    if (SoundManager::instance() == this) m_installed.install(this);
}

void SoundManager::onDestroyed() {
    // An id of 0 means that no listener is registered; initialize() tests the same value before it
    // adds one.
    if (m_audioListener) Engine::AudioSettings::removeConfigurationChangedListener(m_audioListener);
    m_audioListener = 0;
    m_installed.uninstall();
    Corvex::SoundManager<SoundManager>::onDestroyed();
}

void SoundManager::initialize() {
    if (!m_bgmSpeakerPool.empty() || !m_seSpeakerPool.empty()) {
        Console::warning("SoundManager is already initialized");
        return;
    }
    Console::check(m_bgmHolder.get() != nullptr, "SoundManager: the music holder is missing");
    Console::check(m_seHolder.get() != nullptr, "SoundManager: the effect holder is missing");
    // Makes count child objects under the holder, each with a silent source and a Speaker, and
    // stores the speakers in the pool. An m_resId of 0 marks a speaker that has had no sound yet;
    // stop(int) ignores id 0, so it cannot match such a speaker.
    auto build = [](Engine::Object* holder, const char* name, int count, std::vector<Engine::Ref<Speaker>>& pool) {
        for (int i = 0; i < count; ++i) {
            auto* object = Engine::Object::create(name, holder);
            auto* source = object->addComponent<Engine::AudioSource>();
            source->setPlayOnAwake(false);
            source->setLoop(false);
            auto* speaker = object->addComponent<Speaker>();
            speaker->m_resId = 0;
            pool.emplace_back(speaker);
        }
    };
    build(m_bgmHolder.get(), "Bgm_Speaker", MAX_BGM_POOL_SIZE, m_bgmSpeakerPool);
    build(m_seHolder.get(), "SE_Speaker", MAX_SE_POOL_SIZE, m_seSpeakerPool);
    // The framework's helpers (playing names, all busy) see the same sources.
    if (!m_bgmSpeakerPool.empty()) m_bgm = Engine::Ref<Engine::AudioSource>(m_bgmSpeakerPool[0].get()->sound());
    for (const auto& speaker : m_seSpeakerPool) m_effects.emplace_back(speaker.get()->sound());
    if (!m_audioListener) {
        Engine::Ref<SoundManager> self(this);
        m_audioListener = Engine::AudioSettings::addConfigurationChangedListener([self](bool deviceWasChanged) {
            if (auto* manager = self.get()) manager->onAudioConfigurationChanged(deviceWasChanged);
        });
    }
}

std::string SoundManager::getResPath(int soundId) {
    return GameTableManager::instance().getResourceFullPath(soundId);
}

bool SoundManager::isLoop(int soundId) {
    (void)soundId;
    return false;
}

// Loads a clip on the first request for an id and answers later ones from the map. The type stored
// is that of the first request. The returned pointer may be kept by fades and waiting routines,
// since entries are not erased while the manager lives.
const SoundPackage* SoundManager::getPackage(int resId, SoundType type) {
    if (auto it = m_soundPackages.find(resId); it != m_soundPackages.end()) return it->second.get();
    auto clip = Engine::Resources::load<Engine::AudioClip>(getResPath(resId));
    Console::check(clip != nullptr, "SoundManager: no audio clip for sound {0}", resId);
    // Kept even without a clip, so a missing sound is looked for once.
    auto& package = m_soundPackages[resId] = std::make_unique<SoundPackage>(clip, type);
    return package.get();
}

// The three short forms pass true for forceStopBgmList, so a music request through them ends a
// running playlist; the playlist itself uses the full form with false.
void SoundManager::play(const SoundPlay& sound) {
    play(true, sound.resId, sound.type, sound.prevFadeOut, sound.curFadeIn, sound.loop, sound.sameCount);
}

void SoundManager::play(int resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop, int sameCount) {
    play(true, resId, type, prevFadeOut, curFadeIn, loop, sameCount);
}

void SoundManager::play(eResource resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
                        int sameCount) {
    play(true, static_cast<int>(resId), type, prevFadeOut, curFadeIn, loop, sameCount);
}

// Music has one speaker and replaces what is playing, after a fade-out if needed. An effect takes
// the first free speaker in pool order, and if there is none the request ends without a new sound.
void SoundManager::play(bool forceStopBgmList, int resId, SoundType type, float prevFadeOut, float curFadeIn,
                        bool loop, int sameCount) {
    if (resId == 0) return;
    const SoundPackage* package = getPackage(resId, type);
    if (type == SoundType::Bgm) {
        if (forceStopBgmList) stopBgmList();
        if (m_bgmSpeakerPool.empty()) return;
        Speaker* speaker = m_bgmSpeakerPool[0].get();
        Engine::AudioSource* source = speaker ? speaker->sound() : nullptr;
        if (!source) return;
        // With nothing audible to fade, the new track starts right away and prevFadeOut is not
        // used.
        if (!source->clip() || !source->isPlaying()) {
            setSpeaker(type, resId, speaker, package, curFadeIn, loop);
            return;
        }
        // Ends a fade still running on this source, so that two tweens do not drive its volume at
        // the same time.
        Engine::Tweens::kill(source);
        Engine::Ref<SoundManager> self(this);
        Engine::Ref<Speaker> target(speaker);
        Engine::Tweens::volume(source, 0.0f, prevFadeOut)
            .setUnscaledTime()
            .onComplete([self, target, type, resId, package, curFadeIn, loop] {
                if (auto* manager = self.get())
                    if (auto* s = target.get()) manager->setSpeaker(type, resId, s, package, curFadeIn, loop);
            });
        return;
    }

    std::vector<Speaker*> same;
    for (const auto& ref : m_seSpeakerPool) {
        Speaker* speaker = ref.get();
        Engine::AudioSource* source = speaker ? speaker->sound() : nullptr;
        if (!source) continue;
        // A finished effect keeps its clip until a later request passes here. Clearing it marks
        // the speaker as free, because the next test looks at the clip alone.
        if (!source->isPlaying()) source->setClip(nullptr);
        if (!source->clip()) {
            setSpeaker(type, resId, speaker, package, curFadeIn, loop);
            return;
        }
        // Counts the copies met before a free speaker. With sameCount 3 and copies on speakers 0
        // to 3, the fourth makes the size 4, so the oldest of them fades out, the list drops back
        // to 3 and the scan goes on to speaker 4 for the new sound.
        if (speaker->m_resId != resId) continue;
        same.push_back(speaker);
        if (static_cast<int>(same.size()) <= sameCount) continue;
        // The copy that has played longest gives way (ties: the later one).
        size_t oldest = 0;
        for (size_t i = 1; i < same.size(); ++i)
            if (same[i]->sound()->timeSamples() >= same[oldest]->sound()->timeSamples()) oldest = i;
        // clearClip is true so that the speaker becomes free when the fade ends; until then it
        // still has its clip and is not reused.
        fadeOut(same[oldest], prevFadeOut, true);
        same.erase(same.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
}

// Lowers the volume to 0 in unscaled time and stops the source only on completion. With clearClip
// false the clip and m_resId stay as they were.
void SoundManager::fadeOut(Speaker* speaker, float duration, bool clearClip) {
    Engine::AudioSource* source = speaker->sound();
    if (!source) return;
    Engine::Tweens::kill(source);
    Engine::Ref<Engine::AudioSource> target(source);
    Engine::Tweens::volume(source, 0.0f, duration).setUnscaledTime().onComplete([target, clearClip] {
        if (auto* s = target.get()) {
            s->stop();
            if (clearClip) s->setClip(nullptr);
        }
    });
}

// A game without an ads manager counts as having no ad open, so sounds are not held back there.
bool SoundManager::adsClosed() { return !GameAdsManager::initialized() || GameAdsManager::instance()->isClosed(); }

void SoundManager::setSpeaker(SoundType type, int resId, Speaker* speaker, const SoundPackage* package,
                              float curFadeIn, bool loop) {
    if (!speaker) return;
    if (adsClosed()) {
        startOn(speaker, type, resId, package, curFadeIn, loop);
        return;
    }
    // The routine receives Refs instead of raw pointers because the manager or the speaker may be
    // destroyed while it waits for the ad to close.
    startRoutine(coStartWhenClosed(Engine::Ref<SoundManager>(this), Engine::Ref<Speaker>(speaker), type, resId,
                                   package, curFadeIn, loop));
}

Engine::Routine SoundManager::coStartWhenClosed(Engine::Ref<SoundManager> self, Engine::Ref<Speaker> speaker,
                                                SoundType type, int resId, const SoundPackage* package,
                                                float curFadeIn, bool loop) {
    auto closed = [] { return adsClosed(); };
    co_await Engine::waitUntil(closed);
    if (auto* manager = self.get())
        if (auto* s = speaker.get()) manager->startOn(s, type, resId, package, curFadeIn, loop);
}

// Final step of each start, direct or delayed. The switch is read here and not at the request, so
// a change made during a fade or an ad still counts.
void SoundManager::startOn(Speaker* speaker, SoundType type, int resId, const SoundPackage* package, float curFadeIn,
                           bool loop) {
    Engine::AudioSource* source = speaker->sound();
    if (!source) return;
    speaker->m_resId = resId;
    source->setClip(package ? package->Clip() : nullptr);
    source->setLoop(loop);
    const bool active = type == SoundType::Bgm ? m_isActiveBgm : m_isActiveSE;
    // Removes the remaining volume tween before the new level is set; an old fade-out would
    // otherwise pull the new sound to 0 and stop it.
    Engine::Tweens::kill(source);
    // A switched-off channel still plays, at volume 0, so that setActiveBgm() or setActiveSE() can
    // make the running sound audible again.
    if (!active) {
        source->setVolume(0.0f);
    } else if (curFadeIn <= 0.0f) {
        source->setVolume(1.0f);
    } else {
        Engine::Tweens::volume(source, 1.0f, curFadeIn).setUnscaledTime();
    }
    source->play();
}

// Acts on the first speaker with this id, music before effects, so further copies of an effect go
// on playing. curFadeIn serves as the length of the fade-out.
void SoundManager::stop(int resId, float curFadeIn) {
    if (resId == 0) return;
    for (const auto* pool : {&m_bgmSpeakerPool, &m_seSpeakerPool})
        for (const auto& ref : *pool)
            if (Speaker* speaker = ref.get(); speaker && speaker->m_resId == resId) {
                fadeOut(speaker, curFadeIn, false);
                return;
            }
}

void SoundManager::stop(eResource resId, float curFadeIn) { stop(static_cast<int>(resId), curFadeIn); }

// Effects stop at once and ignore curFadeIn, while music fades out over that time.
void SoundManager::stop(SoundType type, float curFadeIn) {
    if (type == SoundType::SE) {
        for (const auto& ref : m_seSpeakerPool)
            if (Speaker* speaker = ref.get(); speaker && speaker->sound()) speaker->sound()->stop();
        return;
    }
    for (const auto& ref : m_bgmSpeakerPool)
        if (Speaker* speaker = ref.get()) fadeOut(speaker, curFadeIn, false);
}

// Pauses the first match only, searching the music speaker before the effects.
void SoundManager::pause(int resId) {
    for (const auto* pool : {&m_bgmSpeakerPool, &m_seSpeakerPool})
        for (const auto& ref : *pool)
            if (Speaker* speaker = ref.get(); speaker && speaker->m_resId == resId) {
                if (speaker->sound()) speaker->sound()->pause();
                return;
            }
}

void SoundManager::pause(eResource resId) { pause(static_cast<int>(resId)); }

void SoundManager::pause(SoundType type) {
    for (const auto& ref : type == SoundType::Bgm ? m_bgmSpeakerPool : m_seSpeakerPool)
        if (Speaker* speaker = ref.get(); speaker && speaker->sound()) speaker->sound()->pause();
}

void SoundManager::unPause(SoundType type) {
    for (const auto& ref : type == SoundType::Bgm ? m_bgmSpeakerPool : m_seSpeakerPool)
        if (Speaker* speaker = ref.get(); speaker && speaker->sound()) speaker->sound()->unPause();
}

void SoundManager::pauseAll() {
    pause(SoundType::Bgm);
    pause(SoundType::SE);
}

void SoundManager::unPauseAll() {
    unPause(SoundType::Bgm);
    unPause(SoundType::SE);
}

// Changes the volume and leaves playback running, so music switched back on continues from where
// it has got to, not from the start. The stored flag covers sounds that start later.
void SoundManager::setActiveBgm(bool active) {
    m_isActiveBgm = active;
    for (const auto& ref : m_bgmSpeakerPool)
        if (Speaker* speaker = ref.get(); speaker && speaker->sound()) speaker->sound()->setVolume(active ? 1.0f : 0.0f);
}

void SoundManager::setActiveSE(bool active) {
    m_isActiveSE = active;
    for (const auto& ref : m_seSpeakerPool)
        if (Speaker* speaker = ref.get(); speaker && speaker->sound()) speaker->sound()->setVolume(active ? 1.0f : 0.0f);
}

void SoundManager::setActiveAll(bool active) {
    setActiveBgm(active);
    setActiveSE(active);
}

// Ends the routine only; the current track plays on, and m_bgmList keeps its ids.
void SoundManager::stopBgmList() {
    if (m_bgmListRoutine.running()) stopRoutine(m_bgmListRoutine);
    m_bgmListRoutine = {};
}

void SoundManager::playBgmList(const std::vector<int>& ids) {
    m_bgmList = ids;
    m_bgmListIndex = 0;
    // An empty list does not stop the music. A routine already running stays alive but idle, as
    // coPlayBgmList() skips its work while the list is empty.
    if (ids.empty()) return;
    stopBgmList();
    // Passes false because true would make play() stop the playlist. The first track is requested
    // before the routine starts, and the routine waits a frame before its first look at the
    // speaker.
    play(false, m_bgmList[0], SoundType::Bgm, 0.0f, 0.0f, false, 3);
    m_bgmListRoutine = startRoutine(coPlayBgmList(Engine::Ref<SoundManager>(this)));
}

// Polls the music speaker once per frame and moves on when its track has ended. The manager is
// fetched from the Ref again after each wait, and the routine finishes when it is gone.
Engine::Routine SoundManager::coPlayBgmList(Engine::Ref<SoundManager> self) {
    while (true) {
        co_await Engine::nextFrame();
        SoundManager* manager = self.get();
        if (!manager) co_return;
        if (manager->m_bgmList.empty() || manager->m_bgmSpeakerPool.empty()) continue;
        Speaker* speaker = manager->m_bgmSpeakerPool[0].get();
        Engine::AudioSource* source = speaker ? speaker->sound() : nullptr;
        if (!source || !source->clip()) continue;
        // The engine rewinds a source that reached its clip's end, so a stopped (not paused) one has ended too.
        const bool ended = source->timeSamples() >= source->clip()->samples() ||
                           (!source->isPlaying() && !source->playback().isPaused());
        // A paused track that has not reached its end does not count as ended, so pausing the
        // music also holds the playlist.
        if (!ended) continue;
        // Wraps at the end of the list: with 3 tracks, index 2 gives (2 + 1) % 3 = 0. A list of
        // one track repeats it, since (0 + 1) % 1 is 0.
        manager->m_bgmListIndex = (manager->m_bgmListIndex + 1) % static_cast<int>(manager->m_bgmList.size());
        manager->play(false, manager->m_bgmList[static_cast<size_t>(manager->m_bgmListIndex)], SoundType::Bgm, 0.0f,
                      0.0f, false, 3);
    }
}

// Looks up the music of the current map by game type: the room's map for PVP, the player's current
// map for the two single modes. A missing room, id or table row leaves bgm at 0, and then nothing
// is restarted.
void SoundManager::onAudioConfigurationChanged(bool deviceWasChanged) {
    if (!deviceWasChanged) return;
    IGameFlow* flow = GameServices::gameFlow();
    if (!flow) return;
    const auto& tables = GameTableManager::instance();
    int bgm = 0;
    switch (flow->gameType()) {
        case eGameType::PVP:
            if (auto room = flow->localPVPRoom())
                if (const auto* row = tables.getRow<PVPMapRow>(eTable::PVPMap, room->mapId)) bgm = row->bgmResId;
            break;
        case eGameType::SingleEventMap: {
            const int id = User::instance().userEventMap().curEventMapId;
            if (id > 0)
                if (const auto* row = tables.getRow<EventMapRow>(eTable::EventMap, id)) bgm = row->bgmResId;
            break;
        }
        case eGameType::Single: {
            const int id = User::instance().userMap().curMapId();
            if (id > 0)
                if (const auto* row = tables.getRow<MapRow>(eTable::Map, id)) bgm = row->bgmResId;
            break;
        }
        default: break;
    }
    // Passing true ends a running playlist, which would otherwise replace the map's music. The
    // 2-second fade-out applies only if a track is still playing; otherwise the music starts
    // directly.
    if (bgm != 0) play(true, bgm, SoundType::Bgm, 2.0f, 0.0f, true, 3);
}
