// The waiting room along the start handshake, against a real tidecrest-server on a free loopback port: this
// player's windows on one side, a bare match client as the friend on the other.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/Window/UIPVPInviteCodeWindow/UIPVPInviteCodeWindow.h"
#include "Scripts/UI/Window/UIPVPLobbyWindow/UIPVPLobbyWindow.h"
#include "Scripts/UI/Window/UIPVPRoomInfoWindow/UIPVPRoomInfoWindow.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomInvitePanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomPlayerPanel.h"
#include "Scripts/UI/Window/UIPVPRoomWindow/UIPVPRoomWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserProfile.h"
#include "Server/MatchServer.h"
#include "tests/Scripts/UIPVPRoom/PVPRoomFixture.h"

namespace {

using namespace Kesh::Network::Tidecrest;
using RoomState = UIPVPRoomInvitePanel::eState;
using SlotState = UIPVPRoomPlayerPanel::eState;

// Adds a live server and a second client to the fixture. Both players run in one process: this
// player acts through the windows, the friend through direct SendC_ calls, and the frames run by
// pump() carry the traffic on.
class PVPRoomWindowTest : public PVPRoomTest::PVPRoomFixture {
protected:
    static constexpr const char* kOwnId = "player-ari";

    void SetUp() override {
        PVPRoomFixture::SetUp();
        user().userProfile().userName = "Ari";
        user().userProfile().userId = kOwnId;
        // start() returns the port the server got, and the address is built from it before any
        // window can open a session.
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
        m_friend = NetManager::create();
        m_friendRef = Engine::Ref<NetManager>(m_friend);
        // The friend's answers are kept in order of arrival, and theirs() and theirLast() search
        // this list.
        m_friend->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_theirs.push_back(r); });
    }
    // The room and the engine's objects go while the server still runs, so the clients close
    // against a live server. The server follows, and the address is cleared last. A test that has
    // already dropped the server is fine, since resetting an empty pointer does nothing.
    void TearDown() override {
        PVPRoomFixture::TearDown();
        TestSupport::resetEngine();
        m_server.reset();
        Engine::MatchRunner::setServerAddress("");
    }

    // Counts results by their type tag, so a test can also prove that a message was not sent twice
    // or not at all.
    template <class T>
    size_t theirs() const {
        size_t n = 0;
        for (const auto& e : m_theirs)
            if (e->resultType() == T::kType) ++n;
        return n;
    }
    // Searches from the newest result back; null when none of that type has come. The pointer
    // belongs to m_theirs and is dead once that list is cleared.
    template <class T>
    T* theirLast() const {
        for (auto it = m_theirs.rbegin(); it != m_theirs.rend(); ++it)
            if ((*it)->resultType() == T::kType) return static_cast<T*>(it->get());
        return nullptr;
    }
    // The friend's side as the session takes it; a friend may call itself by this player's own id.
    static NetManager::NetStartArgs friendArgs(int roomNumber, int mapId, const std::string& name) {
        // The creator passes room number 0, as the number comes back in the server's answer; the
        // joiner passes map 0, as the map comes with the room. Two of the fixed values are checked
        // later: the 4 appears as the opponent's win text, and the pair {2, 5} as the start item
        // HideBait with 5.
        return {roomNumber, mapId, name, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, {{2, 5}}};
    }
    UIPVPRoomWindow* room() const { return window<UIPVPRoomWindow>(eWindow::PVPRoomWindow); }
    // The button must be visible, interactable and fully opaque all at once, so a greyed button
    // that still shows counts as locked.
    static bool startEnabled(UIPVPRoomWindow* w) {
        Engine::Object* start = w->invitePanel()->m_objGameStartButton.get();
        return start && start->activeInHierarchy() && start->getComponent<Engine::Button>()->interactable() &&
               start->getComponent<Engine::CanvasGroup>()->alpha() == 1.0f;
    }
    static int state(UIPVPRoomWindow* w) { return w->invitePanel()->curState(); }

    // This player creates a friend room on map 1 through the set-up window; the waiting room opens.
    UIPVPRoomWindow* createRoom() {
        // Takes the player's own path: the window's press starts the session, and the waiting room
        // opens only after the server has answered, hence the pump. Null means that a window
        // didn't open, and callers assert on it.
        UIPVPRoomInfoWindowCreateData data;
        data.isMaster = true;
        data.roomType = eRoomType::FriendMatch;
        manager->openPVPRoomInfoWindow(data);
        frames(5);
        auto* setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
        if (!setUp) return nullptr;
        setUp->onCreateOrJoin();
        if (!pump([this] { return room() != nullptr; })) return nullptr;
        frames(3);
        return room();
    }
    // The friend joins the room and announces itself.
    void friendJoins(int roomNumber, const std::string& name, bool announce = true) {
        // Joining and announcing are two separate messages. With announce set to false the friend
        // stops in between, which lets a test look at a room that is joined but not yet announced.
        m_friend->SendC_JoinFriendRoom(friendArgs(roomNumber, 0, name));
        // Waits for exactly one answer, so m_theirs has to be cleared before another friend joins.
        // It doesn't look at whether the join succeeded.
        ASSERT_TRUE(pump([this] { return theirs<JoinFriendRoomResult>() == 1; }));
        if (announce) m_friend->SendC_JoinPlayerStartGame();
    }

    // Held by pointer so that a test can destroy the server in the middle of a match.
    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    NetManager* m_friend = nullptr;
    Engine::Ref<NetManager> m_friendRef;
    std::vector<std::shared_ptr<INetResult>> m_theirs;
};

