// The way into a match in a launched game and back: the HUD's battle button opens the lobby (its gates, its
// counter, the first visit's guide and tickets), create opens the room's set-up as master and the waiting
// room of a friend room on a real tidecrest-server on a free loopback port, where a second client joins,
// announces itself and both sides go to the match map at the creator's start; the match is played to its
// result window (entry, free creation, reward, counts, all kept across a relaunch) and the game comes back
// to the lobby. The set-up window's random mode (through its opener) prepares the bot room, whose waiting
// room shows both players, and its start (pressed twice) hands over to a bot match played to its result.
// Lost internet and a long pause, in either kind of match, end it without a result, back in the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "App/InputPlayer.h"
#include "App/InputScript.h"
#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/PVPOpponentPlayerController.h"
#include "Scripts/Fishing/PVPOwnPlayerController.h"
#include "Scripts/Game/PVPGame/BotManager.h"
#include "Scripts/Game/PVPGame/GameNetManager.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Helper/StringHelper.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/UI/Window/UIItemGivementWindow/UIItemGivementWindow.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/Window/UIPVPInviteCodeWindow/UIPVPInviteCodeWindow.h"
#include "Server/MatchServer.h"
#include "tests/support/SpinUntil.h"
#include "tests/support/WindowFrame.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "Scripts/UI/Window/UIPVPLobbyWindow/UIPVPLobbyWindow.h"
#include "Scripts/UI/Window/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomInvitePanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserModules.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTimeSupport.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayPlayerState.h"
#include "Scripts/UI/UIPVPGame/UIPVPPlayStateBar.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindow.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/TrustedClock.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

