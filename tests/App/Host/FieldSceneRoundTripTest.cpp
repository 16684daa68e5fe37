// From the single game into the aquarium and the hatchery and back by the back key: each field scene
// starts with its record and shows its map, and the single game comes back to Idle with the boat and the
// day where they were left.
#include <gtest/gtest.h>

#include <cmath>

#include "App/GameHost.h"
#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/AquariumFieldMap.h"
#include "Scripts/Map/HatcheryFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scenes/AquariumScene.h"
#include "Scripts/Scenes/GameSceneManager.h"
#include "Scripts/Scenes/HatcheryScene.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class FieldSceneRoundTripTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Paths::setDataDir(TestSupport::makeTempDir("fieldscenes"));
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::Preferences::resetShared();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
        GameHost::registerContent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Network::clearOverride();
        Engine::Preferences::resetShared();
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
    static S* current() {
        return GameSceneManager::initialized() ? GameSceneManager::instance()->getCurrentScene<S>() : nullptr;
    }
    static void pressBack() {
        Engine::Input::injectKey(Engine::KeyCode::Escape, true);
        frame();
        Engine::Input::injectKey(Engine::KeyCode::Escape, false);
        frame();
    }
};

TEST_F(FieldSceneRoundTripTest, SingleGameToAquariumAndHatcheryAndBackKeepsTheBoatAndTheDay) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    User::instance().userAquarium().addFish(1, 1);

    Player* rig = singleGame()->player();
    ASSERT_NE(rig, nullptr);
    rig->setPosition({18.0f, rig->position().y, rig->position().z});
    for (int i = 0; i < 10; ++i) frame();
    const float boatX = rig->position().x;
    const float day = singleGame()->dayController()->dayEvaluate();

    LoadingHelper::loadSceneAquarium();
    ASSERT_TRUE(runUntil([] { return current<AquariumScene>() != nullptr; }, 600));
    EXPECT_EQ(GameSceneManager::instance()->currentSceneName(), eScene::Aquarium);
    ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
    auto* aquarium = current<AquariumScene>()->mapMgr()->getFieldMap<AquariumFieldMap>();
    ASSERT_NE(aquarium, nullptr);
    EXPECT_EQ(aquarium->fishes().size(), 1u);

    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Aquarium);
    EXPECT_NEAR(singleGame()->player()->position().x, boatX, 0.05f);
    EXPECT_NEAR(singleGame()->dayController()->dayEvaluate(), day, 0.02f);

    LoadingHelper::loadSceneHatchery();
    ASSERT_TRUE(runUntil([] { return current<HatcheryScene>() != nullptr; }, 600));
    ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
    EXPECT_NE(current<HatcheryScene>()->mapMgr()->getFieldMap<HatcheryFieldMap>(), nullptr);
    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Hatchery);
    EXPECT_NEAR(singleGame()->player()->position().x, boatX, 0.05f);
}

TEST_F(FieldSceneRoundTripTest, ANormalMapChangeThroughLoadMapStartsTheBoatAtTheMapStart) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    GameManager::instance()->lastPlayerPosX = 18.0f;
    LoadingHelper::loadMap(eMapType::Normal, 2);
    ASSERT_TRUE(runUntil([] { return GameSceneManager::instance()->currentSceneName() == eScene::LoadMap; }, 600));
    ASSERT_TRUE(runUntil([] { return GameSceneManager::instance()->currentSceneName() == eScene::SingleGame; }, 900));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::LoadMap);
    EXPECT_EQ(User::instance().userMap().curMapId(), 2);
    EXPECT_EQ(GameManager::instance()->lastPlayerPosX, 0.0f);
}

}  // namespace
