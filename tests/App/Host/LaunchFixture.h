#pragma once
// The whole game launched in this process: a fresh data folder, the built resources, no store page
// reachable (the version check answers "no update" at once), the content registered; frames stepped the way
// the host steps them, with the services' and the network's answers handed over first. Every launch starts
// and ends with the game's reset list (the engine's and the framework's with it), so nothing one launch read
// or cached (the cipher key pair, the player model, the services) reaches the next one. The device clock
// starts at GameHost::scriptClock() and runs in real time; a test moves it with its own clock source.
#include <gtest/gtest.h>

#include <string>

#include "App/GameHost.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Paths.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Services/GameSceneManager.h"
#include "tests/support/TestSupport.h"

namespace TestSupport {

class LaunchFixture : public ::testing::Test {
protected:
    explicit LaunchFixture(std::string dataTag) : m_dataTag(std::move(dataTag)) {}

    void SetUp() override {
        resetGameProcessState();
        Engine::Paths::setDataDir(makeTempDir(m_dataTag));
        Engine::Paths::setResourceDir(binaryDir() + "/Resources");
        Engine::Preferences::resetShared();
        // Every launch starts on the scripted runs' date, whatever the machine's calendar says: the dated
        // gifts and events of the tables open only in the tests that move the clock to them.
        // A relaunch inside a test resets the process, which puts the system clock back: the device's clock
        // runs on across it, as a phone's does.
        setDeviceClock(std::make_shared<Engine::StartedClockSource>(GameHost::scriptClock()));
        m_keepClock = gameProcessResetting().connect([this] { Engine::Clocks::setSource(m_clock); });
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
        GameHost::registerContent();
    }
    void TearDown() override {
        m_keepClock.disconnect();
        resetGameProcessState();
        Engine::Network::clearOverride();
        Engine::Preferences::resetShared();
        Engine::Clocks::setSource({});
    }

    static void frame() {
        Engine::ServiceDispatcher::drain();
        Engine::HttpClient::instance().dispatchCompletions();
        Engine::Driver::step(1.0f / 60.0f);
    }
    template <class F>
    static bool runUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    static SingleGame* singleGame() {
        if (!GameManager::initialized()) return nullptr;
        SingleGame* game = nullptr;
        return GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
    }
    static bool atIdle() {
        SingleGame* game = singleGame();
        return game && game->getCurStateCase() == static_cast<int>(SingleGameStateMachine::eCase::Idle);
    }
    template <class S>
    static S* currentScene() {
        return GameSceneManager::initialized() ? GameSceneManager::instance()->getCurrentScene<S>() : nullptr;
    }

    // The device clock from here on, kept across the test's relaunches (a StartedClockSource on another date,
    // or a ManualClockSource the test moves).
    void setDeviceClock(std::shared_ptr<Engine::ClockSource> clock) {
        m_clock = std::move(clock);
        Engine::Clocks::setSource(m_clock);
    }

private:
    std::string m_dataTag;
    std::shared_ptr<Engine::ClockSource> m_clock;
    Engine::SignalConnection m_keepClock;
};

}  // namespace TestSupport