// Follows the master's button through its states: MasterWait while alone and also after a silent
// join, MasterReady on the announcement, MasterStart on the press. Presses outside MasterReady
// must send nothing.
TEST_F(PVPRoomWindowTest, TheMastersStartUnlocksOnlyWithTheJoinersAnnouncementAndGoesOnceForBoth) {
    UIPVPRoomWindow* w = createRoom();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isMaster());
    EXPECT_GE(w->roomNumber(), 1000);
    EXPECT_LE(w->roomNumber(), 1999);
    EXPECT_EQ(textOf(w->invitePanel()->m_textRoomNumber), std::to_string(w->roomNumber()));
    EXPECT_EQ(state(w), static_cast<int>(RoomState::MasterWait));
    EXPECT_FALSE(startEnabled(w));
    EXPECT_EQ(w->masterPanel()->getState(), SlotState::Ready);
    EXPECT_EQ(textOf(w->masterPanel()->m_textUserName), "Ari");
    EXPECT_EQ(textOf(w->masterPanel()->m_textTitle), StringHelper::get(30028));
    EXPECT_EQ(w->opponentPanel()->getState(), SlotState::Invite);
    EXPECT_TRUE(activeOf(w->invitePanel()->m_objInviteCodePanel));
    EXPECT_TRUE(activeOf(w->invitePanel()->m_objEventTextBubble));
    EXPECT_TRUE(logged("PvP_CreateRoom"));
    shot("pvp_room_master_wait");

    // A press before anyone announced itself sends nothing.
    w->invitePanel()->onStartGame();
    // The friend joins under this player's own id: it still goes to the opponent's slot only.
    ASSERT_NO_FATAL_FAILURE(friendJoins(w->roomNumber(), kOwnId, false));
    // Time for a wrong reaction to the join alone to show itself.
    frames(10);
    EXPECT_EQ(state(w), static_cast<int>(RoomState::MasterWait));
    EXPECT_FALSE(w->isPlayerJoined());
    m_friend->SendC_JoinPlayerStartGame();
    ASSERT_TRUE(pump([w] { return w->isPlayerJoined(); }));
    frames(2);
    EXPECT_EQ(state(w), static_cast<int>(RoomState::MasterReady));
    EXPECT_TRUE(startEnabled(w));
    EXPECT_EQ(w->opponentPanel()->getState(), SlotState::Ready);
    // The friend uses this player's id as its name. The opponent's slot shows it while the
    // master's slot keeps \"Ari\", so the sides aren't told apart by comparing names or ids.
    EXPECT_EQ(textOf(w->opponentPanel()->m_textUserName), kOwnId);
    EXPECT_EQ(textOf(w->opponentPanel()->m_textTitle), StringHelper::get(30029));
    EXPECT_EQ(textOf(w->opponentPanel()->m_textWin), "4");
    EXPECT_EQ(textOf(w->masterPanel()->m_textUserName), "Ari");
    const LocalPVPRoom* local = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->ownPlayerData.userId, kOwnId);
    EXPECT_EQ(local->opponenetPlayerData.userName, kOwnId);
    EXPECT_EQ(local->opponenetPlayerData.defaultBaitSize, eSizeType::None);
    EXPECT_EQ(local->opponenetPlayerData.startEquipItems.at(eAbilityType::HideBait), 5);
    // Proves that the press made before the announcement was dropped and not kept for later.
    EXPECT_EQ(theirs<MasterPlayerStartResult>(), 0u);
    shot("pvp_room_master_ready");

    // The first press greys the button at once; the second sends nothing.
    w->invitePanel()->onStartGame();
    // Read with no frame in between, so the change comes from the press itself and not from the
    // server's answer.
    EXPECT_EQ(state(w), static_cast<int>(RoomState::MasterStart));
    EXPECT_FALSE(startEnabled(w));
    w->invitePanel()->onStartGame();
    ASSERT_TRUE(pump([this] { return theirs<MasterPlayerStartResult>() == 1; }));
    // Three more seconds of clock time in which a second start message would arrive; the count
    // must still be 1.
    frames(30);
    EXPECT_EQ(theirs<MasterPlayerStartResult>(), 1u);
    // Both sides travel: the room stays for the match, its queues emptied.
    ASSERT_NE(GameNetManager::instance().localPVPRoom(), nullptr);
    EXPECT_EQ(GameNetManager::instance().shutDownQueue().count(), 0);
    EXPECT_EQ(GameNetManager::instance().playerLeftQueue().count(), 0);
}