class PVPLobbyLaunchTest : public TestSupport::LaunchFixture {
protected:
    PVPLobbyLaunchTest() : LaunchFixture("pvplobby") {}

    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        GameNetManager::instance().removeLocalPVPRoom();
        Engine::SpriteAtlasLoader::clear();
        GameRemoteConfig::clear();
        LaunchFixture::TearDown();
        m_friendRef = {};
        m_server.reset();
        Engine::MatchRunner::setServerAddress("");
    }
    static void launchToIdle(bool firstVisitSeen = true) {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        User::instance().userMap().setCurMapId(1);
        User::instance().userTutorial().completeAll();
        User::instance().userInfo().setIsShowCartoon(true);
        // This player has had the first visit's guide unless the test says.
        User::instance().userInfo().setIsShowedFirstPVP(firstVisitSeen);
        // A returning player has booked tomorrow's daily reward: no daily reserve window at idle.
        User::instance().userDailyReserve().reserveNotify();
        ASSERT_TRUE(runUntil(atIdle, 1500));
        frames(60);  // the HUD's fade-in
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        Engine::Vector3 at = target->transform()->position();
        if (auto* rect = target->getComponent<Engine::RectTransform>()) {
            const auto corners = rect->worldCorners();
            at = (corners[0] + corners[2]) * 0.5f;
        }
        Engine::Input::injectTap({at.x, at.y});
        frames(2);
    }
    template <class T>
    static T* window(const char* path) {
        return GameUIManager::instance()->getWindowByPath<T>(path);
    }
    static Engine::Object* child(Engine::Component* c, const std::string& path) {
        Engine::Transform* t = c ? c->object()->transform()->find(path) : nullptr;
        return t ? t->object() : nullptr;
    }
    static void shot(const std::string& name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        const std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
        Engine::SoftwareRenderer::renderFrame();
        EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path)) << path;
    }
    // A window object's place as the input files give points: the 720x1280 canvas, top left 0 0.
    // The middle of the object's rectangle (its pivot may sit at a corner).
    static Engine::Vector2 canvasPoint(Engine::Object* target) {
        Engine::Vector3 at = target ? target->transform()->position() : Engine::Vector3{};
        if (auto* rect = target ? target->getComponent<Engine::RectTransform>() : nullptr) {
            const auto corners = rect->worldCorners();
            at = (corners[0] + corners[2]) * 0.5f;
        }
        const float scale = 720.0f / static_cast<float>(Engine::Screen::width());
        return {at.x * scale, (static_cast<float>(Engine::Screen::height()) - at.y) * scale};
    }
    static PVPGame* match() {
        PVPGame* game = nullptr;
        return GameManager::initialized() && GameManager::instance()->tryGetCurrentGame(game) ? game : nullptr;
    }
    static std::string toastText() {
        auto* toast = window<UIToastWindow>(eWindow::ToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }
    static void closeToast() {
        if (auto* toast = window<UIToastWindow>(eWindow::ToastWindow)) toast->onCloseImmediate();
        frames(2);
    }
    // Frames, letting the server's thread run between them, until done() holds; bounded.
    template <class F>
    static bool pump(F done, int limit = 6000) {
        return TestSupport::stepUntil(done, [] { frame(); }, limit);
    }

    // The process ends and the game starts again on the same data folder.
    static void relaunch() {
        Engine::Driver::reset();
        Engine::CloudDatabase::setShared(nullptr);
        Engine::Preferences::resetShared();
        GameHost::registerContent();
    }
    static const PVPMapRow& mapRow(int mapId) { return *UserTimeSupport::findRow<PVPMapTable>(eTable::PVPMap, mapId); }
    static PVPGameController* flow() {
        PVPGame* game = match();
        if (!game) return nullptr;
        if (PVPGameController* real = game->realGameController(); real && real->active) return real;
        return game->botGameController();
    }
    static bool inState(PVPGameController::eState s) { return flow() && flow()->isState(s); }
    static std::string scoreText(ePlayer side) {
        UIPVPGame* hud = match() ? match()->uiPVPGame() : nullptr;
        UIPVPPlayStateBar* bar = hud ? hud->uiPlayStateBar() : nullptr;
        UIPVPPlayPlayerState* state = bar ? bar->playerState(side) : nullptr;
        return state && state->m_textScore ? state->m_textScore->text() : std::string();
    }
    static bool lobbyOpen() { return GameUIManager::initialized() && window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow) != nullptr; }

    // A real server on a free loopback port, and a bare match client for the friend.
    void startServerAndFriend() {
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
        m_friend = Kesh::Network::Tidecrest::NetManager::create();
        m_friendRef = Engine::Ref<Kesh::Network::Tidecrest::NetManager>(m_friend);
        m_friend->onResult.add(
            [this](const std::shared_ptr<Kesh::Network::Tidecrest::INetResult>& r) { m_theirs.push_back(r); });
    }
    template <class T>
    size_t theirs() const {
        size_t n = 0;
        for (const auto& e : m_theirs)
            if (e->resultType() == T::kType) ++n;
        return n;
    }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    Kesh::Network::Tidecrest::NetManager* m_friend = nullptr;
    Engine::Ref<Kesh::Network::Tidecrest::NetManager> m_friendRef;
    std::vector<std::shared_ptr<Kesh::Network::Tidecrest::INetResult>> m_theirs;
};

