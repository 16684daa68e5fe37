#pragma once
// The logo scene brings the game up: the managers in order, the player loaded (written once on a first
// start), the platform sign-in started without waiting, the store-version check, the ad manager with the
// stored no-ads flag, and then the single game behind the loading screen (funnel FirstOpen, type Single).
// A version check that has not answered within its time-out counts as "no update".
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Scenes/GameScene.h"

namespace Corvex {
class AndroidVersionChecker;
}

class LogoScene : public GameScene {
public:
    static constexpr float kVersionCheckTimeOut = 2.0f;
    static constexpr int kUpdateMessageId = 2105;

    void awake() override;
    void initialize() override;

    // Marks the check done and starts the wait for the ad manager.
    void doneVersionChecked();
    bool isVersionChecked() const { return m_isVersionChecked; }
    // The managers as they came up, in order (a manager this build does not have is left out).
    const std::vector<std::string>& startedManagers() const { return m_startedManagers; }
    bool isPlayerLoaded() const { return m_playerLoaded; }

    // Set on the scene object.
    Engine::Ref<Corvex::AndroidVersionChecker> m_androidVersionChecker;

private:
    void startManagers();
    void runVersionCheck();
    void onVersionAnswer(bool needUpdate, const std::string& storeVersion);
    void proceed();
    static Engine::Routine coVersionTimeOut(Engine::Ref<LogoScene> self, float seconds);
    static Engine::Routine coWaitAds(Engine::Ref<LogoScene> self);

    bool m_isVersionChecked = false;
    bool m_playerLoaded = false;
    std::vector<std::string> m_startedManagers;
};
