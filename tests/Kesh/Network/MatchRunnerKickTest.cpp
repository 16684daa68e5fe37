/*
 * Runs a real match server on loopback with one runner against it, to check how a session ends and
 * how many objects a runner may spawn. The server starts before the runner's static address is
 * set, because the port is known only from start(). Each test opens its session through the
 * fixture, acts on the server or the runner, and pumps frames until the recorder shows what came
 * of it. The recorder and its connection are locals, so the tests cut the connection once they are
 * done with the reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Net/MatchProtocol.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkObject.h"
#include "Server/MatchServer.h"
#include "tests/Kesh/Network/MatchTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::MatchRunner;
using Engine::ShutdownReason;

// Reasons are kept as a list and not as a last value, so a second shutdown report would fail the
// comparison with a one-element vector.
struct ShutdownRecorder : Engine::IMatchRunnerCallbacks {
    std::vector<ShutdownReason> reasons;
    int disconnected = 0;
    void onShutdown(MatchRunner&, ShutdownReason reason) override { reasons.push_back(reason); }
    void onDisconnectedFromServer(MatchRunner&) override { ++disconnected; }
};

class MatchRunnerEnd : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::resetEngine();
        m_server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(m_server->start()));
        MatchRunner::setAppVersion("kick");
    }
    void TearDown() override {
        // The engine side is reset while the server still exists. Address and version are static
        // on MatchRunner and would otherwise carry over into the next test.
        TestSupport::resetEngine();
        m_server.reset();
        MatchRunner::setServerAddress("");
        MatchRunner::setAppVersion("");
    }

    // A runner in its own session "77", reporting to the recorder.
    Engine::Ref<MatchRunner> openSession(ShutdownRecorder& recorder, Engine::SignalConnection& reports) {
        Engine::Object* o = Engine::Object::create("Runner");
        auto* runner = o->addComponent<MatchRunner>();
        // Attached ahead of startGame, so a shutdown during the start is recorded too.
        reports = runner->addCallbacks(recorder);
        auto task = runner->startGame({"77", {{"t", -1}}, 2, true});
        EXPECT_TRUE(MatchTest::pump([&] { return task->done; }));
        EXPECT_TRUE(task->ok);
        return runner;
    }

    std::unique_ptr<TidecrestServer::MatchServer> m_server;
};

// The server's word reaches the client whole: a kicked runner ends with the server's reason, a cut line with
// a plain error.
TEST_F(MatchRunnerEnd, AKickedRunnerEndsWithTheServersReasonALostOneWithAnError) {
    struct Case {
        const char* name;
        bool kick;
        ShutdownReason expected;
    };
    for (const Case& c : {Case{"kicked", true, ShutdownReason::DisconnectedByPluginLogic},
                          Case{"line lost", false, ShutdownReason::Error}}) {
        SCOPED_TRACE(c.name);
        ShutdownRecorder recorder;
        Engine::SignalConnection reports;
        auto runner = openSession(recorder, reports);
        ASSERT_NE(runner.get(), nullptr);
        const int player = runner.get()->localPlayer();
        // "kick" is the app version from SetUp and "77" the session name from openSession; both
        // have to match for the server to find the player.
        ASSERT_TRUE(c.kick ? m_server->kickPlayer("kick", "77", player) : m_server->dropPlayer("kick", "77", player));
        ASSERT_TRUE(MatchTest::pump([&] { return !recorder.reasons.empty(); }));
        EXPECT_EQ(recorder.disconnected, 1);
        EXPECT_EQ(recorder.reasons, std::vector<ShutdownReason>{c.expected});
        EXPECT_EQ(m_server->sessionCount(), 0u);
        reports.disconnect();
        MatchTest::pump([] { return false; }, 2);  // the runner's object goes at the end of its frame
    }
}

// A runner spawns within its own share of the session's objects and refuses the next itself, so the server
// never has to drop it for that; the session goes on.
TEST_F(MatchRunnerEnd, ARunnerSpawnsWithinItsShareAndRefusesPastIt) {
    MatchRunner::registerTemplate("ShareBait", [] {
        Engine::Object* o = Engine::Object::create("ShareBait");
        o->addComponent<Engine::NetworkObject>();
        return o;
    });
    ShutdownRecorder recorder;
    Engine::SignalConnection reports;
    auto runner = openSession(recorder, reports);
    ASSERT_NE(runner.get(), nullptr);
    // Asked with the same 2 that openSession passes to startGame; change one and the other has to
    // follow.
    const size_t share = Engine::MatchProtocol::objectQuota(2);
    for (size_t i = 0; i < share; ++i) {
        EXPECT_NE(runner.get()->spawn("ShareBait", {0, 0, 0}, Engine::Quaternion::identity(), 0), nullptr) << i;
    }
    EXPECT_EQ(runner.get()->spawn("ShareBait", {0, 0, 0}, Engine::Quaternion::identity(), 0), nullptr);
    // The condition never holds, so this simply runs thirty frames, time for a late drop to show.
    MatchTest::pump([] { return false; }, 30);
    EXPECT_TRUE(runner.get()->isRunning());
    EXPECT_TRUE(recorder.reasons.empty());
    EXPECT_EQ(m_server->protocolDrops(), 0u);
    reports.disconnect();
}

}  // namespace