TEST_F(PVPLobbyLaunchTest, FromTheBattleButtonThroughTheLobbyGatesAndAFriendRoomToAMatchWonAndBackToTheLobby) {
    using namespace Kesh::Network::Tidecrest;
    ASSERT_NO_FATAL_FAILURE(launchToIdle(false));
    startServerAndFriend();
    User& user = User::instance();
    const int ticketsBefore = user.userTicket().getCount(static_cast<int>(eTicket::PVPTicket));
    user.userCurrency().setGold(5000);
    const int winsBefore = user.userProfile().userPVPWin;
    const int pointsBefore = user.userCurrency().pvpPoint();

    auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(bottom->m_objPVPLobbyButton.get()));
    ASSERT_TRUE(runUntil([] { return window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow) != nullptr; }, 120));
    frames(30);
    auto* lobby = window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->m_textRoomCreateCount->text(), "5/5");
    EXPECT_FALSE(lobby->m_objTicketIcon->activeSelf());
    // The login the battle button runs has named the player; this one plays as Ari.
    user.userProfile().userId = "own-player";
    user.userProfile().userName = "Ari";

    // The first visit: the guide, and when it closes the first tickets' gift, whose get saves the flag.
    auto* guide = window<UIGameWindow>(eWindow::PVPGuideWindow);
    ASSERT_NE(guide, nullptr);
    guide->onCloseImmediate();
    ASSERT_TRUE(runUntil([] { return window<UIItemGivementWindow>(eWindow::ItemGivementWindow) != nullptr; }, 120));
    frames(30);
    auto* gift = window<UIItemGivementWindow>(eWindow::ItemGivementWindow);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->m_textTitle->text(), StringHelper::get(20081));
    shot("pvp_launch_first_gift.png");
    EXPECT_FALSE(user.userInfo().isShowedFirstPVP());
    const int giftCount = gift->itemCount();  // the window is gone once its get has run
    gift->onGetItem();
    ASSERT_TRUE(runUntil([] { return !GameUIManager::instance()->isOpenedByPath(eWindow::ItemGivementWindow); }, 240));
    EXPECT_TRUE(user.userInfo().isShowedFirstPVP());
    EXPECT_EQ(user.userTicket().getCount(static_cast<int>(eTicket::PVPTicket)), ticketsBefore + giftCount);
    const int ticketsAfterGift = user.userTicket().getCount(static_cast<int>(eTicket::PVPTicket));
    // The gift's item toast goes by itself.
    ASSERT_TRUE(runUntil([] { return !GameUIManager::instance()->isOpenedByPath(eWindow::ItemToastWindow); }, 600));
    frames(30);
    shot("pvp_launch_lobby.png");

    // The gates of create, in their order: the first that holds speaks and nothing opens.
    Engine::Object* create = child(lobby, "Panel/CreateRoom");
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    GameRemoteConfig::setBool("PVP_Not_Available_Message", true);
    ASSERT_NO_FATAL_FAILURE(tap(create));
    frames(20);
    EXPECT_EQ(toastText(), StringHelper::get(2065));
    closeToast();
    Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_NO_FATAL_FAILURE(tap(create));
    frames(20);
    EXPECT_EQ(toastText(), StringHelper::get(30046));
    closeToast();
    GameRemoteConfig::setBool("PVP_Not_Available_Message", false);
    GameRemoteConfig::setLong("PVP_Packet_Version_Update_Message", 3);
    ASSERT_NO_FATAL_FAILURE(tap(create));
    frames(10);
    auto* update = window<UIMessageWindow>(eWindow::UpdateMessageWindow);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->m_desc->text(), StringHelper::get(30047));
    EXPECT_FALSE(GameUIManager::instance()->isOpenedByPath(eWindow::PVPRoomInfoWindow));
    update->onCloseImmediate();
    frames(10);
    GameRemoteConfig::setLong("PVP_Packet_Version_Update_Message", 2);

    // Set-up as master of a friend room on map 1, then the waiting room on the server.
    ASSERT_NO_FATAL_FAILURE(tap(create));
    frames(30);
    auto* setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->m_textTitle->text(), StringHelper::get(20004));
    EXPECT_EQ(setUp->currentMapId(), 1);
    // Map 2, the one with an entry cost.
    setUp->onNextMap();
    frames(5);
    EXPECT_EQ(setUp->currentMapId(), 2);
    shot("pvp_launch_setup_create.png");
    ASSERT_NO_FATAL_FAILURE(tap(setUp->m_btnCreateRoom.get()));
    ASSERT_TRUE(pump([] { return window<UIPVPRoomWindow>(eWindow::PVPRoomWindow) != nullptr; }));
    frames(30);
    auto* waiting = window<UIPVPRoomWindow>(eWindow::PVPRoomWindow);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->isMaster());
    EXPECT_FALSE(GameUIManager::instance()->isOpenedByPath(eWindow::PVPLobbyWindow));
    EXPECT_EQ(waiting->invitePanel()->curState(), static_cast<int>(UIPVPRoomInvitePanel::eState::MasterWait));
    EXPECT_EQ(waiting->masterPanel()->m_textUserName->text(), "Ari");
    EXPECT_EQ(waiting->opponentPanel()->getState(), UIPVPRoomPlayerPanel::eState::Invite);
    const int number = waiting->roomNumber();
    EXPECT_EQ(waiting->invitePanel()->m_textRoomNumber->text(), std::to_string(number));
    shot("pvp_launch_room_wait.png");

    // The friend joins by the number and announces itself; the start unlocks only then.
    m_friend->SendC_JoinFriendRoom({number, 0, "Bo", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, {{2, 5}}});
    ASSERT_TRUE(pump([this] { return theirs<JoinFriendRoomResult>() == 1; }));
    m_friend->SendC_JoinPlayerStartGame();
    ASSERT_TRUE(pump([waiting] { return waiting->isPlayerJoined(); }));
    frames(10);
    EXPECT_EQ(waiting->invitePanel()->curState(), static_cast<int>(UIPVPRoomInvitePanel::eState::MasterReady));
    EXPECT_EQ(waiting->opponentPanel()->getState(), UIPVPRoomPlayerPanel::eState::Ready);
    EXPECT_EQ(waiting->opponentPanel()->m_textUserName->text(), "Bo");
    shot("pvp_launch_room_ready.png");

    // The start, pressed twice, goes once; both sides leave for map 1.
    ASSERT_NO_FATAL_FAILURE(tap(waiting->invitePanel()->m_objGameStartButton.get()));
    EXPECT_EQ(waiting->invitePanel()->curState(), static_cast<int>(UIPVPRoomInvitePanel::eState::MasterStart));
    waiting->invitePanel()->onStartGame();
    ASSERT_TRUE(pump([this] { return theirs<MasterPlayerStartResult>() >= 1; }));
    ASSERT_TRUE(pump([] { return currentScene<PVPGameScene>() != nullptr; }, 1800));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::LoadMap);
    frames(30);
    EXPECT_EQ(theirs<MasterPlayerStartResult>(), 1u);
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isBotRoom);
    EXPECT_EQ(room->mapId, 2);
    EXPECT_EQ(room->roomNumber, number);
    EXPECT_EQ(room->opponenetPlayerData.userName, "Bo");

    // The match: once the friend's map is in, the session's clock runs the phases. Info pays the entry (grouped)
    // and, as the creator, a free creation; no ticket while free creations are left.
    const PVPMapRow& row = mapRow(2);
    ASSERT_GT(row.pvpEntryCost, 0);
    ASSERT_NE(flow(), nullptr);
    EXPECT_TRUE(flow()->isRealMatch());
    m_friend->SendC_MapLoaded();
    ASSERT_TRUE(pump([] { return inState(PVPGameController::eState::Info); }, 1200));
    frame();
    EXPECT_EQ(user.userCurrency().gold(), 5000 - row.pvpEntryCost);
    EXPECT_EQ(user.userPVPSettings().roomCreateableCount(), 4);
    EXPECT_EQ(user.userTicket().getCount(static_cast<int>(eTicket::PVPTicket)), ticketsAfterGift);
    EXPECT_EQ(toastText(), StringHelper::get(20043, {ExtensionHelper::intComma(row.pvpEntryCost)}));
    const long long goldAfterEntry = user.userCurrency().gold();
    ASSERT_TRUE(pump([] { return inState(PVPGameController::eState::Play); }, 60 * 30));

    // A catch each, this player's the higher; both show on the bar.
    auto* own = Kesh::Network::Tidecrest::NetManager::instance();
    ASSERT_NE(own, nullptr);
    own->SendC_CatchFish(8, 1200);
    m_friend->SendC_CatchFish(8, 50);
    ASSERT_TRUE(pump([] { return scoreText(ePlayer::Own) == "1,200" && scoreText(ePlayer::Opponent) == "50"; }, 600));
    shot("pvp_launch_real_play.png");

    // The clock ends it: a win, paid and counted; the creator's side is the left one.
    ASSERT_TRUE(pump([] { return inState(PVPGameController::eState::End); }, static_cast<int>(60 * (row.pvpTime + 10))));
    frame();
    EXPECT_EQ(toastText(), StringHelper::get(20044));
    ASSERT_TRUE(pump([] { return window<UIPVPResultWindow>(eWindow::PVPResultWindow) != nullptr; }, 600));
    auto* result = window<UIPVPResultWindow>(eWindow::PVPResultWindow);
    EXPECT_EQ(result->playResult(), static_cast<int>(ePVPPlayResult::Win));
    EXPECT_TRUE(result->isMaster());
    EXPECT_EQ(user.userProfile().userPVPWin, winsBefore + 1);
    EXPECT_EQ(user.userCurrency().gold(), goldAfterEntry + row.pvpWinRewardGold);
    EXPECT_EQ(user.userCurrency().pvpPoint(), pointsBefore + row.pvpWinRewardPoint);
    const std::string points = ExtensionHelper::intComma(row.pvpWinRewardPoint);
    ASSERT_TRUE(pump([result, &points] { return result->m_textRewardPoint->text() == points; }, 60 * 12));
    EXPECT_EQ(result->masterPanel()->m_textScore->text(), "1,200");
    shot("pvp_launch_real_result_win.png");

    // The closing notice, then the single game, which opens the lobby again; the friend sees this player go.
    ASSERT_TRUE(pump([] { return toastText() == StringHelper::get(20047); }, 60 * 12));
    ASSERT_TRUE(pump(lobbyOpen, 60 * 30));
    EXPECT_EQ(match(), nullptr);
    ASSERT_TRUE(pump([this] { return theirs<PlayerLeftResult>() >= 1; }, 3000));
    // The lobby as it settles, the high score's toast gone.
    frames(400);
    shot("pvp_launch_real_back_in_lobby.png");
    EXPECT_EQ(window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow)->m_textRoomCreateCount->text(), "4/5");

    // Gold, points, wins, the free creation and the tickets were saved when they changed.
    const long long goldAfter = user.userCurrency().gold();
    m_friendRef = {};
    relaunch();
    ASSERT_NO_FATAL_FAILURE(launchToIdle());
    User& again = User::instance();
    EXPECT_EQ(again.userProfile().userPVPWin, winsBefore + 1);
    EXPECT_EQ(again.userCurrency().gold(), goldAfter);
    EXPECT_EQ(again.userCurrency().pvpPoint(), pointsBefore + row.pvpWinRewardPoint);
    EXPECT_EQ(again.userPVPSettings().roomCreateableCount(), 4);
    EXPECT_EQ(again.userTicket().getCount(static_cast<int>(eTicket::PVPTicket)), ticketsAfterGift);
}