// Two friends leave the same room in turn. Only the announcement makes a friend count: before it
// the master keeps waiting for someone else, after it the room closes and the lobby opens.
TEST_F(PVPRoomWindowTest, AFriendWhoLeavesBeforeAnnouncingIsIgnoredAndOneWhoLeavesAfterEndsTheRoom) {
    UIPVPRoomWindow* w = createRoom();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(friendJoins(w->roomNumber(), "Bo", false));
    m_friend->SendC_ShutDown();
    // The server has let the first friend go (only this player's line is left) before the next one knocks.
    ASSERT_TRUE(pump([this] { return m_server->connectionCount() == 1; }));
    // Six seconds of clock time for the news of the first friend's leaving to do harm. The room
    // must still be the same window object, not a reopened one.
    frames(60);
    ASSERT_EQ(room(), w);
    EXPECT_EQ(state(w), static_cast<int>(RoomState::MasterWait));

    // A second friend joins and announces, then goes.
    m_friend = NetManager::create();
    // Without this the first friend's join answer would satisfy the wait in friendJoins() too
    // early.
    m_theirs.clear();
    // The second friend is a new client with no listeners yet, so it needs its own.
    m_friend->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_theirs.push_back(r); });
    ASSERT_NO_FATAL_FAILURE(friendJoins(w->roomNumber(), "Cy"));
    ASSERT_NE(theirLast<JoinFriendRoomResult>(), nullptr);
    // friendJoins() counts the answer whatever it says, so success is checked here; the seat left
    // by the first friend must be free again.
    ASSERT_TRUE(theirLast<JoinFriendRoomResult>()->success);
    ASSERT_TRUE(pump([w] { return w->isPlayerJoined(); }));
    m_friend->SendC_ShutDown();
    // Waits for both halves of the change, the room gone and the lobby open, so the test can't
    // look between them.
    ASSERT_TRUE(pump([this] { return room() == nullptr && isOpen(eWindow::PVPLobbyWindow); }));
    frames(2);
    EXPECT_EQ(toastText(), StringHelper::get(20031));
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
}

