#pragma once
// The game's music and sound effects on fixed pools of speakers (1 for music, 20 for effects) made once by
// initialize(). Music fades in real time; copies of one effect are limited; each channel has the player's
// switch; everything pauses around an ad; the map's music restarts when the audio device changes.
// Installed in GameServices as the sound service while it lives. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Corvex/Sound/SoundManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Sound/SoundPackage.h"
#include "Scripts/Services/SoundType.h"
#include "Scripts/Sound/Speaker.h"

enum class eResource : int;

class SoundManager : public Corvex::SoundManager<SoundManager>, public ISoundService {
public:
    static constexpr int MAX_BGM_POOL_SIZE = 1;
    static constexpr int MAX_SE_POOL_SIZE = 20;

    void onCreated() override;
    void onDestroyed() override;

    // Once; a second call is logged and ignored.
    void initialize();
    bool isInitialized() const { return !m_seSpeakerPool.empty(); }

    void play(bool forceStopBgmList, int resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
              int sameCount = 3);
    void play(int resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop, int sameCount = 3);
    void play(eResource resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop, int sameCount = 3);
    void setSpeaker(SoundType type, int resId, Speaker* speaker, const SoundPackage* package, float curFadeIn,
                    bool loop);
    void stop(int resId, float curFadeIn);
    void stop(eResource resId, float curFadeIn);
    void stop(SoundType type, float curFadeIn);
    void pause(int resId);
    void pause(eResource resId);
    void pause(SoundType type);
    void unPause(SoundType type);
    void pauseAll() override;
    void unPauseAll() override;
    void setActiveBgm(bool active) override;
    void setActiveSE(bool active) override;
    void setActiveAll(bool active);
    void playBgmList(const std::vector<int>& ids);

    // ISoundService: the callers' play, through the full form.
    void play(const SoundPlay& sound) override;

    bool isActiveBgm() const { return m_isActiveBgm; }
    bool isActiveSE() const { return m_isActiveSE; }
    const std::vector<Engine::Ref<Speaker>>& bgmSpeakers() const { return m_bgmSpeakerPool; }
    const std::vector<Engine::Ref<Speaker>>& seSpeakers() const { return m_seSpeakerPool; }
    bool isPlayingBgmList() const { return m_bgmListRoutine.running(); }

    // Set in the scene: the speakers of each channel are made as their children.
    Engine::Ref<Engine::Object> m_bgmHolder;
    Engine::Ref<Engine::Object> m_seHolder;

protected:
    std::string getResPath(int soundId) override;
    bool isLoop(int soundId) override;

private:
    const SoundPackage* getPackage(int resId, SoundType type);
    void startOn(Speaker* speaker, SoundType type, int resId, const SoundPackage* package, float curFadeIn, bool loop);
    void fadeOut(Speaker* speaker, float duration, bool clearClip);
    void stopBgmList();
    void onAudioConfigurationChanged(bool deviceWasChanged);
    static bool adsClosed();
    static Engine::Routine coStartWhenClosed(Engine::Ref<SoundManager> self, Engine::Ref<Speaker> speaker, SoundType type,
                                             int resId, const SoundPackage* package, float curFadeIn, bool loop);
    static Engine::Routine coPlayBgmList(Engine::Ref<SoundManager> self);

    std::map<int, std::unique_ptr<SoundPackage>> m_soundPackages;
    std::vector<Engine::Ref<Speaker>> m_bgmSpeakerPool;
    std::vector<Engine::Ref<Speaker>> m_seSpeakerPool;
    bool m_isActiveBgm = true;
    bool m_isActiveSE = true;
    Engine::RoutineHandle m_bgmListRoutine;
    std::vector<int> m_bgmList;
    int m_bgmListIndex = 0;
    int m_audioListener = 0;
    ScopedService<ISoundService> m_installed;
};
