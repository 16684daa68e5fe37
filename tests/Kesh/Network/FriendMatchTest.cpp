/*
 * Plays friend matches between two clients against a match server and checks the result events
 * their recorders collect. m_a creates the room and starts as master, and m_b joins it. What one
 * client sends reaches the other only after some frames, so tests wait with pump before reading
 * the other side, while effects on the calling client are often checked at once. Later tests cover
 * leaving, dropped connections, coming back, taken room numbers, pauses and authority. The room
 * number and reason name tests need no clients.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Kesh/Network/Tidecrest/GameController.h"
#include "Kesh/Network/Tidecrest/NetGlobal.h"
#include "Kesh/Network/Tidecrest/PlayerData.h"
#include "tests/Kesh/Network/MatchTestSupport.h"

using namespace MatchTest;
using Kesh::Network::Tidecrest::GameController;
using Kesh::Network::Tidecrest::PlayerData;

namespace {

// Follows one match in order: profiles, readiness, play time, equipment and catches, then the
// loaded maps, after which the clock runs to the end.
TEST_F(FriendMatchFixture, AFriendMatchRunsFromTheRoomToTheEndOfTheClock) {
    Engine::LogCapture log;
    const int room = openMatch();
    EXPECT_GE(room, NetGlobal::StartRoomNumber);
    EXPECT_LE(room, NetGlobal::LastRoomNumber);

    // Profiles travel both ways.
    auto* created = m_ra.last<CreateFriendRoomResult>();
    // A recorder's last gives null when no such event came, so the test has to stop here before
    // the pointer is used.
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->success);
    ASSERT_NE(created->me.get(), nullptr);
    EXPECT_EQ(created->me.get()->matchingData().nickName, "Ari");
    auto* joined = m_rb.last<JoinFriendRoomResult>();
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->mapId, 7);
    ASSERT_NE(joined->me.get(), nullptr);
    ASSERT_NE(joined->opponet.get(), nullptr);
    EXPECT_EQ(joined->me.get()->matchingData().nickName, "Bo");
    const MatchingData ari = joined->opponet.get()->matchingData();
    EXPECT_EQ(ari.nickName, "Ari");
    EXPECT_EQ(ari.frameId, 2);
    EXPECT_EQ(ari.win, 10);
    EXPECT_EQ(ari.lose, 4);
    EXPECT_EQ(joined->opponet.get()->equipItemData().equipItems, (std::map<int, int>{{1, 101}}));
    EXPECT_FALSE(joined->opponet.get()->isMe());
    EXPECT_TRUE(m_a->isMaster());
    EXPECT_FALSE(m_b->isMaster());

    // Readiness: the friend's start, then the master's with the play time.
    m_b->SendC_JoinPlayerStartGame();
    m_a->SendC_JoinPlayerStartGame();  // not the friend: ignored
    // One result on each side is the exact count wanted: had the master's own call gone through as
    // well, there would be two.
    ASSERT_TRUE(pump([&] { return m_ra.count<JoinPlayerStartResult>() == 1 && m_rb.count<JoinPlayerStartResult>() == 1; }));
    EXPECT_EQ(m_ra.last<JoinPlayerStartResult>()->mapId, 7);
    EXPECT_EQ(m_ra.count<MasterPlayerStartResult>(), 0u);
    // Replaces the 60 seconds a new controller starts with, which keeps the playing phase short.
    // The friend's controller gets the value by replication, hence the separate wait for it below.
    m_a->SendC_MasterPlayerStartGame(2.0f);
    ASSERT_TRUE(pump([&] { return m_ra.count<MasterPlayerStartResult>() == 1 && m_rb.count<MasterPlayerStartResult>() == 1; }));
    ASSERT_TRUE(pump([&] { return m_b->gameController()->gamePlayTime() == 2.0f; }));

    // Equipment, casts, popup choices, scores and emoticons, both ways.
    m_b->SendC_EquipItem(3, 103);
    // Waits for the data the event points to as well as for the event, so the exact comparison
    // below does not run before category 3 is there.
    ASSERT_TRUE(pump([&] {
        auto* e = m_ra.last<EquipItemResult>();
        return e && !e->isMe && e->playerData.get() && e->playerData.get()->equipItemData().equipItems.count(3);
    }));
    EXPECT_EQ(m_ra.last<EquipItemResult>()->playerData.get()->equipItemData().equipItems,
              (std::map<int, int>{{2, 102}, {3, 103}}));
    m_a->SendC_EquipItem(1, 103);
    ASSERT_TRUE(pump([&] { auto* e = m_rb.last<EquipItemResult>(); return e && !e->isMe; }));

    m_a->SendC_CastStart();
    ASSERT_NE(m_ra.last<CastStartResult>(), nullptr);
    EXPECT_TRUE(m_ra.last<CastStartResult>()->isMe);  // the sender runs the call at once
    ASSERT_TRUE(pump([&] { return m_rb.count<CastStartResult>() == 1; }));
    EXPECT_FALSE(m_rb.last<CastStartResult>()->isMe);
    m_b->SendC_CastEnd();
    ASSERT_TRUE(pump([&] { return m_ra.count<CastEndResult>() == 1; }));
    EXPECT_FALSE(m_ra.last<CastEndResult>()->isMe);
    m_b->SendC_CatchFishPopup(CatchFishPopupSelect::UseBait);
    ASSERT_TRUE(pump([&] { return m_ra.count<CatchFishPopupResult>() == 1; }));
    EXPECT_EQ(m_ra.last<CatchFishPopupResult>()->catchFishPopupSelect, CatchFishPopupSelect::UseBait);

    m_a->SendC_CatchFish(7, 50);
    m_a->SendC_CatchFish(3, 120);
    ASSERT_TRUE(pump([&] {
        auto* c = m_rb.last<CatchFishResult>();
        return c && c->playerData.get() && c->playerData.get()->scoreData().totalScore == 170;
    }));
    // The score data holds the latest catch beside a running total: after catches of 50 and 120 it
    // has fish 3 with 120, and a total of 170.
    ScoreData expected(3, 120);
    expected.totalScore = 170;
    EXPECT_EQ(m_rb.last<CatchFishResult>()->playerData.get()->scoreData(), expected);
    EXPECT_FALSE(m_rb.last<CatchFishResult>()->isMe);
    m_b->SendC_CatchFish(7, 30);
    // m_a also records its own two catches, so the wait has to look for one that is not its own.
    ASSERT_TRUE(pump([&] { auto* c = m_ra.last<CatchFishResult>(); return c && !c->isMe; }));

    m_b->SendC_Chat(2);
    m_a->SendC_Chat(3);
    // Each client ends with two chats, its own and the other's. Their order is not fixed, so the
    // check below searches the list instead of taking the last.
    ASSERT_TRUE(pump([&] { return m_ra.count<ChatResult>() == 2 && m_rb.count<ChatResult>() == 2; }));
    auto aChats = m_ra.all<ChatResult>();
    EXPECT_TRUE(std::any_of(aChats.begin(), aChats.end(), [](ChatResult* c) { return !c->isMe && c->emoId == 2; }));

    // The maps load; the master's clock runs the phases on both clients.
    m_a->SendC_MapLoaded();
    m_b->SendC_MapLoaded();
    ASSERT_TRUE(pump([&] { return m_ra.count<GameEndResult>() == 1 && m_rb.count<GameEndResult>() == 1; }, 40000, 0.05f));
    // The master runs the clock and sees every phase with its count-down; the friend's copy follows the
    // replicated state, which may have moved past a short phase by the time it arrives (a loaded machine), so
    // it sees the phases in order, ending with the end, but not always each one.
    const std::vector<NetResultType> allPhases{NetResultType::MapLoadedAndGameStartResult,
                                               NetResultType::GameInfoResult, NetResultType::GameReadyResult,
                                               NetResultType::GamePlayingResult, NetResultType::GameEndResult};
    for (Recorder* r : {&m_ra, &m_rb}) {
        const bool master = r == &m_ra;
        std::vector<NetResultType> phases;
        for (const auto& e : r->events) {
            const auto t = e->resultType();
            // Both this range test and the order check below need the enum values to rise in phase
            // order. Repeats in a row are folded, so GameInfo, GameInfo, GameReady is kept as
            // GameInfo, GameReady.
            if (t >= NetResultType::MapLoadedAndGameStartResult && t <= NetResultType::GameEndResult &&
                (phases.empty() || phases.back() != t))
                phases.push_back(t);
        }
        auto playing = r->all<GamePlayingResult>();
        // The count-downs reuse one object each.
        EXPECT_TRUE(std::all_of(playing.begin(), playing.end(), [&](auto* p) { return p == playing.front(); }));
        if (master) {
            EXPECT_EQ(r->count<MapLoadedAndGameStartResult>(), 1u);
            // Each phase counts down, then reports 0 once as it ends.
            EXPECT_GE(r->all<GameInfoResult>().size(), 2u);
            EXPECT_GE(r->all<GameReadyResult>().size(), 2u);
            // Two are needed for a count-down value and the closing zero. As the entries share one
            // object, the remaining time read next is the last one written, whichever entry it is
            // read through.
            ASSERT_GE(playing.size(), 2u);
            EXPECT_EQ(playing.back()->remainTime, 0.0f);
            EXPECT_EQ(phases, allPhases);
        } else {
            EXPECT_LE(r->count<MapLoadedAndGameStartResult>(), 1u);
            ASSERT_FALSE(phases.empty());
            EXPECT_EQ(phases.back(), NetResultType::GameEndResult);
            // Gaps are accepted but a step back is not: GameInfo, GamePlaying, GameEnd passes
            // without GameReady, while GamePlaying before GameInfo fails.
            EXPECT_TRUE(std::includes(allPhases.begin(), allPhases.end(), phases.begin(), phases.end(),
                                      [](NetResultType a, NetResultType b) { return a < b; }))
                << "the friend's phases are out of order";
        }
    }
    EXPECT_EQ(m_a->gameController()->state(), GameController::State::GameEnd);
    EXPECT_EQ(m_b->gameController()->state(), GameController::State::GameEnd);
    EXPECT_TRUE(log.contains("GameState Changed: GamePlaying"));
}

TEST_F(FriendMatchFixture, UnknownIdsFromThePeerAreIgnoredWithALogLine) {
    Engine::LogCapture log;
    createRoom(m_a, 7, "Ari");
    ASSERT_TRUE(pump([&] { return m_ra.count<CreateFriendRoomResult>() == 1; }));
    // The friend claims a costume and an option item no table has.
    joinRoom(m_b, m_ra.last<CreateFriendRoomResult>()->roomNumber, "Bo", 999, {{2, 102}, {4, 555}, {9, 101}});
    ASSERT_TRUE(pump([&] { return m_a->gameController() && m_a->gameController()->opponet.get() &&
                                  m_a->gameController()->opponet.get()->equipItemData().isMatchReady; }));
    PlayerData* bo = m_a->gameController()->opponet.get();
    // An unknown id is replaced by 0 on its own; the fields beside it, such as boat 2, are kept.
    EXPECT_EQ(bo->matchingData().costumeId, 0);
    EXPECT_EQ(bo->matchingData().boatId, 2);
    // Only one of the three pairs sent survives. 9:101 is dropped too, although item 101 is
    // accepted under category 1 in the match above.
    EXPECT_EQ(bo->equipItemData().equipItems, (std::map<int, int>{{2, 102}}));
    EXPECT_TRUE(log.contains("unknown costume id 999"));
    EXPECT_TRUE(log.contains("unknown equipment 4:555"));
    // Its own copy keeps what it sent.
    EXPECT_EQ(m_b->gameController()->me.get()->matchingData().costumeId, 999);

    // Counts taken before the bad messages, so the checks below measure only what those add.
    const size_t chats = m_ra.count<ChatResult>();
    const size_t catches = m_ra.count<CatchFishResult>();
    m_b->SendC_Chat(77);
    m_b->SendC_CatchFish(999, 10);
    m_b->SendC_Chat(1);  // a known one after them shows they did arrive
    ASSERT_TRUE(pump([&] { return m_ra.count<ChatResult>() == chats + 1; }));
    EXPECT_EQ(m_ra.last<ChatResult>()->emoId, 1);
    EXPECT_EQ(m_ra.count<CatchFishResult>(), catches);
    EXPECT_EQ(bo->scoreData(), ScoreData{});
    EXPECT_TRUE(log.contains("unknown emoticon id 77"));
    EXPECT_TRUE(log.contains("unknown fish id 999"));
}

TEST_F(FriendMatchFixture, ALeavingPlayerEndsTheSessionWithItsReasons) {
    openMatch();
    m_b->SendC_ShutDown();
    // Checked without waiting: the leaving client reports its own shut-down within the call, while
    // the other client has to hear of it over the network.
    EXPECT_TRUE(m_rb.hasShutDown(ErrorReason::Ok));
    ASSERT_TRUE(pump([&] { return m_ra.count<PlayerLeftResult>() == 1; }));
    EXPECT_FALSE(m_ra.last<PlayerLeftResult>()->isMe);
    // The shut-down manager is gone; the next instance would be a fresh one.
    Engine::Driver::step();
    // The room outlives the player who left, because m_a is still in it.
    EXPECT_EQ(m_server->sessionCount(), 1u);
}

TEST_F(FriendMatchFixture, WhenTheMasterLeavesTheFriendTakesOverTheMatchController) {
    openMatch();
    // The same pointer is used before and after the master leaves: the controller is handed over
    // with its state, not replaced by a new object.
    GameController* gc = m_b->gameController();
    ASSERT_NE(gc, nullptr);
    EXPECT_FALSE(gc->hasStateAuthority());
    m_a->SendC_ShutDown();
    ASSERT_TRUE(pump([&] { return m_rb.count<PlayerLeftResult>() == 1 && gc->hasStateAuthority() && gc->hasInputAuthority(); }));
    EXPECT_TRUE(m_b->isMaster());
    // The remaining client now drives the clock.
    gc->GameGo();
    ASSERT_TRUE(pump([&] { return gc->state() == GameController::State::GameInfo; }));
}

TEST_F(FriendMatchFixture, ADroppedConnectionEndsTheSessionWithItsReasons) {
    const int room = openMatch();
    // Read before the drop, since the manager and its runner may be gone once the session has
    // ended.
    const Engine::PlayerRef bPlayer = m_b->runner()->localPlayer();
    ASSERT_TRUE(m_server->dropPlayer("2", std::to_string(room), bPlayer));
    ASSERT_TRUE(pump([&] { return m_rb.hasShutDown(ErrorReason::DisconnectedFromServer); }));
    EXPECT_TRUE(ended(m_refB));
    ASSERT_TRUE(pump([&] { return m_ra.count<PlayerLeftResult>() == 1; }));
    EXPECT_FALSE(m_ra.last<PlayerLeftResult>()->isMe);
}

TEST_F(FriendMatchFixture, JoiningAnUnlistedRoomNumberIsFriendRoomNotFound) {
    joinRoom(m_b, 1234, "Bo");
    ASSERT_TRUE(pump([&] { return m_rb.hasShutDown(ErrorReason::FriendRoomNotFound); }));
    // The specific reason does not replace the plain one: a failed join reports both.
    EXPECT_TRUE(m_rb.hasShutDown(ErrorReason::Ok));
    EXPECT_TRUE(ended(m_refB));
}

TEST_F(FriendMatchFixture, ATakenRoomNumberIsRefusedAndAnotherFreeOneIsPicked) {
    // Another client holds the number this one will pick, under a type the list does not count as a friend room.
    auto* squatter = Engine::Object::create("squatter")->addComponent<Engine::MatchRunner>();
    // Seeding with 42 here and again before createRoom makes both draws give the same first
    // number. This holds only while nothing else draws in between and the used list is empty for
    // both, which is why the other client's room must not count as a friend room.
    Engine::Random::seed(42);
    const int predicted = *NetManager::GetRandomNumber({});
    // Friend rooms carry a "t" of -1. With 5 the room holds its number on the server but is left
    // out of the used numbers, so the clash shows only when the room is being created.
    auto task = squatter->startGame({std::to_string(predicted), {{"t", 5}}, 2, true});
    ASSERT_TRUE(pump([&] { return task->done; }));
    ASSERT_TRUE(task->ok);

    Engine::LogCapture log;
    Engine::Random::seed(42);
    createRoom(m_a, 7, "Ari");
    ASSERT_TRUE(pump([&] { return m_ra.count<CreateFriendRoomResult>() == 1; }));
    const int room = m_ra.last<CreateFriendRoomResult>()->roomNumber;
    // The refusal leads to another pick instead of a shut-down, as the missing RoomError below
    // confirms.
    EXPECT_NE(room, predicted);
    EXPECT_GE(room, NetGlobal::StartRoomNumber);
    EXPECT_LE(room, NetGlobal::LastRoomNumber);
    EXPECT_TRUE(log.contains("is taken"));
    EXPECT_FALSE(m_ra.hasShutDown(ErrorReason::RoomError));
}

TEST_F(FriendMatchFixture, ALaterSessionListDoesNotStartTheJoinAgain) {
    const int room = openMatch();
    // Describes the room m_b is already in, with the properties of a friend room, so it is an
    // entry the join would match if it ran again.
    Engine::MatchProtocol::SessionEntry listed{std::to_string(room), {{"t", -1}, {"m", 7}}, 2, 2};
    m_b->onSessionListUpdated(*m_b->runner(), {listed});
    // The condition never holds, so this just lets time pass: a second join would get its chance
    // to fail before the checks. The result is ignored on purpose.
    pump([] { return false; }, 30);
    EXPECT_FALSE(m_rb.hasShutDown(ErrorReason::RoomError));
    EXPECT_FALSE(ended(m_refB));
}

TEST_F(FriendMatchFixture, MatchCommandsBeforeTheControllerAreIgnored) {
    m_a->SendC_CastStart();
    m_a->SendC_CatchFish(3, 10);
    m_a->SendC_MapLoaded();
    // Without a controller the commands leave no event at all, not even the one a sender normally
    // gets at once for its own cast.
    EXPECT_TRUE(m_ra.events.empty());
    EXPECT_EQ(m_a->state(), NetManager::State::Invalid);
}

TEST_F(FriendMatchFixture, AfterAShutdownTheNextInstanceIsAFreshManager) {
    Engine::LogCapture log;
    // m_a must not be used once the manager is destroyed; this reference turns null instead and
    // can still be asked.
    Engine::Ref<NetManager> old = m_a;
    m_a->SendC_ShutDown();
    // The shut-down manager is still to be removed when the call returns, so a frame has to run
    // before the reference is read.
    Engine::Driver::step();
    EXPECT_EQ(old.get(), nullptr);
    NetManager* fresh = NetManager::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->state(), NetManager::State::Invalid);
    // Listeners do not carry over from the old manager, so whoever wants results from the new one
    // has to attach again.
    EXPECT_FALSE(fresh->onResult.hasListeners());
    EXPECT_TRUE(log.contains("not init, auto init"));
}

TEST(NetManagerRoomNumbers, UsedNumbersAreTheListedFriendRoomsOnly) {
    using Engine::MatchProtocol::SessionEntry;
    // Only 1500 and 1200 count. 1300 has no "t", 1400 has another value, "abc" is no number and
    // "1999x" has a letter after its digits. "m" is not required, as 1200 shows.
    std::vector<SessionEntry> list = {
        {"1500", {{"t", -1}, {"m", 3}}, 1, 2}, {"1200", {{"t", -1}}, 2, 2}, {"1300", {{"m", 3}}, 1, 2},
        {"1400", {{"t", 4}}, 1, 2},            {"abc", {{"t", -1}}, 1, 2},  {"1999x", {{"t", -1}}, 1, 2}};
    // The result is in ascending order even though 1500 is listed first.
    EXPECT_EQ(NetManager::collectUsedRoomNumbers(list), (std::vector<int>{1200, 1500}));
}

TEST(NetManagerRoomNumbers, APickIsAFreeNumberAndThereIsNoneWhenAllAreTaken) {
    std::vector<int> allButOne;
    for (int n = 1000; n <= 1999; ++n)
        if (n != 1777) allButOne.push_back(n);
    // With 999 of the 1000 numbers taken, the random pick has only one possible answer.
    EXPECT_EQ(NetManager::GetRandomNumber(allButOne), 1777);
    allButOne.push_back(1777);
    // 1777 was added at the end, so the list is sorted again to match the ascending form
    // collectUsedRoomNumbers gives.
    std::sort(allButOne.begin(), allButOne.end());
    EXPECT_EQ(NetManager::GetRandomNumber(allButOne), std::nullopt);
    // One draw could miss a taken number by luck, so the range is checked over fifty.
    for (int i = 0; i < 50; ++i) {
        const int n = *NetManager::GetRandomNumber({1000, 1001});
        EXPECT_GE(n, 1002);
        EXPECT_LE(n, 1999);
    }
}

TEST(MatchEvents, ShutDownFromTheRunnersReasonKeepsItsNumberAndName) {
    // The runner's reasons run from 0 to 21 without a gap, and each must keep both number and name
    // as an ErrorReason. 22 is the first number with no runner reason.
    for (int n = 0; n <= 21; ++n) {
        const auto runner = Engine::shutdownReasonFrom(n);
        ASSERT_TRUE(runner.has_value()) << n;
        const ShutDownResult r(*runner);
        EXPECT_EQ(static_cast<int>(r.errorReason), n);
        EXPECT_FALSE(errorReasonName(r.errorReason).empty());
        EXPECT_EQ(errorReasonName(r.errorReason), Engine::shutdownReasonName(*runner));
    }
    EXPECT_FALSE(Engine::shutdownReasonFrom(22).has_value());
    EXPECT_EQ(errorReasonName(ErrorReason::ConnectionTimeout), "ConnectionTimeout");
    EXPECT_EQ(errorReasonName(ErrorReason::RoomError), "RoomError");
    EXPECT_EQ(errorReasonName(ErrorReason::AppPauseTimeOut), "AppPauseTimeOut");
    // A number outside the enum gives an empty name, not a failure.
    EXPECT_EQ(errorReasonName(static_cast<ErrorReason>(50)), "");
}

}  // namespace

namespace {

// One row of the pause test: how long the app is away, whether the time-out is switched on, and
// whether the session should end.
struct PauseCase {
    double awaySeconds;
    bool enabled;
    bool endsSession;
};

class PauseTimeOutTest : public FriendMatchFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTimeOutTest, APauseOfAtLeastTheTimeOutEndsTheSessionWhenEnabled) {
    const PauseCase c = GetParam();
    // A clock moved by hand lets the test be away for a minute without waiting, and hit the limit
    // exactly.
    auto clock = std::make_shared<Engine::ManualClockSource>(Engine::DateTime(638'000'000'000'000'000LL));
    Engine::Clocks::setSource(clock);
    openMatch();
    m_a->SetAppPauseDisconnectTimeOut(c.enabled, 10.0f);
    Engine::Application::setPaused(true);
    clock->advance(Engine::TimeSpan::fromSeconds(c.awaySeconds));
    Engine::Application::setPaused(false);
    // No pump is needed, because the time away is judged while the app resumes, inside
    // setPaused(false).
    EXPECT_EQ(m_ra.hasShutDown(ErrorReason::AppPauseTimeOut), c.endsSession);
    EXPECT_EQ(ended(m_refA), c.endsSession);
    // The clock source is shared by the whole process, so the manual one is taken out before other
    // tests run.
    Engine::Clocks::setSource(nullptr);
}

// The limit is 10 seconds and counts as reached at exactly 10.0, while 9.9 falls short. 60 seconds
// is far past it but changes nothing with the time-out off.
INSTANTIATE_TEST_SUITE_P(Pauses, PauseTimeOutTest,
                         ::testing::Values(PauseCase{10.0, true, true}, PauseCase{9.9, true, false},
                                           PauseCase{60.0, false, false}));

TEST_F(FriendMatchFixture, APlayerWhoComesBackTakesOverItsOldObjectWithItsState) {
    const int room = openMatch();
    m_b->SendC_CatchFish(7, 40);
    ASSERT_TRUE(pump([&] { auto* c = m_ra.last<CatchFishResult>(); return c && !c->isMe; }));
    const Engine::PlayerRef bPlayer = m_b->runner()->localPlayer();
    ASSERT_TRUE(m_server->dropPlayer("2", std::to_string(room), bPlayer));
    // Both sides must have noticed the drop before the player returns, so that this is a true
    // return and not an overlap with the old connection.
    ASSERT_TRUE(pump([&] { return ended(m_refB) && m_ra.count<PlayerLeftResult>() == 1; }));

    NetManager* back = NetManager::create();
    Recorder rback;
    rback.attach(back);
    joinRoom(back, room, "Bo");
    ASSERT_TRUE(pump([&] {
        // The controller and the player object turn up some time after the join, so each pointer
        // is tested before it is used.
        GameController* gc = back->gameController();
        PlayerData* me = gc ? gc->me.get() : nullptr;
        return me && me->hasStateAuthority() && me->hasInputAuthority();
    }));
    // The object kept its score while nobody held it; no third player object was made.
    EXPECT_EQ(back->gameController()->me.get()->scoreData().totalScore, 40);
    EXPECT_EQ(back->gameController()->playerDataNetworkIds().size(), 2u);
    EXPECT_EQ(back->gameController()->opponet.get()->matchingData().nickName, "Ari");
}

}  // namespace

namespace {

TEST_F(FriendMatchFixture, NoServerToReachIsARoomError) {
    uint16_t closedPort = 0;
    {
        // Starting a server and stopping it again yields a port that was just in use and has
        // nobody listening on it.
        TidecrestServer::MatchServer gone(TidecrestServer::MatchServer::Options{});
        closedPort = gone.start();
        gone.stop();
    }
    Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(closedPort));
    Engine::LogCapture log;
    createRoom(m_a, 7, "Ari");
    ASSERT_TRUE(pump([&] { return m_ra.hasShutDown(ErrorReason::RoomError); }));
    EXPECT_TRUE(ended(m_refA));
    // The failure is logged once only, so repeated attempts must not fill the log.
    EXPECT_EQ(log.count("cannot reach the match server"), 1);
}

TEST_F(FriendMatchFixture, OnlyTheStateAuthorityMovesTheClockOrSendsCalls) {
    openMatch();
    GameController* friendCopy = m_b->gameController();
    ASSERT_NE(friendCopy, nullptr);
    Engine::LogCapture log;
    friendCopy->GameGo();
    friendCopy->SetGamePlayTime(5.0f);
    EXPECT_EQ(friendCopy->state(), GameController::State::Invalid);
    EXPECT_FALSE(friendCopy->isTimerRunning());
    // Still the starting value: the 5 seconds set on the friend's copy were not taken.
    EXPECT_EQ(friendCopy->gamePlayTime(), 60.0f);
    // The other player's object on this client cannot send its calls.
    PlayerData* ariHere = friendCopy->opponet.get();
    ASSERT_NE(ariHere, nullptr);
    // An allowed call runs on the sender at once, so comparing this count right after the call is
    // enough, with no pump between.
    const size_t casts = m_rb.count<CastStartResult>();
    ariHere->RPC_CastStart();
    EXPECT_EQ(m_rb.count<CastStartResult>(), casts);
    EXPECT_TRUE(log.contains("not allowed"));
}

}  // namespace

namespace {

TEST_F(FriendMatchFixture, SetMatchingKeepsPresentCategoriesAndEquipItemReplacesThem) {
    openMatch();
    PlayerData* me = m_a->gameController()->me.get();
    ASSERT_NE(me, nullptr);
    me->SetMatching("Ari", 1, 2, 3, 1, 1, 2, 3, 1, 2, 3, 10, 4, {{1, 103}, {5, 102}});
    // Category 1 was already present and keeps 101 although 103 was passed, while the new category
    // 5 is added. Repeating the call below changes nothing.
    EXPECT_EQ(me->equipItemData().equipItems, (std::map<int, int>{{1, 101}, {5, 102}}));
    me->SetMatching("Ari", 1, 2, 3, 1, 1, 2, 3, 1, 2, 3, 10, 4, {{1, 103}, {5, 102}});
    EXPECT_EQ(me->equipItemData().equipItems, (std::map<int, int>{{1, 101}, {5, 102}}));
    me->EquipItem(1, 103);
    EXPECT_EQ(me->equipItemData().equipItems, (std::map<int, int>{{1, 103}, {5, 102}}));
    // Sets just the rod, reel and line ids, in that order. The name and the win count read below
    // must come through unchanged.
    me->UpgradeItem(3, 1, 2);
    const MatchingData m = me->matchingData();
    EXPECT_EQ(m.rodId, 3);
    EXPECT_EQ(m.reelId, 1);
    EXPECT_EQ(m.fishLineId, 2);
    EXPECT_EQ(m.nickName, "Ari");
    EXPECT_EQ(m.win, 10);
}

}  // namespace
