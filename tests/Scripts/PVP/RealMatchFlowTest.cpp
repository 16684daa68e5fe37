// The friend match's flow against a real tidecrest-server on a free loopback port, this player the room's
// creator and a second client as the friend: the states follow the session, Info pays the entry and (with no
// free creation left) a ticket, the friend's catch and bait choice show on the opponent's boat (a second
// choice without a fish is ignored), the end counts the result at once; and a session that ends, or a friend
// who leaves, takes the match to ShutDown from every state before the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Kesh/Network/Tidecrest/NetResults.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/UI/Window/UIPVPResultWindow/UIPVPResultWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserProfile.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Server/MatchServer.h"
#include "tests/Scripts/PVP/MatchFixture.h"
#include "tests/support/SpinUntil.h"

namespace {

using namespace Kesh::Network::Tidecrest;
using State = PlayerControllerBase::eState;
constexpr int kCost = 1000;
constexpr int kTicket = 1;
using Flow = PVPGameController::eState;

class RealMatchFlowTest : public MatchTest::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        FishingTest::loadTemplateFiles({"UI/Profile/UIUserProfile", "UI/Profile/UIUserStatus", eWindow::PVPResultWindow});
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
        m_me = NetManager::Init();
        m_friend = NetManager::create();
        m_friend->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_theirs.push_back(r); });
        m_me->onResult.add([this](const std::shared_ptr<INetResult>& r) { m_mine.push_back(r); });
    }
    void TearDown() override {
        MatchFixture::TearDown();
        TestSupport::resetEngine();
        m_server.reset();
        Engine::MatchRunner::setServerAddress("");
    }
    bool pump(const std::function<bool()>& done, int limit = 20000) {
        return TestSupport::stepUntil(done, [this] { frame(); }, limit);
    }
    template <class T>
    size_t count(const std::vector<std::shared_ptr<INetResult>>& events) const {
        size_t n = 0;
        for (const auto& e : events) n += e->resultType() == T::kType;
        return n;
    }
    // This player creates the room, the friend joins under this player's own id as its nickname, both start.
    void openAndStart() {
        m_me->SendC_CreateFriendRoom({0, mapId, kOwnId, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, {}});
        ASSERT_TRUE(pump([this] { return count<CreateFriendRoomResult>(m_mine) > 0; }));
        for (const auto& e : m_mine)
            if (e->resultType() == NetResultType::CreateFriendRoomResult) m_room = static_cast<CreateFriendRoomResult&>(*e).roomNumber;
        m_friend->SendC_JoinFriendRoom({m_room, 0, kOwnId, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, {}});
        ASSERT_TRUE(pump([this] { return count<JoinFriendRoomResult>(m_theirs) > 0; }));
        m_friend->SendC_JoinPlayerStartGame();
        ASSERT_TRUE(pump([this] { return count<JoinPlayerStartResult>(m_mine) > 0; }));
        m_me->SendC_MasterPlayerStartGame(3.0f);
        ASSERT_TRUE(pump([this] { return count<MasterPlayerStartResult>(m_theirs) > 0; }));
        LocalPVPRoom& room = makeRoom(false);
        room.cost = kCost;
        room.opponenetPlayerData.isBot = false;
        room.opponenetPlayerData.userId = kOwnId;
        room.opponenetPlayerData.userName = kOwnId;
        buildMatch();
    }
    bool in(Flow s) const { return real->isState(s); }
    std::string toastText() const {
        auto* toast = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return toast && toast->m_desc ? toast->m_desc->text() : std::string();
    }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
    NetManager* m_me = nullptr;
    NetManager* m_friend = nullptr;
    std::vector<std::shared_ptr<INetResult>> m_mine, m_theirs;
    int m_room = 0;
};