TEST_F(PVPRoomWindowTest, ALostServerTakesTheRoomBackToTheLobbyWithItsNotice) {
    UIPVPRoomWindow* w = createRoom();
    ASSERT_NE(w, nullptr);
    // Destroying the server cuts the line with no goodbye from any player. The notice is therefore
    // 20032, not the 20031 shown when a friend leaves.
    m_server.reset();
    ASSERT_TRUE(pump([this] { return room() == nullptr && isOpen(eWindow::PVPLobbyWindow); }));
    frames(2);
    EXPECT_EQ(toastText(), StringHelper::get(20032));
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
}

TEST_F(PVPRoomWindowTest, CopyingPutsTheDigitsOnTheClipboardAndTheSlotWaitsAfterTheAppComesBack) {
    UIPVPRoomWindow* w = createRoom();
    ASSERT_NE(w, nullptr);
    // A pause and resume before any invitation must leave the slot at Invite. The same pair after
    // the copy turns it to Wait, so it takes both the invitation and the return to the app.
    Engine::Application::setPaused(true);
    Engine::Application::setPaused(false);
    EXPECT_EQ(w->opponentPanel()->getState(), SlotState::Invite);
    w->invitePanel()->onCopyRoomNumber();
    frames(1);
    EXPECT_EQ(Engine::Clipboard::getText(), std::to_string(w->roomNumber()));
    EXPECT_EQ(toastText(), StringHelper::get(30005));
    EXPECT_TRUE(user().userProfile().isFirstInvited);
    EXPECT_TRUE(logged("PvP_CodeCopy"));
    Engine::Application::setPaused(true);
    Engine::Application::setPaused(false);
    EXPECT_EQ(w->opponentPanel()->getState(), SlotState::Wait);
    shot("pvp_room_master_invited");
    // A share is logged with its link and pays nothing (no share completes here).
    w->invitePanel()->onShareRoomNumber();
    // Opening a share isn't the same as completing one: the event is logged, but the shared flag
    // stays false.
    EXPECT_FALSE(w->invitePanel()->isShared());
    EXPECT_TRUE(logged("PvP_CodeShare"));
    const std::string deepLink = UIPVPRoomInvitePanel::buildDeepLink(w->roomNumber());
    // The link is read back by the parser that handles incoming links, so building and parsing
    // must agree on the room number. The link is printed if they don't.
    EXPECT_EQ(DeepLinkManager::roomNumberOfLink(deepLink), w->roomNumber()) << deepLink;
    // The deep link stands unchanged inside the long one, directly between \"link=\" and
    // \"&afl=\".
    EXPECT_NE(UIPVPRoomInvitePanel::buildLongLink(w->roomNumber()).find("link=" + deepLink + "&afl="), std::string::npos);
}

