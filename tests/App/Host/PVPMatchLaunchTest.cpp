// A bot match in the whole game, from its room to its result window and back to the single game: the entry
// cost, the ticket and a free creation spent at Info, the HUD locked until play, the count-down, the catch
// popup's sale, the end's reward and counts (saved at once, so a relaunch keeps them), and the ways a match
// ends without a result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/UIPVPGame/UIPVPCountDown.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayPlayerState.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindow.h"
#include "Scripts/UI/Window/UIPVPSuccessWindow/UIPVPSuccessWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/User/UserTimeSupport.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using Flow = PVPGameController::eState;
constexpr int kMapId = 2;
constexpr int kTicket = 1;

class PVPMatchLaunchTest : public TestSupport::LaunchFixture {
protected:
    PVPMatchLaunchTest() : LaunchFixture("pvpmatch") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        // The screenshots show the built art, as the game does.
        Engine::SpriteAtlasLoader::loadAll();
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
    static BotPVPGameController* flow() { return match() ? match()->botGameController() : nullptr; }
    static UIPVPGame* hud() { return match() ? match()->uiPVPGame() : nullptr; }
    static bool inState(Flow s) { return flow() && flow()->isState(s); }
    static User& user() { return User::instance(); }
    static const PVPMapRow& mapRow() { return *UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, kMapId); }
    template <class W>
    static W* window(const char* path) {
        return GameUIManager::initialized() ? GameUIManager::instance()->getWindowByPath<W>(path) : nullptr;
    }
    static std::string toastText() {
        auto* toast = window<UIToastWindow>(eWindow::ToastWindow);
        Engine::Text* text = toast ? toast->m_desc.get() : nullptr;
        return text ? text->text() : std::string();
    }
    static void shot(const std::string& name) {
        Engine::SoftwareRenderer::renderFrame();
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
    // To the single game's idle, past the tutorials (a player who reaches a match has done them).
    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil(atIdle, 1500));
        User::instance().userTutorial().completeAll();
    }
    static void relaunch() {
        Engine::Driver::reset();
        Engine::CloudDatabase::setShared(nullptr);
        Engine::Preferences::resetShared();
        GameHost::registerContent();
    }
    // Into a bot match on map 2, up to its first frame of Start.
    static void enterMatch() {
        LocalPVPRoom& room = GameNetManager::instance().createLocalPVPRoom();
        room.isBotRoom = true;
        room.mapId = kMapId;
        room.cost = UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, kMapId)->pvpEntryCost;
        room.roomType = eRoomType::RandomMatch;
        room.ownPlayerData = PVPPlayerData::createOwnData();
        room.opponenetPlayerData = PVPPlayerData::createBotData();
        LoadingHelper::loadSceneLoadMap(eMapType::PVP, kMapId, true, false);
        ASSERT_TRUE(runUntil([] { return currentScene<PVPGameScene>() != nullptr && flow() != nullptr; }, 900));
    }
    static UIPVPPlayStateBar* bar() { return hud() ? hud()->uiPlayStateBar() : nullptr; }
    static std::string scoreText(ePlayer side) {
        UIPVPPlayPlayerState* state = bar() ? bar()->playerState(side) : nullptr;
        return state && state->m_textScore ? state->m_textScore->text() : std::string();
    }
};

