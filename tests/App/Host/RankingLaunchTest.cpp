// The season ranking in the launched game over the embedded ranking database in the data folder: the close
// time read at start-up, a bot match's score sent as the season's best and placed among two other players'
// scores, a season change whose cleared fields are still cleared after the next launch, and the ranking
// window listing the season's players from the database.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Net/CloudDatabase.h"
#include "Kesh/Ranking/RankingManager.h"
#include "Scripts/Game/GameRankingManager.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIRankingLayoutGroupItem.h"
#include "Scripts/UI/Window/UIPVPRankingWindow/UIPVPRankingWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"
#include "tests/App/Host/LaunchFixture.h"

using Kesh::Ranking::Tidecrest::RankingManager;
using Json = nlohmann::json;

namespace {

constexpr long long kSeasonOne = 4102444800000;  // 2100-01-01 UTC
constexpr long long kSeasonTwo = 4103049600000;  // a week later

class RankingLaunchTest : public TestSupport::LaunchFixture {
protected:
    RankingLaunchTest() : LaunchFixture("ranking") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        GameNetManager::instance().removeLocalPVPRoom();
        LaunchFixture::TearDown();
    }

    // What the server side writes, into the game's own store in the data folder (no rules for it).
    static void serverWrites(const std::string& path, Json value) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json");
        auto settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        settings.m_rules.clear();
        settings.m_operator = true;
        auto server = std::make_shared<Engine::CloudDatabase>(settings);
        bool ok = false, done = false;
        server->setValue(path, std::move(value), [&](const Engine::CloudDbResult& r) {
            ok = r.ok();
            done = true;
        });
        for (int i = 0; i < 20 && !done; ++i) {
            ASSERT_TRUE(server->waitIdle(30.0));
            Engine::CloudDatabase::dispatchCompletions();
        }
        ASSERT_TRUE(ok);
    }
    static Json entry(const std::string& player, long long score) {
        return {{"i", RankingManager::entryId(player)}, {"f", 1}, {"c", 1}, {"k", 1}, {"n", player},
                {"s", score}, {"m", 1}, {"t", 1000}};
    }
    static UserProfile& profile() { return User::instance().userProfile(); }
    static GameRankingManager* ranking() { return GameRankingManager::instance(); }
    static bool signedIn() { return RankingManager::initialized() && RankingManager::instance()->isInit(); }

    // A frame with the ranking database's answers handed over first, as the host's frame hook does.
    static void netFrame() {
        EXPECT_TRUE(Engine::CloudDatabase::shared()->waitIdle(30.0));
        Engine::CloudDatabase::dispatchCompletions();
        frame();
    }
    template <class F>
    static bool runNetUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            netFrame();
        }
        return done();
    }

    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runNetUntil(atIdle, 1500));
        // The close time read after sign-in has answered.
        ASSERT_TRUE(runNetUntil([] { return signedIn(); }, 300));
        for (int i = 0; i < 30; ++i) netFrame();
    }
    static void relaunch() {
        Engine::Driver::reset();
        Engine::CloudDatabase::setShared(nullptr);
        Engine::Preferences::resetShared();
        GameHost::registerContent();
    }
    static PVPGame* match() {
        PVPGame* game = nullptr;
        return GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
    }
};