// The roles are turned round: the friend creates the room and this player comes in through the
// invite code window, then the set-up window in its joining form, then the waiting room.
TEST_F(PVPRoomWindowTest, TheJoinerSeesTheCreatorsRoomAnnouncesItselfAndIsDroppedWhenTheCreatorGoes) {
    // Enough for map 2, which costs 300, so the gold check can't stop the join.
    user().userCurrency().setGold(1000);
    m_friend->SendC_CreateFriendRoom(friendArgs(0, 2, "Bo"));
    ASSERT_TRUE(pump([this] { return theirs<CreateFriendRoomResult>() == 1; }));
    const int number = theirLast<CreateFriendRoomResult>()->roomNumber;

    UIGameWindowCreateData data;
    manager->openPVPInviteCodeWindow(data);
    frames(5);
    auto* invite = window<UIPVPInviteCodeWindow>(eWindow::PVPInviteCodeWindow);
    ASSERT_NE(invite, nullptr);
    invite->m_inputField->setText(std::to_string(number));
    invite->onJoin();
    // The code is looked up on the server, so the set-up window opens only after an answer has
    // come back.
    ASSERT_TRUE(pump([this] { return window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow) != nullptr; }));
    frames(5);
    auto* setUp = window<UIPVPRoomInfoWindow>(eWindow::PVPRoomInfoWindow);
    ASSERT_NE(setUp, nullptr);
    EXPECT_FALSE(isOpen(eWindow::PVPInviteCodeWindow));
    EXPECT_EQ(textOf(setUp->m_textTitle), StringHelper::get(20005));
    EXPECT_EQ(textOf(setUp->m_textUserName), "Bo");
    EXPECT_EQ(setUp->currentMapId(), 2);
    // The creator has chosen the map, so the joiner gets no arrow in either direction, though map
    // 1 is active too.
    EXPECT_FALSE(activeOf(setUp->m_btnPrevMap));
    EXPECT_FALSE(activeOf(setUp->m_btnNextMap));
    EXPECT_FALSE(activeOf(setUp->m_btnCreateRoom));
    EXPECT_TRUE(activeOf(setUp->m_btnJoinRoom));
    const LocalPVPRoom* local = GameNetManager::instance().localPVPRoom();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->roomNumber, number);
    EXPECT_EQ(local->cost, 300);
    EXPECT_EQ(local->opponenetPlayerData.defaultBaitSize, eSizeType::None);
    shot("pvp_room_info_join");

    tap(setUp->m_btnJoinRoom.get());
    frames(5);
    UIPVPRoomWindow* w = room();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isMaster());
    EXPECT_EQ(state(w), static_cast<int>(RoomState::OpponentReady));
    // The start belongs to the master alone; the joiner sees the waiting panel in its place.
    EXPECT_FALSE(activeOf(w->invitePanel()->m_objGameStartButton));
    EXPECT_TRUE(activeOf(w->invitePanel()->m_objWaitGamePanel));
    // The master's panel holds the creator on both devices, so here it shows \"Bo\". The titles
    // follow the player instead: 30028 stays with this player, now in the opponent's panel, and
    // 30029 goes to the friend.
    EXPECT_EQ(textOf(w->masterPanel()->m_textUserName), "Bo");
    EXPECT_EQ(textOf(w->masterPanel()->m_textTitle), StringHelper::get(30029));
    EXPECT_EQ(textOf(w->opponentPanel()->m_textUserName), "Ari");
    EXPECT_EQ(textOf(w->opponentPanel()->m_textTitle), StringHelper::get(30028));
    EXPECT_TRUE(logged("PvP_JoinRoom"));
    // The announcement reaches the creator.
    ASSERT_TRUE(pump([this] { return theirs<JoinPlayerStartResult>() == 1; }));
    // The joiner's own window also has to count the player as joined, not just the creator's side.
    ASSERT_TRUE(pump([w] { return w->isPlayerJoined(); }));
    shot("pvp_room_joiner");

    m_friend->SendC_ShutDown();
    ASSERT_TRUE(pump([this] { return room() == nullptr && isOpen(eWindow::PVPLobbyWindow); }));
    frames(2);
    // Either notice is accepted, since the creator's going may show up here as a player who left
    // or as a lost session.
    EXPECT_TRUE(toastText() == StringHelper::get(20031) || toastText() == StringHelper::get(20032)) << toastText();
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
}

// Leaving by one's own choice leads to the same lobby as a lost friend or server but must show no
// toast, as the player already knows why the room is gone.
TEST_F(PVPRoomWindowTest, ClosingTheWaitingRoomEndsTheSessionAndOpensTheLobbyWithoutANotice) {
    UIPVPRoomWindow* w = createRoom();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(friendJoins(w->roomNumber(), "Bo"));
    ASSERT_TRUE(pump([w] { return w->isPlayerJoined(); }));
    w->onClose();
    frames(3);
    EXPECT_FALSE(isOpen(eWindow::PVPRoomWindow));
    EXPECT_TRUE(isOpen(eWindow::PVPLobbyWindow));
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(GameNetManager::instance().localPVPRoom(), nullptr);
    // The friend sees this player go.
    ASSERT_TRUE(pump([this] { return theirs<PlayerLeftResult>() + theirs<ShutDownResult>() > 0; }));
}

}  // namespace
