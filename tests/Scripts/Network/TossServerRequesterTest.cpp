/*
 * Drives the sign-in requester against a real HTTP server on a loopback port, so that paths,
 * bodies, parsing and logging are checked end to end. The server answers on its own threads and
 * records what it received, while the test thread pumps HTTP completions and engine steps until a
 * callback has filled a local variable. The recorded requests cross between the two sides under a
 * mutex. The fixture's status, result and raw text fields choose the answer, so a test sets them
 * before it sends. A last test covers the probe component and the on-screen message helpers.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/HttpClient.h"
#include "Scripts/Network/TossServerRequester.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives the requester calls a live component to be started from; it needs no behaviour of its own.
class Host : public Engine::Component {};

// One request as the server received it, copied into strings because httplib's request object does
// not outlive its handler.
struct Seen {
    std::string path;
    std::string contentType;
    std::string body;
};

// The four values differ from one another, so a body carrying the wrong one, or a log line
// repeating one, shows up in a comparison.
constexpr const char* kCode = "auth-code-7f3a";
constexpr const char* kAccess = "access-token-91bd";
constexpr const char* kRefresh = "refresh-token-c04e";
constexpr const char* kPhone = "010-5555-0199";

// Only the result type varies. The tokens are filled in even for "FAIL", so code that looked at
// the token and not at the result type would wrongly go on.
std::string tokenAnswer(const std::string& resultType) {
    return R"({"data":{"resultType":")" + resultType + R"(","success":{"accessToken":")" + kAccess +
           R"(","refreshToken":")" + kRefresh + R"(","expiresIn":3600,"tokenType":"Bearer","scope":"user_name"},)" +
           R"("error":{"errorType":0,"errorCode":"","reason":"","title":""}}})";
}

// The sign-in server's stand-in on 127.0.0.1: records every request and answers from a table.
class TossServerRequesterTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test server speaks plain http, which the requester refuses unless this switch is on.
        TossServerRequester::setAllowLoopbackHttp(true);
        // Handlers run on the server's threads, hence the lock around the shared list. The lambda
        // is copied into each handler and keeps pointing at this fixture.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(m_mutex);
            m_seen.push_back({req.path, req.get_header_value("Content-Type"), req.body});
        };
        m_server.Post("/getAccessToken", [this, record](const httplib::Request& req, httplib::Response& res) {
            // Recording comes before the answer is filled in, so by the time a callback runs its
            // request is already in the list.
            record(req);
            res.status = m_tokenStatus;
            // The raw text replaces the built answer at this endpoint only; the refresh handler
            // below does not look at it.
            res.set_content(m_tokenRaw.empty() ? tokenAnswer(m_tokenResult) : m_tokenRaw, "application/json");
        });
        m_server.Post("/refreshAccessToken", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = m_tokenStatus;
            res.set_content(tokenAnswer(m_tokenResult), "application/json");
        });
        // This handler ignores the status and result fields: a test can make the token step fail
        // while the user step would still succeed.
        m_server.Post("/getUserInfo", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(std::string(R"({"data":{"resultType":"SUCCESS","success":{"userKey":443,"name":"Mina",)") +
                                R"("phone":")" + kPhone + R"(","agreedTerms":["terms_1"]}}})",
                            "application/json");
        });
        // The system picks a free port, so parallel runs do not collide. Binding here, ahead of
        // the thread, makes the port known to base() and lets a failure, a negative number, end
        // the setup.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        // listen_after_bind blocks until stop() is called, so it needs its own thread; the loop
        // after it holds the test back until the server accepts requests.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        m_host = Engine::Object::create("Host")->addComponent<Host>();
    }
    void TearDown() override {
        // Stopping has to come before joining, because the thread returns only once the server
        // stops.
        m_server.stop();
        // The thread is not joinable when the setup ended at the port check, and joining it then
        // would throw.
        if (m_thread.joinable()) m_thread.join();
        // The switch is static and outlives the fixture, so it is put back for the tests that
        // follow.
        TossServerRequester::setAllowLoopbackHttp(false);
        EngineFixture::TearDown();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Frames with the HTTP completions, as the game's loop runs them.
    void pump(const std::function<bool()>& done) {
        // Several rounds may be needed: a login can send its user request only after the token
        // answer has been dispatched. The limit of 200 turns a callback that never comes into a
        // failed assertion and not an endless loop.
        for (int i = 0; i < 200 && !done(); ++i) {
            // The order matters: wait for the transfers, hand their results over on this thread,
            // then step the engine so that waiting work can go on.
            Engine::HttpClient::instance().waitIdle(10.0);
            Engine::HttpClient::instance().dispatchCompletions();
            Engine::Driver::step();
        }
        ASSERT_TRUE(done());
    }
    // Returns a copy, so the assertions read a stable list without holding the lock.
    std::vector<Seen> seen() {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    Host* m_host = nullptr;
    // Guards m_seen, which the server's threads append to and the test thread reads and clears.
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
    // Applies to both token endpoints, not to the user endpoint.
    int m_tokenStatus = 200;
    std::string m_tokenResult = "SUCCESS";
    std::string m_tokenRaw;  // answered as it is when set
};

}  // namespace

// The three calls run one after another: the refresh needs the token from the first answer, and
// the checks by index rely on the order of arrival.
TEST_F(TossServerRequesterTest, EachOperationPostsItsBodyToItsPath) {
    std::optional<Toss::AccessTokenResponse> token, refreshed;
    std::optional<Toss::UserInfoResponse> user;
    TossServerRequester::getAccessToken(m_host, base(), kCode, "DEFAULT", [&](bool ok, const Toss::AccessTokenResponse& r) {
        EXPECT_TRUE(ok);
        token = r;
    });
    pump([&] { return token.has_value(); });
    TossServerRequester::refreshToken(m_host, base(), token->data.success.refreshToken, "DEFAULT",
                                      [&](bool ok, const Toss::AccessTokenResponse& r) {
                                          EXPECT_TRUE(ok);
                                          refreshed = r;
                                      });
    pump([&] { return refreshed.has_value(); });
    TossServerRequester::getUserInfo(m_host, base(), kAccess, [&](bool ok, const Toss::UserInfoResponse& r) {
        EXPECT_TRUE(ok);
        user = r;
    });
    pump([&] { return user.has_value(); });

    const auto requests = seen();
    // Exactly three, so an operation that posted twice would fail here.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/getAccessToken");
    // Bodies are compared as whole strings, so key order and the absence of spaces are part of
    // what is checked.
    EXPECT_EQ(requests[0].body, std::string(R"({"authorizationCode":")") + kCode + R"(","referrer":"DEFAULT"})");
    EXPECT_EQ(requests[1].path, "/refreshAccessToken");
    EXPECT_EQ(requests[1].body, std::string(R"({"refreshToken":")") + kRefresh + R"(","referrer":"DEFAULT"})")
        << "the refresh sends the refresh token, not the authorization code";
    EXPECT_EQ(requests[2].path, "/getUserInfo");
    EXPECT_EQ(requests[2].body, std::string(R"({"accessToken":")") + kAccess + R"("})");
    for (const auto& r : requests) EXPECT_EQ(r.contentType, "application/json");

    EXPECT_TRUE(token->isSuccess());
    EXPECT_EQ(token->data.success.accessToken, kAccess);
    EXPECT_EQ(token->data.success.expiresIn, 3600);
    EXPECT_EQ(user->data.success.userKey, 443);
    EXPECT_EQ(user->data.success.agreedTerms, std::vector<std::string>{"terms_1"});
    EXPECT_EQ(user->decryptedUser.name, "") << "absent records stay empty";
}

TEST_F(TossServerRequesterTest, AServerErrorAnswersFalseWithAnEmptyResponse) {
    // The body still holds a complete successful answer with tokens. The empty response checked
    // below therefore shows that the error status alone discards it.
    m_tokenStatus = 500;
    std::optional<bool> ok;
    Toss::AccessTokenResponse response;
    TossServerRequester::getAccessToken(m_host, base(), kCode, "DEFAULT", [&](bool success, const Toss::AccessTokenResponse& r) {
        ok = success;
        response = r;
    });
    pump([&] { return ok.has_value(); });
    EXPECT_FALSE(*ok);
    EXPECT_EQ(response.data.resultType, "");
    EXPECT_EQ(response.data.success.accessToken, "");
}

TEST_F(TossServerRequesterTest, LoginStopsAfterARefusedTokenAndNeverAsksForTheUser) {
    // Both results arrive with HTTP status 200, so the refusal can be recognised only from the
    // result type in the body.
    for (const char* result : {"FAIL", "SUCCESS"}) {
        SCOPED_TRACE(result);
        m_tokenResult = result;
        {
            // The fixture is shared by both passes; without clearing, the second would count the
            // first one's request too.
            std::lock_guard lock(m_mutex);
            m_seen.clear();
        }
        Engine::LogCapture log;
        std::optional<bool> ok;
        std::optional<Toss::UserInfoResponse> user;
        TossServerRequester::login(m_host, base(), kCode, "DEFAULT",
                                   [&](bool success, const Toss::AccessTokenResponse&,
                                       const std::optional<Toss::UserInfoResponse>& u) {
                                       ok = success;
                                       user = u;
                                   });
        pump([&] { return ok.has_value(); });
        // "FAIL" expects false, one request and no user; "SUCCESS" expects true, two requests and
        // a user.
        const bool refused = std::string(result) == "FAIL";
        EXPECT_EQ(*ok, !refused);
        EXPECT_EQ(seen().size(), refused ? 1u : 2u);
        EXPECT_EQ(user.has_value(), !refused);
        if (!refused) {
            EXPECT_EQ(user->data.success.phone, kPhone);
        }
        // The log names the endpoints and nothing the server or the device handed over.
        EXPECT_TRUE(log.contains("/getAccessToken"));
        for (const char* secret : {kCode, kAccess, kRefresh, kPhone, "Mina"}) EXPECT_FALSE(log.contains(secret)) << secret;
    }
}

TEST_F(TossServerRequesterTest, AnAnswerThatIsNotJsonGivesAnEmptyResponseAndLogsNoneOfIt) {
    // The text breaks off just after the token value, so a parser has already met the token when
    // it fails. A half-filled response or a quoted answer in the log would both be caught.
    m_tokenRaw = std::string(R"({"data":{"success":{"accessToken":")") + kAccess + R"(" oops)";
    Engine::LogCapture log;
    std::optional<bool> ok;
    Toss::AccessTokenResponse response;
    TossServerRequester::getAccessToken(m_host, base(), kCode, "DEFAULT", [&](bool success, const Toss::AccessTokenResponse& r) {
        ok = success;
        response = r;
    });
    pump([&] { return ok.has_value(); });
    // The flag reports the transport and not the content, so a caller also has to ask isSuccess().
    EXPECT_TRUE(*ok) << "the transport worked";
    EXPECT_FALSE(response.isSuccess());
    EXPECT_EQ(response.data.success.accessToken, "");
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "unreadable answer"));
    EXPECT_FALSE(log.contains(kAccess));
}

TEST_F(TossServerRequesterTest, OnlyHttpsIsUsedOutsideTheLoopbackTestServer) {
    // With the switch off, the fixture's own http address is refused. The callback still comes,
    // with false, and nothing reaches the server.
    TossServerRequester::setAllowLoopbackHttp(false);
    std::optional<bool> ok;
    TossServerRequester::getAccessToken(m_host, base(), kCode, "DEFAULT", [&](bool success, const Toss::AccessTokenResponse&) {
        ok = success;
    });
    pump([&] { return ok.has_value(); });
    EXPECT_FALSE(*ok);
    EXPECT_TRUE(seen().empty());

    TossServerRequester::setAllowLoopbackHttp(true);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://pay.example.com", true},   {"HTTPS://pay.example.com/api", true}, {"http://pay.example.com", false},
        {"http://127.0.0.1:8080", true},     {"http://127.0.0.1.evil.test", false}, {"ftp://127.0.0.1", false},
        {"https://", false},                 {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(TossServerRequester::isAllowedBase(url), allowed) << url;
}

#include "Engine/UI/Text.h"
#include "Scripts/Network/Test/MsgLogger.h"
#include "Scripts/Network/Test/TestSend.h"
#include "Scripts/Network/Test/TossLogger.h"

TEST_F(TossServerRequesterTest, TheTestScreenProbesTheEndpointAndListsItsMessages) {
    m_server.Post("/probe", [this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(m_mutex);
        // Folds the presence of the "Test" parameter into the recorded path, so one string
        // comparison checks both.
        m_seen.push_back({req.path + "?" + (req.has_param("Test") ? "Test" : ""), "", req.body});
    });
    auto* probe = Engine::Object::create("Probe")->addComponent<TestSend>();
    // The address is set before the first engine step, after which the request is expected to
    // exist.
    probe->m_url = base() + "/probe";
    Engine::Driver::step();
    ASSERT_TRUE(probe->request());
    pump([&] { return probe->request()->isDone(); });
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].path, "/probe?Test");
    EXPECT_EQ(seen()[0].body, "");

    Engine::LogCapture log;
    // The colour decides the severity: pure red is logged as an error, while the orange of the
    // next call, with green at 0.5, is logged but not as an error.
    TossLogger::createLog("token refused", Engine::Color(1, 0, 0, 1));
    TossLogger::createLog("token fine", Engine::Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(log.contains(Engine::LogType::Error, "token refused"));
    EXPECT_FALSE(log.contains(Engine::LogType::Error, "token fine"));
    EXPECT_TRUE(log.contains("token fine"));

    auto* logger = Engine::Object::create("MsgLogger")->addComponent<MsgLogger>();
    // Without a template there is nothing to copy, and the call answers null.
    EXPECT_EQ(logger->createMsg("no template yet", Engine::Color::white()), nullptr);
    logger->m_parent = Engine::Ref<Engine::Object>(Engine::Object::create("Messages"));
    // The template is a factory that builds an object with a Text, the component that receives the
    // message and its colour.
    logger->m_msgTemplate = Engine::Template("Test/Msg", [] {
        auto* o = Engine::Object::create("Msg");
        o->addComponent<Engine::Text>();
        return o;
    });
    auto* copy = logger->createMsg("hello", Engine::Color(0, 1, 0, 1));
    ASSERT_NE(copy, nullptr);
    // One child means the copy was attached to the parent and nothing else was.
    EXPECT_EQ(logger->m_parent.get()->childCount(), 1);
    EXPECT_EQ(copy->getComponent<Engine::Text>()->text(), "hello");
    EXPECT_EQ(copy->getComponent<Engine::Text>()->color(), Engine::Color(0, 1, 0, 1));
}