TEST_F(PVPLobbyLaunchTest, FromTheBattleButtonThroughTheLobbyAndTheBotRoomToAMatchWonAndBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(launchToIdle());
    User& user = User::instance();
    user.userProfile().userId = "own-player";
    user.userCurrency().setGold(5000);
    user.userTicket().setTicket(static_cast<int>(eTicket::PVPTicket), 3);
    const int winsBefore = user.userProfile().userPVPWin;
    const int pointsBefore = user.userCurrency().pvpPoint();

    auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(bottom->m_objPVPLobbyButton.get()));
    ASSERT_TRUE(runUntil([] { return window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow) != nullptr; }, 120));
    frames(30);
    auto* lobby = window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->m_textRoomCreateCount->text(), "5/5");
    shot("pvp_launch_lobby.png");

    ASSERT_NO_FATAL_FAILURE(tap(child(lobby, "Panel/CreateRoom")));
    frames(20);
    auto* setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->m_textTitle->text(), StringHelper::get(20004));
    // Backing out of the set-up ends nothing that was started.
    setUp->onClose();
    frames(20);
    EXPECT_FALSE(GameUIManager::instance()->isOpenedByPath(eWindow::PVPRoomInfoWindow));
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);

    // The random mode, reached through its opener.
    UIPVPRoomInfoWindowCreateData data;
    data.isMaster = true;
    data.roomType = eRoomType::RandomMatch;
    GameUIManager::instance()->openPVPRoomInfoWindow(data);
    frames(20);
    setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->m_textTitle->text(), StringHelper::get(20008));
    setUp->onNextMap();
    frames(5);
    EXPECT_EQ(setUp->currentMapId(), 2);
    shot("pvp_launch_setup_random.png");
    ASSERT_NO_FATAL_FAILURE(tap(setUp->m_btnCreateRoom.get()));
    frames(20);
    auto* waiting = window<UIPVPRoomWindow>(eWindow::PVPRoomWindow);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(GameUIManager::instance()->isOpenedByPath(eWindow::PVPLobbyWindow));
    EXPECT_EQ(waiting->opponentPanel()->m_textUserName->text(), BotManager::kNickName);
    EXPECT_EQ(waiting->masterPanel()->getState(), UIPVPRoomPlayerPanel::eState::Ready);
    shot("pvp_launch_bot_room.png");

    Engine::Object* start = waiting->invitePanel()->m_objGameStartButton.get();
    ASSERT_NO_FATAL_FAILURE(tap(start));
    EXPECT_EQ(waiting->invitePanel()->curState(), static_cast<int>(UIPVPRoomInvitePanel::eState::MasterStart));
    // A second press while the map loads goes nowhere.
    waiting->invitePanel()->onStartGame();
    ASSERT_TRUE(runUntil([] { return currentScene<PVPGameScene>() != nullptr && match() != nullptr; }, 900));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::LoadMap);
    const LocalPVPRoom* room = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isBotRoom);
    EXPECT_EQ(room->mapId, 2);
    auto* own = match()->getPlayerController<PVPOwnPlayerController>(std::string("own-player"));
    auto* bot = match()->getPlayerController<PVPOpponentPlayerController>(std::string(BotManager::kNickName));
    ASSERT_TRUE(own && bot);
    EXPECT_TRUE(own->player() && bot->player());

    // Info pays the entry (a plain number in a bot match), a ticket and a free creation.
    const PVPMapRow& row = mapRow(2);
    ASSERT_GT(row.pvpEntryCost, 0);
    ASSERT_NE(match()->botGameController(), nullptr);
    ASSERT_TRUE(runUntil([] { return inState(PVPGameController::eState::Info); }, 300));
    frame();
    EXPECT_EQ(user.userCurrency().gold(), 5000 - row.pvpEntryCost);
    EXPECT_EQ(user.userTicket().getCount(static_cast<int>(eTicket::PVPTicket)), 2);
    EXPECT_EQ(user.userPVPSettings().roomCreateableCount(), 4);
    EXPECT_EQ(toastText(), StringHelper::get(20043, {std::to_string(row.pvpEntryCost)}));
    const long long goldAfterEntry = user.userCurrency().gold();

    // Play: this player's score beats the bot's none; the clock ends it in a win.
    ASSERT_TRUE(runUntil([] { return inState(PVPGameController::eState::Play); }, 900));
    match()->botGameController()->sendScore(ePlayer::Own, 1200);
    frame();
    EXPECT_EQ(scoreText(ePlayer::Own), "1,200");
    ASSERT_TRUE(runUntil([] { return window<UIPVPResultWindow>(eWindow::PVPResultWindow) != nullptr; }, 60 * 40));
    auto* result = window<UIPVPResultWindow>(eWindow::PVPResultWindow);
    EXPECT_EQ(result->playResult(), static_cast<int>(ePVPPlayResult::Win));
    EXPECT_EQ(user.userProfile().userPVPWin, winsBefore + 1);
    EXPECT_EQ(user.userCurrency().gold(), goldAfterEntry + row.pvpWinRewardGold);
    EXPECT_EQ(user.userCurrency().pvpPoint(), pointsBefore + row.pvpWinRewardPoint);
    const std::string points = ExtensionHelper::intComma(row.pvpWinRewardPoint);
    ASSERT_TRUE(runUntil([result, &points] { return result->m_textRewardPoint->text() == points; }, 60 * 12));
    EXPECT_EQ(result->clientPanel()->m_textScore->text(), "1,200");
    shot("pvp_launch_bot_result_win.png");

    // The closing notice, the single game, the lobby again with one free creation fewer.
    ASSERT_TRUE(runUntil([] { return toastText() == StringHelper::get(20047); }, 60 * 12));
    ASSERT_TRUE(runUntil(lobbyOpen, 60 * 30));
    EXPECT_EQ(match(), nullptr);
    EXPECT_EQ(window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow)->m_textRoomCreateCount->text(), "4/5");
}

}  // namespace

