#pragma once
// The logo scene brings the game up: the managers in order, the player loaded (written once on a first
// start), the platform sign-in started without waiting, the store-version check, the ad manager with the
// stored no-ads flag, and then the single game behind the loading screen (funnel FirstOpen, type Single).
// The checker answers once (its own request time-out answers "no update"); a check that never answers at all
// counts as "no update" after kVersionAnswerWait. An update message waiting for the player holds everything
// until it is answered; whichever answer comes, the single game is loaded once. An ad service that does not
// answer its start within kAdsAnswerWait is logged and start-up goes on without ads.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scenes/GameScene.h"

namespace Corvex {
class AndroidVersionChecker;
}

class LogoScene : public GameScene {
public:
    static constexpr float kVersionCheckTimeOut = 2.0f;
    // Past the checker's own time-out: only a checker that never answers reaches it.
    static constexpr float kVersionAnswerWait = kVersionCheckTimeOut + 1.0f;
    static constexpr int kUpdateMessageId = 2105;
    // The ad network answers its start within a frame or two, a slow network within seconds; one that never
    // answers must not keep the player on the logo, so past this (real time) the game goes on without ads.
    static constexpr double kAdsAnswerWait = 10.0;

    void awake() override;
    void initialize() override;

    // Marks the check done and starts the wait for the ad manager, once however often it is called.
    void doneVersionChecked();
    bool isVersionChecked() const { return m_isVersionChecked; }
    // The managers as they came up, in order (a manager this build does not have is left out).
    const std::vector<std::string>& startedManagers() const { return m_startedManagers; }
    bool isPlayerLoaded() const { return m_playerLoaded; }
    bool isVersionAnswered() const { return m_isVersionAnswered; }
    // How many times the single game was asked for (once per start-up).
    int singleGameLoads() const { return m_singleGameLoads; }

    // The store-version checker's answer.
    void onVersionAnswer(bool needUpdate, const std::string& storeVersion);

    // Set on the scene object.
    Engine::Ref<Corvex::AndroidVersionChecker> m_androidVersionChecker;
    // The game's pool list (the effects' templates, then the single-game HUD's pooled widgets), given to the
    // pool manager when it has none yet.
    std::vector<GamePoolManager::Pool> m_gamePools;

private:
    void startManagers();
    void runVersionCheck();
    void proceed();
    void startWaitAds();
    static Engine::Routine coVersionTimeOut(Engine::Ref<LogoScene> self, float seconds);
    static Engine::Routine coWaitAds(Engine::Ref<LogoScene> self);

    bool m_isVersionChecked = false;
    bool m_isVersionAnswered = false;
    bool m_isWaitingAds = false;
    int m_singleGameLoads = 0;
    bool m_playerLoaded = false;
    std::vector<std::string> m_startedManagers;
};