TEST_F(RealMatchFlowTest, TheMatchFollowsTheSessionMirrorsTheFriendAndCountsTheEnd) {
    User& user = User::instance();
    user.userCurrency().setGold(5000);
    user.userTicket().setTicket(kTicket, 2);
    user.userPVPSettings().setRoomCreateableCount(0);
    const int losses = user.userProfile().userPVPLose;
    openAndStart();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(real->active);
    EXPECT_FALSE(bot->active);
    // Equal ids, two boats.
    EXPECT_NE(static_cast<PlayerControllerBase*>(ownController), static_cast<PlayerControllerBase*>(opponentController));
    EXPECT_NE(ownRig, opponentRig);

    // Start sends the map's loading; once the friend's is in, the session's clock runs the phases.
    frame();
    EXPECT_TRUE(in(Flow::Start));
    m_friend->SendC_MapLoaded();
    ASSERT_TRUE(pump([this] { return in(Flow::Info); }));
    frame();
    EXPECT_EQ(user.userCurrency().gold(), 5000 - kCost);
    EXPECT_EQ(user.userTicket().getCount(kTicket), 1);
    EXPECT_EQ(toastText(), StringHelper::get(20043, {ExtensionHelper::intComma(kCost)}));
    EXPECT_TRUE(logged("Pvp_Play", "Count"));
    EXPECT_TRUE(logged("Pvp_Play", "Pvp_Map_" + std::to_string(mapId)));
    ASSERT_TRUE(pump([this] { return in(Flow::Ready); }));
    ASSERT_TRUE(pump([this] { return in(Flow::Play); }));
    EXPECT_TRUE(inState(ownController, State::Idle));
    EXPECT_TRUE(inState(opponentController, State::Idle));

    // The friend's catch hangs on the opponent's hook, not on the own one.
    m_friend->SendC_CatchFish(8, 50);
    ASSERT_TRUE(pump([this] { return opponentRig->playerHook()->hangedFish() != nullptr; }));
    EXPECT_EQ(opponentController->fishingResult().result, eFishingResult::Success);
    EXPECT_EQ(opponentController->fishingResult().fishId, 8);
    EXPECT_EQ(ownRig->playerHook()->hangedFish(), nullptr);
    // Its bait choice empties that hook; a second one, with no fish there, changes nothing.
    m_friend->SendC_CatchFishPopup(CatchFishPopupSelect::UseBait);
    ASSERT_TRUE(pump([this] { return opponentRig->playerHook()->hangedFish() == nullptr; }));
    const eSizeType bait = opponentController->status().curBaitSize;
    Engine::LogCapture log;
    const size_t popups = count<CatchFishPopupResult>(m_mine);
    m_friend->SendC_CatchFishPopup(CatchFishPopupSelect::UseBait);
    ASSERT_TRUE(pump([&] { return count<CatchFishPopupResult>(m_mine) > popups; }));
    EXPECT_TRUE(log.contains(Engine::LogType::Warning, "without a fish"));
    EXPECT_EQ(opponentController->status().curBaitSize, bait);

    // The clock ends the match: the friend's 50 beats 0, counted and saved as the toast closes.
    ASSERT_TRUE(pump([this] { return in(Flow::End); }));
    EXPECT_TRUE(inState(ownController, State::None));
    EXPECT_EQ(toastText(), StringHelper::get(20044));
    ASSERT_TRUE(pump([&] { return user.userProfile().userPVPLose == losses + 1; }, 600));
    auto saved = stored<UserProfileData>(eUserDataKey::Profile);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->userPVPLose, losses + 1);

    // The result window's close ends the session, which the friend sees as this player leaving; a second
    // close sends nothing more.
    ASSERT_TRUE(pump([] { return GameUIManager::instance()->getWindowByPath<UIPVPResultWindow>(eWindow::PVPResultWindow) != nullptr; }, 600));
    auto* result = GameUIManager::instance()->getWindowByPath<UIPVPResultWindow>(eWindow::PVPResultWindow);
    EXPECT_EQ(result->playResult(), static_cast<int>(ePVPPlayResult::Lose));
    EXPECT_TRUE(result->isMaster());
    EXPECT_EQ(count<PlayerLeftResult>(m_theirs), 0u);
    result->onClose();
    EXPECT_TRUE(result->isClosing());
    result->onClose();
    ASSERT_TRUE(pump([this] { return count<PlayerLeftResult>(m_theirs) > 0; }, 3000));
    frames(60);
    EXPECT_EQ(count<PlayerLeftResult>(m_theirs), 1u);
}