namespace {

// The shipped route (tests/Input/pvp-lobby.txt) played through the input path, as the mouse would.
TEST_F(PVPLobbyLaunchTest, TheLobbyRouteByTouchOpensTheSetUpAndTheRoomNumberWindowAndLeaves) {
    std::string error;
    auto script = InputScript::load(TestSupport::sourceDir() + "/tests/Input/pvp-lobby.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_NO_FATAL_FAILURE(launchToIdle());
    auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
    ASSERT_NE(bottom, nullptr);
    // Where the route touches the battle button, in the canvas's points from the top left.
    const Engine::Vector2 at = canvasPoint(bottom->m_objPVPLobbyButton.get());
    EXPECT_NEAR(at.x, 622.0f, 20.0f) << at.x << " " << at.y;
    EXPECT_NEAR(at.y, 1087.0f, 20.0f) << at.x << " " << at.y;

    bool setUpSeen = false, joinSeen = false, lobbySeen = false;
    InputPlayer player(std::move(*script), InputPlayer::eDelivery::Direct);
    for (int f = 0; f < 600 && !player.finished(); ++f) {
        player.deliver(f, Engine::Screen::width(), Engine::Screen::height());
        frame();
        EXPECT_TRUE(player.writeShots(f));
        GameUIManager* ui = GameUIManager::instance();
        lobbySeen |= ui->isOpenedByPath(eWindow::PVPLobbyWindow);
        if (auto* s = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow))
            setUpSeen |= s->m_textTitle->text() == StringHelper::get(20004);
        joinSeen |= ui->isOpenedByPath(eWindow::PVPInviteCodeWindow);
    }
    ASSERT_TRUE(player.finished());
    frames(60);
    EXPECT_TRUE(lobbySeen);
    EXPECT_TRUE(setUpSeen);
    EXPECT_TRUE(joinSeen);
    EXPECT_EQ(GameUIManager::instance()->windowCount(), 0);
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
    EXPECT_TRUE(atIdle());
}

}  // namespace