// The main road of a bot match: paid at Info, locked HUD and count-down, a catch sold in the popup, a win
// with its rewards, the result window's sequence to its closing notice, the single game, and a relaunch.
TEST_F(PVPMatchLaunchTest, ABotMatchWonIsPaidRewardedShownAndKeptAfterARelaunch) {
    launchToIdle();
    user().userCurrency().setGold(5000);
    user().userTicket().setTicket(kTicket, 3);
    user().userPVPSettings().setRoomCreateableCount(2);
    const int winsBefore = user().userProfile().userPVPWin;
    const int pointsBefore = user().userCurrency().pvpPoint();
    enterMatch();
    ASSERT_FALSE(HasFatalFailure());

    // Info: the cost (a plain number in a bot match), a ticket and a free creation spent; the HUD locked.
    ASSERT_TRUE(runUntil([] { return inState(Flow::Info); }, 300));
    frame();
    const int cost = mapRow().pvpEntryCost;
    ASSERT_GT(cost, 0);
    EXPECT_EQ(user().userCurrency().gold(), 5000 - cost);
    EXPECT_EQ(user().userTicket().getCount(kTicket), 2);
    EXPECT_EQ(user().userPVPSettings().roomCreateableCount(), 1);
    EXPECT_EQ(toastText(), StringHelper::get(20043, {std::to_string(cost)}));
    ASSERT_NE(hud(), nullptr);
    EXPECT_TRUE(hud()->lockMainPanelActive);
    EXPECT_FLOAT_EQ(hud()->mainCanvasGroup()->alpha(), 0.0f);
    EXPECT_EQ(bar()->m_textTime->text(), "00:30");
    EXPECT_EQ(scoreText(ePlayer::Own), "0");

    // Ready: the toast is gone and the count-down shows the seconds left.
    ASSERT_TRUE(runUntil([] { return inState(Flow::Ready); }, 400));
    frame();
    EXPECT_EQ(window<UIToastWindow>(eWindow::ToastWindow), nullptr);
    UIPVPCountDown* count = hud()->uiPVPCountDown();
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->object()->activeSelf());
    EXPECT_EQ(count->m_textCountTime->text(), "5");

    // Play: unlocked and shown, the count-down hidden, the time running.
    ASSERT_TRUE(runUntil([] { return inState(Flow::Play); }, 400));
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FALSE(hud()->lockMainPanelActive);
    EXPECT_FLOAT_EQ(hud()->mainCanvasGroup()->alpha(), 1.0f);
    EXPECT_FALSE(count->object()->activeSelf());
    EXPECT_EQ(bar()->m_textTime->text(), "00:29");

    // A score of the player's own: the bar shows it grouped and coloured as the higher one.
    flow()->sendScore(ePlayer::Own, 1200);
    frame();
    EXPECT_EQ(scoreText(ePlayer::Own), "1,200");
    UIPVPPlayPlayerState* own = bar()->playerState(ePlayer::Own);
    EXPECT_EQ(own->m_textScore->color(), bar()->m_greaterScoreColor);
    UIFishingButton* button = hud()->uiFishingButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->object()->activeInHierarchy());
    shot("pvp_hud_play.png");

    // The catch popup of a fish, sold: its match price (no crew bonus on the first crew) into the gold.
    const FishRow& fish = GameTableManager::instance().getTable<FishTable>(eTable::Fish)->rows().front();
    const long long goldBeforeSale = user().userCurrency().gold();
    GameUIManager::instance()->openPVPSuccessWindow(fish.id);
    ASSERT_TRUE(runUntil([] { return window<UIPVPSuccessWindow>(eWindow::PVPSuccessWindow) != nullptr; }, 30));
    for (int i = 0; i < 30; ++i) frame();
    auto* popup = window<UIPVPSuccessWindow>(eWindow::PVPSuccessWindow);
    EXPECT_EQ(popup->m_textPrice->text(), ExtensionHelper::intComma(fish.pvpPrice));
    shot("pvp_success_window.png");
    popup->onSell();
    ASSERT_TRUE(runUntil([] { return window<UIPVPSuccessWindow>(eWindow::PVPSuccessWindow) == nullptr; }, 120));
    const float rate = [] {
        const CrewRow* crew = UserTimeSupport::findRow<CrewTable>(eTable::Crew, User::instance().userCrew().equipId());
        return crew ? crew->goldBonusRate : 0.0f;
    }();
    EXPECT_EQ(user().userCurrency().gold(), goldBeforeSale + UIPVPSuccessWindow::sellPrice(fish.pvpPrice, rate));
    const long long goldBeforeEnd = user().userCurrency().gold();

    // The end: "Time's up!", then the win paid into the model and the result window.
    ASSERT_TRUE(runUntil([] { return inState(Flow::End); }, 60 * 35));
    frame();
    EXPECT_EQ(toastText(), StringHelper::get(20044));
    ASSERT_TRUE(runUntil([] { return window<UIPVPResultWindow>(eWindow::PVPResultWindow) != nullptr; }, 200));
    UIPVPResultWindow* result = window<UIPVPResultWindow>(eWindow::PVPResultWindow);
    EXPECT_EQ(result->playResult(), static_cast<int>(ePVPPlayResult::Win));
    EXPECT_FALSE(result->isMaster());
    EXPECT_EQ(user().userProfile().userPVPWin, winsBefore + 1);
    EXPECT_EQ(user().userCurrency().gold(), goldBeforeEnd + mapRow().pvpWinRewardGold);
    EXPECT_EQ(user().userCurrency().pvpPoint(), pointsBefore + mapRow().pvpWinRewardPoint);

    // The bot is not the room's creator: the local player is on the client side, counted up to 1,200 and
    // given the win; then the reward count-ups end the win step and the closing notice comes.
    UIPVPResultPlayerPanel* mine = result->clientPanel();
    UIPVPResultPlayerPanel* bots = result->masterPanel();
    ASSERT_TRUE(mine && bots);
    ASSERT_TRUE(runUntil([mine] { return mine->m_textScore->text() == "1,200"; }, 120));
    // The window as the reward count-ups end, before the closing notice dims it.
    const std::string points = ExtensionHelper::intComma(mapRow().pvpWinRewardPoint);
    ASSERT_TRUE(runUntil([result, &points] { return result->m_textRewardPoint->text() == points; }, 60 * 12));
    EXPECT_EQ(mine->win(), winsBefore + 1);
    EXPECT_EQ(bots->lose(), PVPPlayerData::createBotData().lose + 1);
    EXPECT_EQ(result->m_textRewardGold->text(), ExtensionHelper::intComma(mapRow().pvpWinRewardGold));
    shot("pvp_result_win.png");
    ASSERT_TRUE(runUntil([] { return toastText() == StringHelper::get(20047); }, 60 * 12));

    // The notice closes by itself and the single game comes back.
    ASSERT_TRUE(runUntil(atIdle, 60 * 20));
    EXPECT_EQ(match(), nullptr);

    // Wins, gold and points were saved when they changed.
    const long long goldAfter = user().userCurrency().gold();
    const int pointsAfter = user().userCurrency().pvpPoint();
    relaunch();
    launchToIdle();
    EXPECT_EQ(user().userProfile().userPVPWin, winsBefore + 1);
    EXPECT_EQ(user().userCurrency().gold(), goldAfter);
    EXPECT_EQ(user().userCurrency().pvpPoint(), pointsAfter);
    EXPECT_EQ(user().userTicket().getCount(kTicket), 2);
}