// Where the session ends (the server drops this player) or the friend leaves, by state.
struct LeaveCase {
    const char* name;
    Flow at;
    bool friendLeaves;  // else this player's session is dropped
    int toast;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
class RealMatchLeaveTest : public RealMatchFlowTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RealMatchLeaveTest, TheMatchGoesToShutDownWithItsNotice) {
    const LeaveCase& c = GetParam();
    const int wins = User::instance().userProfile().userPVPWin;
    const int losses = User::instance().userProfile().userPVPLose;
    openAndStart();
    ASSERT_FALSE(HasFatalFailure());
    frame();
    if (c.at != Flow::Start) {
        m_friend->SendC_MapLoaded();
        ASSERT_TRUE(pump([&c, this] { return in(c.at); }));
    }
    if (c.friendLeaves) {
        m_friend->SendC_ShutDown();
    } else {
        ASSERT_TRUE(m_server->dropPlayer("2", std::to_string(m_room), m_me->runner()->localPlayer()));
    }
    ASSERT_TRUE(pump([&c, this] { return toastText() == StringHelper::get(c.toast); }, 3000));
    ASSERT_TRUE(pump([this] { return in(Flow::ShutDown); }, 600));
    EXPECT_EQ(User::instance().userProfile().userPVPWin, wins);
    EXPECT_EQ(User::instance().userProfile().userPVPLose, losses);
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, RealMatchLeaveTest,
    ::testing::Values(LeaveCase{"DroppedInStart", Flow::Start, false, 20032}, LeaveCase{"DroppedInInfo", Flow::Info, false, 20032},
                      LeaveCase{"DroppedInReady", Flow::Ready, false, 20032}, LeaveCase{"DroppedInPlay", Flow::Play, false, 20032},
                      LeaveCase{"FriendLeftInStart", Flow::Start, true, 20031}),
    [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

// The friend leaving during the count-down or the play: no notice, the match runs on (to play, when it was
// counting down) with the opponent marked as gone.
class RealMatchLeftTest : public RealMatchFlowTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(RealMatchLeftTest, AFriendWhoLeavesLeavesTheMatchRunning) {
    openAndStart();
    ASSERT_FALSE(HasFatalFailure());
    frame();
    m_friend->SendC_MapLoaded();
    ASSERT_TRUE(pump([this] { return in(GetParam()); }));
    EXPECT_FALSE(real->opponentLefted);
    m_friend->SendC_ShutDown();
    ASSERT_TRUE(pump([this] { return real->opponentLefted; }));
    ASSERT_TRUE(pump([this] { return in(Flow::Play); }));
    frames(10);
    EXPECT_TRUE(in(Flow::Play));
    EXPECT_NE(toastText(), StringHelper::get(20031));
    EXPECT_NE(toastText(), StringHelper::get(20032));
}

INSTANTIATE_TEST_SUITE_P(Left, RealMatchLeftTest, ::testing::Values(Flow::Ready, Flow::Play),
                         [](const ::testing::TestParamInfo<Flow>& i) {
                             return i.param == Flow::Ready ? std::string("InReady") : std::string("InPlay");
                         });

// A third player's join while the match plays is refused (the room is full, or the number was mistyped);
// the refusal is that player's own, and the match plays on without a notice.
struct RefusalCase {
    const char* name;
    int roomOffset;  // added to the match's room number
    ErrorReason reason;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
class RealMatchRefusalTest : public RealMatchFlowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RealMatchRefusalTest, AThirdPlayersJoinIsRefusedAndTheMatchPlaysOn) {
    const RefusalCase& c = GetParam();
    openAndStart();
    ASSERT_FALSE(HasFatalFailure());
    frame();
    m_friend->SendC_MapLoaded();
    ASSERT_TRUE(pump([this] { return in(Flow::Play); }));
    NetManager* third = NetManager::create();
    ASSERT_NE(third, nullptr);
    std::vector<ErrorReason> reasons;
    third->onResult.add([&reasons](const std::shared_ptr<INetResult>& r) {
        if (r->resultType() == NetResultType::ShutDownResult) reasons.push_back(static_cast<ShutDownResult&>(*r).errorReason);
    });
    third->SendC_JoinFriendRoom({m_room + c.roomOffset, 0, "third", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, {}});
    ASSERT_TRUE(pump([&] { return !reasons.empty(); }, 3000));
    EXPECT_EQ(reasons.front(), c.reason);
    frames(30);
    EXPECT_TRUE(in(Flow::Play));
    EXPECT_FALSE(real->opponentLefted);
    EXPECT_FALSE(windowOpen(eWindow::ToastWindow));
    EXPECT_EQ(GameNetManager::instance().shutDownQueue().count(), 0);
    EXPECT_EQ(GameNetManager::instance().playerLeftQueue().count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RealMatchRefusalTest,
                         ::testing::Values(RefusalCase{"TheRoomIsFull", 0, ErrorReason::RoomError},
                                           RefusalCase{"AnUnlistedNumber", 1, ErrorReason::FriendRoomNotFound}),
                         [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

}  // namespace