namespace {

// A match reached from the battle button that ends without a result: lost internet (the bot match sees the
// phone offline; a friend match loses its line to the server) and a pause of a minute, by phase. Each ends
// with 20032 or, for the bot's pause, without a notice; no result, no count, back in the lobby.
struct LostCase {
    const char* name;
    bool friendRoom;  // else the random mode's bot room
    bool offline;     // else a long pause
    PVPGameController::eState at;
    bool notice;      // whether 20032 shows
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.name; }

class PVPLobbyLostTest : public PVPLobbyLaunchTest, public ::testing::WithParamInterface<LostCase> {
protected:
    // The battle button, the lobby and its create, then the set-up in the mode asked for.
    void openSetUp(bool friendRoom) {
        auto* bottom = Engine::Object::findFirstObjectOfType<UISingleGameBottom>(true);
        ASSERT_NE(bottom, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(bottom->m_objPVPLobbyButton.get()));
        ASSERT_TRUE(runUntil(lobbyOpen, 120));
        frames(30);
        if (friendRoom) {
            ASSERT_NO_FATAL_FAILURE(tap(child(window<UIPVPLobbyWindow>(eWindow::PVPLobbyWindow), "Panel/CreateRoom")));
        } else {
            UIPVPRoomInfoWindowCreateData data;
            data.isMaster = true;
            data.roomType = eRoomType::RandomMatch;
            GameUIManager::instance()->openPVPRoomInfoWindow(data);
        }
        frames(30);
        ASSERT_NE(window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow), nullptr);
    }
    // Create, the waiting room (with the friend joined and announced in a friend room), start, the map.
    void startMatch(bool friendRoom) {
        ASSERT_NO_FATAL_FAILURE(tap(window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow)->m_btnCreateRoom.get()));
        ASSERT_TRUE(pump([] { return window<UIPVPRoomWindow>(eWindow::PVPRoomWindow) != nullptr; }));
        frames(30);
        auto* waiting = window<UIPVPRoomWindow>(eWindow::PVPRoomWindow);
        ASSERT_NE(waiting, nullptr);
        if (friendRoom) {
            m_friend->SendC_JoinFriendRoom({waiting->roomNumber(), 0, "Bo", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, {}});
            ASSERT_TRUE(pump([this] { return theirs<Kesh::Network::Tidecrest::JoinFriendRoomResult>() == 1; }));
            m_friend->SendC_JoinPlayerStartGame();
            ASSERT_TRUE(pump([waiting] { return waiting->isPlayerJoined(); }));
            frames(10);
        }
        ASSERT_NO_FATAL_FAILURE(tap(waiting->invitePanel()->m_objGameStartButton.get()));
        ASSERT_TRUE(pump([] { return currentScene<PVPGameScene>() != nullptr && flow() != nullptr; }, 1800));
        if (friendRoom) m_friend->SendC_MapLoaded();
    }
};