// A loss: the count is saved at once, the loss notice shows, and the back key leaves at once (and a second
// press does not load twice).
TEST_F(PVPMatchLaunchTest, ABotMatchLostCountsTheLossAndTheBackKeyLeavesOnce) {
    launchToIdle();
    user().userCurrency().setGold(5000);
    const int lossesBefore = user().userProfile().userPVPLose;
    const int pointsBefore = user().userCurrency().pvpPoint();
    enterMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([] { return inState(Flow::Play); }, 900));
    flow()->sendScore(ePlayer::Opponent, 5000);
    ASSERT_TRUE(runUntil([] { return window<UIPVPResultWindow>(eWindow::PVPResultWindow) != nullptr; }, 60 * 40));
    UIPVPResultWindow* result = window<UIPVPResultWindow>(eWindow::PVPResultWindow);
    EXPECT_EQ(result->playResult(), static_cast<int>(ePVPPlayResult::Lose));
    EXPECT_EQ(user().userProfile().userPVPLose, lossesBefore + 1);
    EXPECT_EQ(user().userCurrency().pvpPoint(), pointsBefore);
    // The counters bumped and the animations played, before the loss notice (which dims the window under it).
    ASSERT_TRUE(runUntil([&] { return result->clientPanel()->lose() == lossesBefore + 1; }, 60 * 5));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(window<UIToastWindow>(eWindow::ToastWindow), nullptr);
    EXPECT_EQ(result->masterPanel()->win(), PVPPlayerData::createBotData().win + 1);
    EXPECT_EQ(result->m_textRewardGold->text(), "0");
    shot("pvp_result_lose.png");
    ASSERT_TRUE(runUntil([] { return toastText() == StringHelper::get(20048); }, 60 * 10));
    EXPECT_EQ(result->clientPanel()->lose(), lossesBefore + 1);

    int singleGameLoads = 0;
    const int listener = Engine::Scenes::addLoadedListener([&singleGameLoads](const std::string& name) {
        singleGameLoads += name == "SingleGame";
    });
    result->onClose();
    EXPECT_TRUE(result->isClosing());
    result->onClose();
    ASSERT_TRUE(runUntil(atIdle, 60 * 20));
    for (int i = 0; i < 120; ++i) frame();
    Engine::Scenes::removeLoadedListener(listener);
    EXPECT_EQ(singleGameLoads, 1);
    relaunch();
    launchToIdle();
    EXPECT_EQ(user().userProfile().userPVPLose, lossesBefore + 1);
}

// The ways a bot match ends without a result: lost internet in each phase before the end (toast 20032), a
// pause of 10 s or more (no toast); neither score nor reward, back to the single game.
struct EndCase {
    const char* name;
    Flow at;
    bool offline;  // else a long pause
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
class PVPMatchEndTest : public PVPMatchLaunchTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PVPMatchEndTest, EndsWithoutAResultAndBackInTheSingleGame) {
    const EndCase& c = GetParam();
    launchToIdle();
    const int wins = user().userProfile().userPVPWin;
    const int losses = user().userProfile().userPVPLose;
    const int points = user().userCurrency().pvpPoint();
    enterMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([&c] { return inState(c.at); }, 900));
    if (c.offline) {
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
        ASSERT_TRUE(runUntil([] { return inState(Flow::ShutDown); }, 900));
        frame();
        EXPECT_EQ(toastText(), StringHelper::get(20032));
    } else {
        flow()->onApplicationPause(true);
        Engine::TrustedClock::set(Engine::TrustedClock::utcNow() + Engine::TimeSpan::fromSeconds(11));
        flow()->onApplicationPause(false);
        EXPECT_EQ(flow()->shutDownReason(), BotPVPGameController::eShutDownReason::FocusTimeOut);
    }
    ASSERT_TRUE(runUntil(atIdle, 60 * 30));
    EXPECT_EQ(window<UIPVPResultWindow>(eWindow::PVPResultWindow), nullptr);
    EXPECT_EQ(user().userProfile().userPVPWin, wins);
    EXPECT_EQ(user().userProfile().userPVPLose, losses);
    EXPECT_EQ(user().userCurrency().pvpPoint(), points);
}

INSTANTIATE_TEST_SUITE_P(Ends, PVPMatchEndTest,
                         ::testing::Values(EndCase{"OfflineInInfo", Flow::Info, true}, EndCase{"OfflineInReady", Flow::Ready, true},
                                           EndCase{"OfflineInPlay", Flow::Play, true}, EndCase{"LongPauseInPlay", Flow::Play, false}),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

}  // namespace
