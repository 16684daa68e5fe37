// From the single game into a match against the bot and back: the match map scene hands over to "PVPGame"
// with its record, the match game is current with both boats and the match map, the bot flow plays, and when
// the match leaves the single game comes back to Idle with the boat where it was left.
#include <gtest/gtest.h>

#include "Engine/Net/HttpClient.h"

#include <cstdlib>
#include <filesystem>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/PVPOpponentPlayerController.h"
#include "Scripts/Fishing/PVPOwnPlayerController.h"
#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

class MatchSceneRoundTripTest : public TestSupport::LaunchFixture {
protected:
    MatchSceneRoundTripTest() : LaunchFixture("matchscene") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::SpriteAtlasLoader::loadAll();  // the match shot in the built art
    }
    void TearDown() override {
        GameNetManager::instance().removeLocalPVPRoom();
        Engine::SpriteAtlasLoader::clear();
        LaunchFixture::TearDown();
    }
    static PVPGame* match() {
        PVPGame* game = nullptr;
        return GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
    }
};

TEST_F(MatchSceneRoundTripTest, ABotMatchStartsFromTheSingleGameAndReturnsToItsBoatPosition) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    Player* rig = singleGame()->player();
    ASSERT_NE(rig, nullptr);
    rig->setPosition({18.0f, rig->position().y, rig->position().z});
    for (int i = 0; i < 10; ++i) frame();
    const float boatX = rig->position().x;

    // The bot room, as the lobby makes it.
    constexpr int kMapId = 2;
    LocalPVPRoom& room = GameNetManager::instance().createLocalPVPRoom();
    room.isBotRoom = true;
    room.mapId = kMapId;
    room.roomType = eRoomType::RandomMatch;
    room.ownPlayerData = PVPPlayerData::createOwnData();
    room.ownPlayerData.userId = "own-player";
    room.opponenetPlayerData = PVPPlayerData::createBotData();
    // A bot match ends when the internet goes.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    LoadingHelper::loadSceneLoadMap(eMapType::PVP, kMapId, true, false);

    ASSERT_TRUE(runUntil([] { return currentScene<PVPGameScene>() != nullptr && match() != nullptr; }, 900));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::LoadMap);
    auto record = GameSceneManager::instance()->loadDataAs<PVPGameLoadSceneData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mapId, kMapId);
    PVPGame* game = match();
    EXPECT_EQ(GameManager::instance()->gameType(), eGameType::PVP);
    ASSERT_NE(game->mapMgr().get(), nullptr);
    EXPECT_NE(game->mapMgr().get()->getFieldMap<FishingFieldMap>(), nullptr);
    auto* own = game->getPlayerController<PVPOwnPlayerController>(std::string("own-player"));
    auto* bot = game->getPlayerController<PVPOpponentPlayerController>(std::string(BotManager::kNickName));
    ASSERT_TRUE(own && bot);
    EXPECT_TRUE(own->player() && bot->player());
    EXPECT_NEAR(bot->status().mapMoveLimit, 50.0f, 1e-4f);

    // The bot flow starts once the loading screen is gone and reaches play.
    BotPVPGameController* flow = game->botGameController();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(runUntil([flow] { return flow->isState(PVPGameController::eState::Play); }, 1500));
    EXPECT_EQ(own->getCurStateCase(), static_cast<int>(PlayerControllerBase::eState::Idle));
    ASSERT_TRUE(runUntil([bot] { return bot->getCurStateCase() == static_cast<int>(PlayerControllerBase::eState::Casting); }, 400));
    for (int i = 0; i < 40; ++i) frame();
    // The match on screen, for a look (TIDECREST_SHOT_DIR, else the temporary folder).
    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string shot = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/match_play.png";
    EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(shot));

    // The match is left: the single game again, at Idle, the boat where it was.
    flow->shutDown(BotPVPGameController::eShutDownReason::FocusTimeOut);
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::PVPGame);
    EXPECT_EQ(match(), nullptr);
    EXPECT_NEAR(singleGame()->player()->position().x, boatX, 0.05f);
}

}  // namespace
