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
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/HatcheryScene.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserMap.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/TestSupport.h"

namespace {

class FieldSceneRoundTripTest : public TestSupport::LaunchFixture {
protected:
    FieldSceneRoundTripTest() : LaunchFixture("fieldscenes") {}

    // Escape is the game's back key. It goes down and up on separate frames, so the game sees a
    // held key and then its release.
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
    // Only x changes. At 18 the boat is well away from 0, so a boat put back at the map's start
    // would miss the 0.05 tolerance below.
    rig->setPosition({18.0f, rig->position().y, rig->position().z});
    for (int i = 0; i < 10; ++i) frame();
    // Both values are read back after ten frames rather than assumed, and just before the scene is
    // left.
    const float boatX = rig->position().x;
    const float day = singleGame()->dayController()->dayEvaluate();

    LoadingHelper::loadSceneAquarium();
    ASSERT_TRUE(runUntil([] { return currentScene<AquariumScene>() != nullptr; }, 600));
    EXPECT_EQ(GameSceneManager::instance()->currentSceneName(), eScene::Aquarium);
    // The scene can be current while its loading still runs, so the map is read only after the
    // loading count has dropped to zero.
    ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
    auto* aquarium = currentScene<AquariumScene>()->mapMgr()->getFieldMap<AquariumFieldMap>();
    ASSERT_NE(aquarium, nullptr);
    EXPECT_EQ(aquarium->fishes().size(), 1u);

    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Aquarium);
    // The player is fetched again: rig was taken from the single game that was left for the
    // aquarium.
    EXPECT_NEAR(singleGame()->player()->position().x, boatX, 0.05f);
    EXPECT_NEAR(singleGame()->dayController()->dayEvaluate(), day, 0.02f);

    // The second trip starts from the restored state but is still checked against the first boatX,
    // so small shifts from both trips would add up against one tolerance.
    LoadingHelper::loadSceneHatchery();
    ASSERT_TRUE(runUntil([] { return currentScene<HatcheryScene>() != nullptr; }, 600));
    ASSERT_TRUE(runUntil([] { return GameUILoadingManager::instance()->loadingCount() == 0; }, 600));
    EXPECT_NE(currentScene<HatcheryScene>()->mapMgr()->getFieldMap<HatcheryFieldMap>(), nullptr);
    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Hatchery);
    EXPECT_NEAR(singleGame()->player()->position().x, boatX, 0.05f);
}

// The counterpart of the round trip: a real change of map passes through the LoadMap scene and
// drops the kept position.
TEST_F(FieldSceneRoundTripTest, ANormalMapChangeThroughLoadMapStartsTheBoatAtTheMapStart) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    // The kept position is written directly, without moving the boat. A value other than zero
    // makes the final 0 proof of a reset.
    GameManager::instance()->lastPlayerPosX = 18.0f;
    LoadingHelper::loadMap(eMapType::Normal, 2);
    // LoadMap must be seen first. The single game is already current here, so waiting for it alone
    // would succeed at once, before the change began.
    ASSERT_TRUE(runUntil([] { return GameSceneManager::instance()->currentSceneName() == eScene::LoadMap; }, 600));
    ASSERT_TRUE(runUntil([] { return GameSceneManager::instance()->currentSceneName() == eScene::SingleGame; }, 900));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::LoadMap);
    EXPECT_EQ(User::instance().userMap().curMapId(), 2);
    EXPECT_EQ(GameManager::instance()->lastPlayerPosX, 0.0f);
}

}  // namespace