TEST_F(RankingLaunchTest, ABotMatchScoreIsPlacedAmongTheOthersAndASeasonChangeStaysClearedAfterARelaunch) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    serverWrites(RankingManager::ScoreDataPath, Json::array({entry("first-player", 900), entry("third-player", 300)}));

    launchToIdle();
    EXPECT_EQ(ranking()->resetTime(), RankingManager::ConvertTime(kSeasonOne));
    EXPECT_EQ(Engine::Preferences::shared().getString(GameRankingManager::ResetTimeKey), std::to_string(kSeasonOne));

    // A bot match in which the player scores 500.
    constexpr int kMapId = 2;
    LocalPVPRoom& room = GameNetManager::instance().createLocalPVPRoom();
    room.isBotRoom = true;
    room.mapId = kMapId;
    room.roomType = eRoomType::RandomMatch;
    room.ownPlayerData = PVPPlayerData::createOwnData();
    room.opponenetPlayerData = PVPPlayerData::createBotData();
    LoadingHelper::loadSceneLoadMap(eMapType::PVP, kMapId, true, false);
    ASSERT_TRUE(runNetUntil([] { return currentScene<PVPGameScene>() != nullptr && match() != nullptr; }, 900));
    BotPVPGameController* flow = match()->botGameController();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(runNetUntil([flow] { return flow->isState(PVPGameController::eState::Play); }, 1500));
    flow->sendScore(ePlayer::Own, 500);
    ASSERT_TRUE(runNetUntil([flow] { return flow->isState(PVPGameController::eState::End); }, 60 * 40));

    // Sent, read back, and placed between the two others by the player's own entry.
    ASSERT_TRUE(runNetUntil([] { return profile().userPVPRank != 0; }, 600));
    EXPECT_EQ(profile().userPVPRank, 2);
    EXPECT_EQ(profile().userPVPHighScore, 500);
    EXPECT_EQ(profile().userPVPMapId, kMapId);
    EXPECT_TRUE(profile().isHighScoreRenewal);
    EXPECT_TRUE(profile().needOpenRankingWindow);
    const auto& list = ranking()->topRankDatas();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, RankingManager::entryId("first-player"));
    EXPECT_EQ(list[1].id, RankingManager::entryId(profile().userId));
    EXPECT_EQ(list[1].score, 500);
    EXPECT_EQ(list[2].id, RankingManager::entryId("third-player"));
    profile().saveData();  // the season's best in the saved record

    // The season closes; the next launch reads the new close time and clears the season fields.
    relaunch();
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonTwo);
    launchToIdle();
    EXPECT_EQ(ranking()->resetTime(), RankingManager::ConvertTime(kSeasonTwo));
    EXPECT_EQ(profile().userPVPHighScore, 0);
    EXPECT_EQ(profile().userPVPRank, 0);

    // And once more: the cleared fields were saved with the close time, so they are still cleared.
    relaunch();
    int resets = 0;
    launchToIdle();
    auto connection = ranking()->onReset.connect([&] { ++resets; });
    for (int i = 0; i < 60; ++i) netFrame();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Engine::Preferences::shared().getString(GameRankingManager::ResetTimeKey), std::to_string(kSeasonTwo));
    EXPECT_EQ(profile().userPVPHighScore, 0);
    EXPECT_EQ(profile().userPVPMapId, 0);
    EXPECT_EQ(profile().userPVPRank, 0);
    EXPECT_FALSE(profile().isHighScoreRenewal);
}

TEST_F(RankingLaunchTest, TheRankingWindowListsTheSeasonsPlayersFromTheDatabaseAndPlacesThePlayerBelowThem) {
    serverWrites(RankingManager::ScoreDataClosePath, kSeasonOne);
    serverWrites(RankingManager::ScoreDataPath, Json::array({entry("first-player", 900), entry("third-player", 300)}));
    launchToIdle();
    profile().needOpenRankingWindow = true;

    UIGameWindowCreateData data;
    GameUIManager::instance()->openPVPRankingWindow(data);
    auto* window = GameUIManager::instance()->getWindowByPath<UIPVPRankingWindow>(eWindow::PVPRankingWindow);
    ASSERT_NE(window, nullptr);
    // The window reads the list itself the first time it opens.
    ASSERT_TRUE(runNetUntil([] { return ranking()->isFetchedRankingDatas(); }, 300));
    for (int i = 0; i < 30; ++i) netFrame();
    EXPECT_FALSE(profile().needOpenRankingWindow);
    EXPECT_TRUE(ranking()->isAutoUpdating());

    std::vector<UIRankingLayoutGroupItem*> rows;
    for (UILayoutGroupItem* item : window->rankingLayoutGroup()->items())
        if (auto* row = dynamic_cast<UIRankingLayoutGroupItem*>(item)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[0]->m_textUserName->text(), "first-player");
    EXPECT_EQ(rows[0]->m_textScore->text(), "900");
    EXPECT_EQ(rows[0]->m_imgRank->spriteName(), "icon_user_rank_1");
    // Their entries name PVP map 1.
    EXPECT_EQ(rows[0]->m_textMapName->text(), "Duel Cove");
    EXPECT_EQ(rows[1]->m_textUserName->text(), "third-player");
    EXPECT_EQ(rows[1]->m_textScore->text(), "300");
    EXPECT_EQ(rows[1]->m_imgRank->spriteName(), "icon_user_rank_2");
    for (size_t i = 2; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->userId().empty()) << i;
        EXPECT_TRUE(rows[i]->m_objEmptyPanel->activeInHierarchy()) << i;
    }
    // Not listed: placed below the list by the ranking bands, and shown by that place.
    EXPECT_GT(profile().userPVPRank, 2);
    EXPECT_EQ(window->m_textMyRank->text(), std::to_string(profile().userPVPRank));
    EXPECT_EQ(window->m_textMyScore->text(), "0");

    window->back();
    ASSERT_TRUE(runNetUntil([] { return !GameUIManager::instance()->isOpenedByPath(eWindow::PVPRankingWindow); }, 120));
    EXPECT_FALSE(ranking()->isAutoUpdating());
}

}  // namespace