TEST_P(PVPLobbyLostTest, EndsWithoutAResultAndBackInTheLobby) {
    const LostCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launchToIdle());
    if (c.friendRoom) startServerAndFriend();
    User& user = User::instance();
    user.userProfile().userId = "own-player";
    user.userCurrency().setGold(5000);
    const int wins = user.userProfile().userPVPWin;
    const int losses = user.userProfile().userPVPLose;
    const int points = user.userCurrency().pvpPoint();
    ASSERT_NO_FATAL_FAILURE(openSetUp(c.friendRoom));
    ASSERT_NO_FATAL_FAILURE(startMatch(c.friendRoom));
    ASSERT_TRUE(pump([&c] { return inState(c.at); }, 60 * 30));
    frame();

    if (c.offline && c.friendRoom) {
        auto* net = Kesh::Network::Tidecrest::NetManager::instance();
        ASSERT_TRUE(net && net->runner());
        ASSERT_TRUE(m_server->dropPlayer("2", std::to_string(GameNetManager::instance().localPVPRoom()->roomNumber),
                                         net->runner()->localPlayer()));
    } else if (c.offline) {
        Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    } else {
        // A minute in the background: no frames, both clocks move on.
        auto clock = std::make_shared<Engine::ManualClockSource>(Engine::DeviceClock::utcNow());
        setDeviceClock(clock);
        Engine::Application::setPaused(true);
        clock->advance(Engine::TimeSpan::fromSeconds(60));
        Engine::TrustedClock::set(Engine::TrustedClock::utcNow() + Engine::TimeSpan::fromSeconds(60));
        Engine::Application::setPaused(false);
    }
    bool noticeSeen = false;
    ASSERT_TRUE(pump([&noticeSeen] {
        noticeSeen |= toastText() == StringHelper::get(20032);
        return inState(PVPGameController::eState::ShutDown) || match() == nullptr;
    }, 60 * 30));
    ASSERT_TRUE(pump([&noticeSeen] {
        noticeSeen |= toastText() == StringHelper::get(20032);
        return lobbyOpen();
    }, 60 * 30));
    EXPECT_EQ(noticeSeen, c.notice);
    EXPECT_EQ(match(), nullptr);
    EXPECT_EQ(window<UIPVPResultWindow>(eWindow::PVPResultWindow), nullptr);
    EXPECT_EQ(user.userProfile().userPVPWin, wins);
    EXPECT_EQ(user.userProfile().userPVPLose, losses);
    EXPECT_EQ(user.userCurrency().pvpPoint(), points);
    if (c.friendRoom) {
        EXPECT_TRUE(pump([this] { return theirs<Kesh::Network::Tidecrest::PlayerLeftResult>() >= 1; }, 60 * 15));
    }
}

using Flow = PVPGameController::eState;
INSTANTIATE_TEST_SUITE_P(
    Ends, PVPLobbyLostTest,
    ::testing::Values(LostCase{"BotOfflineInReady", false, true, Flow::Ready, true},
                      LostCase{"BotOfflineInPlay", false, true, Flow::Play, true},
                      LostCase{"BotLongPauseInPlay", false, false, Flow::Play, false},
                      LostCase{"FriendLineLostInInfo", true, true, Flow::Info, true},
                      LostCase{"FriendLineLostInPlay", true, true, Flow::Play, true},
                      LostCase{"FriendLongPauseInReady", true, false, Flow::Ready, true},
                      LostCase{"FriendLongPauseInPlay", true, false, Flow::Play, true}),
    [](const ::testing::TestParamInfo<LostCase>& i) { return std::string(i.param.name); });

}  // namespace
