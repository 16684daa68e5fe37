// The game from launch, in this process: Start, Logo (the managers in order, the player, the version check,
// the ads), then the single game behind the loading screen until its Idle state; a second launch on the same
// data folder reads the player back and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/GameHost.h"
#include "Content/Scenes/StartScene.h"
#include "Corvex/EventBus/EventManager.h"
#include "Corvex/VersionCheck/AndroidVersionChecker.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Sound/SoundManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class GameLaunchTest : public TestSupport::LaunchFixture {
protected:
    GameLaunchTest() : LaunchFixture("launch") {}

    static LogoScene* logoScene() { return currentScene<LogoScene>(); }
    // From launch to the logo scene's first frame.
    static LogoScene* launchToLogo() {
        EXPECT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        EXPECT_TRUE(runUntil([] { return logoScene() != nullptr && logoScene()->isPlayerLoaded(); }, 30));
        return logoScene();
    }
};

TEST_F(GameLaunchTest, AFirstLaunchBringsTheManagersUpInOrderWritesTheDefaultsOnceAndReachesIdle) {
    LogoScene* logo = launchToLogo();
    ASSERT_NE(logo, nullptr);
    const std::vector<std::string> order = {"LocalManager", "GameTableManager",     "GamePoolManager",
                                            "GameMsgManager", "TimeManager",        "GameSchedulerManager",
                                            "SoundManager", "BotManager",         "GameRankingManager"};
    EXPECT_EQ(logo->startedManagers(), order);
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 1);  // every default record in one transaction
    EXPECT_FALSE(GamePoolManager::instance()->gamePools().empty());
    EXPECT_TRUE(SoundManager::instance()->isInitialized());
    // The ranking came up from the tables and the stored close time (none yet: one millisecond before 1970).
    GameRankingManager* ranking = GameRankingManager::instance();
    EXPECT_TRUE(ranking->isInitialized());
    EXPECT_EQ(ranking->refreshInterval(), GameTableManager::instance().getCommonIntValue(eCommon::RankingRefreshInterval));
    EXPECT_EQ(ranking->rankingOpenRodLevel(), GameTableManager::instance().getCommonIntValue(eCommon::RankingOpenRodLevel));
    EXPECT_EQ(ranking->resetTime(), Engine::DateTime::fromUnixMilliseconds(-1));
    EXPECT_GT(ranking->refreshTime(), Engine::TrustedClock::utcNow());

    ASSERT_TRUE(runUntil(atIdle, 1200));
    SingleGame* game = singleGame();
    EXPECT_EQ(GameSceneManager::instance()->currentSceneName(), eScene::SingleGame);
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Logo);
    EXPECT_EQ(game->GameBase::gameType(), eGameType::Single);
    ASSERT_NE(game->player(), nullptr);
    ASSERT_NE(game->dayController(), nullptr);
    EXPECT_NE(game->dayController()->day(), nullptr);
    EXPECT_FALSE(game->dayController()->pause());
    // Nothing more was written on the way.
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 1);
}

TEST_F(GameLaunchTest, ASecondLaunchOnTheSameDataRestoresThePlayerAndWritesNothingAtStartUp) {
    ASSERT_NE(launchToLogo(), nullptr);
    User::instance().userCurrency().increaseGold(4321);  // saves
    const long long saved = User::instance().userCurrency().gold();
    const std::string storedText = Engine::Preferences::shared().getString("Currency");
    // The running game moves on in memory; the store still says what was saved.
    User::instance().userCurrency().increaseGold(1);
    Engine::Preferences::shared().setString("Currency", storedText);
    ASSERT_TRUE(Engine::Preferences::shared().flush());

    // The relaunch: a fresh engine and store handle on the same folder.
    Engine::Driver::reset();
    Engine::Preferences::resetShared();
    GameHost::registerContent();
    ASSERT_NE(launchToLogo(), nullptr);
    EXPECT_EQ(User::instance().userCurrency().gold(), saved);
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 0);
    ASSERT_TRUE(runUntil(atIdle, 1200));
    EXPECT_EQ(Engine::Preferences::shared().commitCount(), 0);
}

TEST_F(GameLaunchTest, AVersionCheckThatNeverAnswersCountsAsNoUpdateAfterItsTimeOut) {
    // A logo scene whose checker is gone before it could answer: no answer ever comes.
    Engine::Scenes::registerScene(std::string(eScene::Logo), [] {
        buildLogoScene();
        if (auto* checker = Engine::Object::findFirstObjectOfType<Corvex::AndroidVersionChecker>())
            Engine::Object::destroyImmediate(checker);
    });
    LogoScene* logo = launchToLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->isVersionChecked());
    // Still waiting just before the time-out; gone on once it has passed.
    const int timeOutFrames = static_cast<int>(LogoScene::kVersionAnswerWait * 60.0f);
    for (int i = 0; i < timeOutFrames - 10; ++i) frame();
    ASSERT_NE(logoScene(), nullptr);
    EXPECT_FALSE(logoScene()->isVersionChecked());
    EXPECT_TRUE(runUntil([] { return !logoScene() || logoScene()->isVersionChecked(); }, 30));
    EXPECT_TRUE(runUntil(atIdle, 1200));
}

// Touch reaches the controller only as button-input events: a charge and release at idle casts the hook.
TEST_F(GameLaunchTest, AtIdleTheFishingButtonsEventsChargeAndCastThroughTheController) {
    ASSERT_NE(launchToLogo(), nullptr);
    ASSERT_TRUE(runUntil(atIdle, 1200));
    SingleGame* game = singleGame();
    ASSERT_NE(game->playerControllerComponent(), nullptr);
    ASSERT_TRUE(runUntil([game] { return game->controllerState() == static_cast<int>(eSingleControllerState::Idle); }, 60));
    using namespace Corvex::Events;
    auto raise = [](ePointer pointer, float held) {
        auto* args = EventManager::Allocate<UIButtonInputEventArgs>();
        EventManagerEx::Invoke(args->Config(eUIButtonInputEvent::Casting, pointer, held));
    };
    raise(ePointer::PointerDown, 0.0f);
    std::vector<int> states{game->controllerState()};
    for (int i = 1; i <= 40; ++i) {
        raise(ePointer::PointerHeld, static_cast<float>(i) / 60.0f);
        frame();
        if (states.back() != game->controllerState()) states.push_back(game->controllerState());
    }
    raise(ePointer::PointerUp, 40.0f / 60.0f);
    for (int i = 0; i < 5; ++i) frame();
    if (states.back() != game->controllerState()) states.push_back(game->controllerState());
    EXPECT_NE(std::find(states.begin(), states.end(), 3), states.end()) << "never charged";  // ControlPower
    EXPECT_NE(std::find(states.begin(), states.end(), static_cast<int>(eSingleControllerState::Casting)), states.end())
        << "never cast";
}

}  // namespace
