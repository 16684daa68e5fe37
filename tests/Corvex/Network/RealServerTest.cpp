/*
 * Sends requests through the server manager to a local HTTP server and checks what is posted, what
 * comes back and what is logged. The fixture registers the routes, starts the HTTP server, then
 * has the manager create a TestRealServer under the Real type and points it at /api. A test queues
 * requests on the manager and steps the driver; each answer is parsed into an S2C and handed to
 * the request's callback. The route handler records the posted bodies from the HTTP server's side
 * while the test reads them from its own, so bodies() and the handler share a mutex.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>

#include "Corvex/AES/AES.h"
#include "Corvex/Network/RealServer.h"
#include "Corvex/Network/VirtualServer.h"
#include "Engine/Core/Log.h"
#include "tests/Corvex/Network/NetworkFixture.h"

using namespace NetworkTest;
using Corvex::RealServer;
using Corvex::S2C;

namespace {

// Must not be 0, because the manager rejects a request with protocol 0 before queueing it. The
// expected bodies below spell the value out as "pid":10.
constexpr int kEcho = 10;

class TestRealServer : public RealServer {
public:
    // Without this parser the answers under kEcho would reach the callback as null, as they do for
    // protocol 77 further down.
    TestRealServer() { addProtocolParser<S2CEcho>(kEcho); }
    using RealServer::m_isCrypt;
};

enum class ePath { Http, HttpsAsync, HttpsBlocking };

class RealServerTest : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // Echoes the request's name and count back under the same protocol; records what arrived.
        m_server.Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The handler runs on a thread of the HTTP server, so the vectors are locked while
                // they grow. The block ends before the answer is built, which keeps the lock
                // short.
                std::lock_guard lock(m_bodiesMutex);
                m_bodies.push_back(req.body);
                m_contentTypes.push_back(req.get_header_value("Content-Type"));
            }
            // The optional tells "no answer chosen" from "an empty answer": unset echoes the
            // request body, while a set but empty string is sent as it is.
            res.set_content(m_answer ? *m_answer : req.body, "application/json");
        });
        m_server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        // Keeps the client waiting so that a timeout of 0.3 seconds runs out before the answer
        // comes.
        m_server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            holdAnswer();
            res.set_content("{}", "application/json");
        });
        // The routes are registered first, because the HTTP library reads its handler list without
        // a lock once it is serving.
        startServer();
        auto* manager = TestServerManager::instance();
        manager->createServer<TestRealServer>(Corvex::eServerType::Real);
        m_real = manager->getServer<TestRealServer>(Corvex::eServerType::Real);
        ASSERT_NE(m_real, nullptr);
        m_real->setUrl(url("/api"));
    }

    // Maps the path to two switches: Http gives https off and async off, HttpsAsync gives on and
    // on, HttpsBlocking gives on and off. Both are set on each call, so nothing is left over from
    // the path used before.
    void usePath(ePath path) {
        m_real->setIsHttps(path != ePath::Http);
        m_real->setIsHttpsAsync(path == ePath::HttpsAsync);
    }

    // Returns a copy, so the caller can go through it after the lock is released.
    std::vector<std::string> bodies() {
        std::lock_guard lock(m_bodiesMutex);
        return m_bodies;
    }

    TestRealServer* m_real = nullptr;
    std::mutex m_bodiesMutex;
    std::vector<std::string> m_bodies;
    std::vector<std::string> m_contentTypes;
    std::optional<std::string> m_answer;
};

// Serves both as the list of paths to loop over and as their labels. It is const, so a lookup has
// to use at(), since operator[] would need to insert.
const std::map<ePath, const char*> kPaths{
    {ePath::Http, "http"}, {ePath::HttpsAsync, "async"}, {ePath::HttpsBlocking, "blocking"}};

}  // namespace

// A request is only queued at first, and each driver step takes one out: the count goes 2, 1, 0.
TEST_F(RealServerTest, OneRequestLeavesTheQueuePerFrameInOrder) {
    std::vector<std::string> answers;
    auto* manager = TestServerManager::instance();
    for (const char* name : {"first", "second"})
        manager->request(Corvex::eServerType::Real, echo(kEcho, name), [&](std::shared_ptr<S2C> s2c) {
            // A null answer or one of another class is recorded as "none", so it shows up in the
            // comparison at the end instead of being dereferenced.
            auto* e = dynamic_cast<S2CEcho*>(s2c.get());
            answers.push_back(e ? e->name : "none");
        });
    EXPECT_EQ(manager->requestCount(), 2);

    Engine::Driver::step();
    EXPECT_EQ(manager->requestCount(), 1);
    // Lets the first exchange finish before the bodies are counted; otherwise the count could
    // still be 0 and would say nothing about the second request.
    ASSERT_TRUE(Engine::HttpClient::instance().waitIdle(10));
    EXPECT_EQ(bodies().size(), 1u) << "the second request waits for the next frame";

    Engine::Driver::step();
    EXPECT_EQ(manager->requestCount(), 0);
    stepUntilAnswered();
    ASSERT_EQ(bodies().size(), 2u);
    EXPECT_EQ(bodies()[0], R"({"pid":10,"name":"first","count":0})");
    EXPECT_EQ(bodies()[1], R"({"pid":10,"name":"second","count":0})");
    EXPECT_EQ(m_contentTypes[0], "application/json");
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RealServerTest, EveryPathParsesTheAnswerOnTheMainThread) {
    for (auto [path, label] : kPaths) {
        SCOPED_TRACE(label);
        usePath(path);
        std::shared_ptr<S2C> got;
        std::thread::id ranOn;
        TestServerManager::instance()->request(Corvex::eServerType::Real, echo(kEcho, label, 3),
                                               [&](std::shared_ptr<S2C> s2c) {
                                                   got = std::move(s2c);
                                                   // Taken inside the callback and compared below with
                                                   // the test's own thread, which is the one stepping
                                                   // the driver.
                                                   ranOn = std::this_thread::get_id();
                                               });
        stepUntilAnswered();
        auto* e = dynamic_cast<S2CEcho*>(got.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, label);
        EXPECT_EQ(e->count, 3);
        EXPECT_TRUE(e->isSuccess());
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
}

// Every failure arrives as the same error, -1, so the log text is what tells a bad status from a
// timeout.
TEST_F(RealServerTest, FailuresReachTheCallbackAsErrorMinusOne) {
    struct Case {
        ePath path;
        std::string address;
        float timeout;
        std::string logged;
    };
    // For the same status 500 the plain path logs the number and the https paths log its name. The
    // timeout rows match only the common beginning of the message.
    const std::vector<Case> cases{
        {ePath::Http, "/broken", 30, "post error : HTTP 500"},
        {ePath::HttpsAsync, "/broken", 30, "post error : statusCode InternalServerError"},
        {ePath::HttpsBlocking, "/broken", 30, "post error : statusCode InternalServerError"},
        {ePath::Http, "/slow", 0.3f, "post error : "},
        {ePath::HttpsAsync, "/slow", 0.3f, "post error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + " " + kPaths.at(c.path));
        usePath(c.path);
        m_real->setUrl(url(c.address));
        // Set for every row because all rows share one server; the 0.3 seconds of one row would
        // otherwise carry over to the next.
        m_real->setTimeoutSeconds(c.timeout);
        // A fresh capture per row, since two rows expect the same text and an earlier message
        // could satisfy a later check.
        Engine::LogCapture log;
        std::shared_ptr<S2C> got;
        int calls = 0;
        TestServerManager::instance()->request(Corvex::eServerType::Real, echo(kEcho, "x"), [&](std::shared_ptr<S2C> s2c) {
            got = std::move(s2c);
            ++calls;
        });
        stepUntilAnswered();
        EXPECT_EQ(calls, 1);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->error, -1);
        EXPECT_FALSE(got->isSuccess());
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(RealServerTest, StatusNamesAndNumbers) {
    EXPECT_EQ(RealServer::statusCodeText(404), "statusCode NotFound");
    EXPECT_EQ(RealServer::statusCodeText(500), "statusCode InternalServerError");
    // A code without a name falls back to its number.
    EXPECT_EQ(RealServer::statusCodeText(299), "statusCode 299");
}

TEST_F(RealServerTest, EncipheredBodyAndAnswer) {
    const auto crypt = testCrypt();
    m_real->setCrypt(&crypt);
    m_real->m_isCrypt = true;
    // The name differs from the "hush" that is sent, so finding "secret" in the callback proves
    // the result came from the deciphered answer and not from an echo.
    const std::string answer = R"({"pid":10,"error":0,"name":"secret","count":9})";
    m_answer = Corvex::AES::Encode(answer, crypt.iv, crypt.key);

    std::shared_ptr<S2C> got;
    TestServerManager::instance()->request(Corvex::eServerType::Real, echo(kEcho, "hush"),
                                           [&](std::shared_ptr<S2C> s2c) { got = std::move(s2c); });
    stepUntilAnswered();
    ASSERT_EQ(bodies().size(), 1u);
    Engine::Json::Value posted;
    ASSERT_TRUE(Engine::Json::parse(bodies()[0], posted));
    ASSERT_TRUE(posted.contains("data"));
    // With "data" as the single member, no plain field travels beside the cipher text.
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_EQ(Corvex::AES::Decode(posted["data"].get<std::string>(), crypt.iv, crypt.key),
              R"({"pid":10,"name":"hush","count":0})");
    auto* e = dynamic_cast<S2CEcho*>(got.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, "secret");

    // An answer that deciphers to nothing is the error "text is empty".
    m_answer = "";
    Engine::LogCapture log;
    // Drops the first answer, so that the checks below cannot pass on it.
    got.reset();
    TestServerManager::instance()->request(Corvex::eServerType::Real, echo(kEcho, "again"),
                                           [&](std::shared_ptr<S2C> s2c) { got = std::move(s2c); });
    stepUntilAnswered();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->error, -1);
    EXPECT_TRUE(log.contains("post error : text is empty"));
}

TEST_F(RealServerTest, RejectedAndUnparsedRequests) {
    auto* manager = TestServerManager::instance();
    Engine::LogCapture log;
    int calls = 0;
    // The refusal happens inside request itself: the message is there before any driver step and
    // the queue stays empty.
    manager->request(Corvex::eServerType::Real, echo(0, "zero"), [&](std::shared_ptr<S2C>) { ++calls; });
    EXPECT_TRUE(log.contains("Invalid packet, protocol is zero"));
    EXPECT_EQ(manager->requestCount(), 0);

    // The fixture creates only the Real server, so there is no server to take a Virtual request.
    manager->request(Corvex::eServerType::Virtual, echo(kEcho, "nobody"), [&](std::shared_ptr<S2C>) { ++calls; });
    EXPECT_TRUE(log.contains("Failed request, server is null"));
    stepUntilAnswered();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(bodies().empty());

    // A protocol without a parser answers none.
    std::optional<std::shared_ptr<S2C>> got;
    // The optional around the pointer separates two outcomes: an empty optional means the callback
    // never ran, a filled one holding null means it ran without a parsed answer.
    manager->request(Corvex::eServerType::Real, echo(77, "unknown"), [&](std::shared_ptr<S2C> s2c) { got = s2c; });
    stepUntilAnswered();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, nullptr);
}

TEST_F(RealServerTest, SecondServerOfATypeIsRefused) {
    Engine::LogCapture log;
    TestServerManager::instance()->createServer<RealServer>(Corvex::eServerType::Real);
    EXPECT_TRUE(log.contains("Duplicated server type 2"));
    // The first server stays registered, so the pointer is unchanged. The message names the type
    // by its number, 2 for Real.
    EXPECT_EQ(TestServerManager::instance()->getServer<TestRealServer>(Corvex::eServerType::Real), m_real);
    // The lookup also checks the class: a registered server that is not of the requested class
    // gives null.
    EXPECT_EQ(TestServerManager::instance()->getServer<Corvex::VirtualServer>(Corvex::eServerType::Real), nullptr);
}
