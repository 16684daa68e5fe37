/*
 * Runs the HTTP client against a real server on the loopback address, so requests cross actual
 * sockets. Each LocalServer test starts its own server in SetUp and builds addresses from the port
 * the system picked. Requests go through the shared HttpClient::instance(), and a result passes
 * two stages: the transfer ends, then dispatchCompletions() runs the callback and marks the
 * operation done. Tests therefore wait, dispatch and only then check the response. The last two
 * tests need no server and use no fixture.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "Engine/Net/HttpClient.h"
#include "tests/support/SpinUntil.h"

using namespace Engine;

namespace {

// A small HTTP server on 127.0.0.1 for the client's round trips.
class LocalServer : public ::testing::Test {
protected:
    void SetUp() override {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello tidecrest", "text/plain");
        });
        // Sends the request's token and content type back in the response, so a test can check
        // from the client side what the server received.
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Token", req.get_header_value("X-Token"));
            res.set_content(req.body, req.get_header_value("Content-Type"));
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        m_server.Get("/blob", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'x'), "application/octet-stream");
        });
        // Binding before the thread starts means m_port is set before anyone calls url(), and
        // connections go to a port already held.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop() that came before the accept loop started would be missed and hang the teardown.
        ASSERT_TRUE(TestSupport::spinUntil([this] { return m_server.is_running(); })) << "the test server never started";
    }

    void TearDown() override {
        m_server.stop();
        // TearDown also runs when an ASSERT cut SetUp short before the thread was made, hence the
        // check. Destroying a thread that is still joinable would end the whole test program.
        if (m_thread.joinable()) m_thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Waits for the transfer, then runs completions the way the frame loop does.
    static void finish(const HttpOperationRef& op) {
        // A failed ASSERT here returns from this helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(op->waitForTransfer(10.0));
        HttpClient::instance().dispatchCompletions();
        ASSERT_TRUE(op->isDone());
    }

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

}  // namespace

TEST_F(LocalServer, CompletionsRunOnTheThreadThatDispatches) {
    std::thread::id ranOn;
    std::string body;
    auto op = HttpClient::instance().getText(url("/hello"), [&](const HttpOperation& o) {
        ranOn = std::this_thread::get_id();
        body = o.response().body;
    });
    // The transfer is over at this point but its callback has not run, so body must still be empty
    // and isDone() false.
    ASSERT_TRUE(op->waitForTransfer(10.0));
    EXPECT_FALSE(op->isDone()) << "done only once the main thread has seen it";
    EXPECT_EQ(body, "");
    HttpClient::instance().dispatchCompletions();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(body, "hello tidecrest");
    EXPECT_TRUE(op->response().ok());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
}

TEST_F(LocalServer, PostsJsonWithHeaders) {
    HttpRequest req = HttpRequest::postJson(url("/echo"), R"({"uid":7})");
    req.headers.emplace_back("X-Token", "abc");
    auto op = HttpClient::instance().send(req);
    finish(op);
    EXPECT_EQ(op->response().body, R"({"uid":7})");
    // The server sent "X-Seen-Token"; the client's header map is looked up with lower-case names.
    EXPECT_EQ(op->response().headers.at("x-seen-token"), "abc");
    EXPECT_EQ(op->response().headers.at("content-type"), "application/json");
}

TEST_F(LocalServer, StatusAndTransportErrorsAreReported) {
    auto notFound = HttpClient::instance().getText(url("/missing"));
    finish(notFound);
    // A 404 is a complete answer: transportOk is true while ok() is false. The refused connection
    // below fails a stage earlier, with transportOk false.
    EXPECT_TRUE(notFound->response().transportOk);
    EXPECT_EQ(notFound->response().status, 404);
    EXPECT_FALSE(notFound->response().ok());
    EXPECT_EQ(notFound->response().error, "HTTP 404");

    // A port nobody listens on.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves sin_port at 0, so bind() picks a free port, which getsockname()
    // then reads back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(sock);
    auto refused = HttpClient::instance().getText("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    finish(refused);
    EXPECT_FALSE(refused->response().transportOk);
    EXPECT_FALSE(refused->response().error.empty());
}

TEST_F(LocalServer, ATransferThatNeverAnswersTimesOut) {
    // A listening socket that never accepts: the connection opens, no reply ever comes.
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(sock, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
    HttpRequest req = HttpRequest::get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    // Far below the 10 seconds finish() waits, so the client's own timeout must be what ends the
    // transfer.
    req.timeoutSeconds = 0.3f;
    auto op = HttpClient::instance().send(req);
    finish(op);
    ::close(sock);
    EXPECT_TRUE(op->response().timedOut);
    EXPECT_FALSE(op->response().ok());
}

TEST_F(LocalServer, DownloadsBinaryBodies) {
    auto op = HttpClient::instance().download(url("/blob"));
    finish(op);
    EXPECT_EQ(op->response().body.size(), 256u * 1024u);
    EXPECT_EQ(op->bytesReceived(), 256 * 1024);
}

TEST_F(LocalServer, AnswersPastTheSizeCapFailAndKeepNothing) {
    HttpRequest capped = HttpRequest::get(url("/blob"));
    // 64 * 1024 is the 65536 named in the expected error; the blob is 262144 bytes, four times the
    // cap.
    capped.maxResponseBytes = 64 * 1024;
    auto over = HttpClient::instance().send(capped);
    finish(over);
    EXPECT_FALSE(over->response().ok());
    EXPECT_NE(over->response().error.find("larger than 65536 bytes"), std::string::npos) << over->response().error;
    EXPECT_TRUE(over->response().body.empty());

    // The default cap applies to requests that set none; the exact size still fits.
    const size_t before = HttpClient::defaultMaxResponseBytes();
    HttpClient::setDefaultMaxResponseBytes(256 * 1024);
    auto fits = HttpClient::instance().download(url("/blob"));
    finish(fits);
    EXPECT_TRUE(fits->response().ok());
    // One byte under the blob's size: a cap of 262144 lets it through, 262143 refuses it.
    HttpClient::setDefaultMaxResponseBytes(256 * 1024 - 1);
    auto past = HttpClient::instance().download(url("/blob"));
    finish(past);
    EXPECT_FALSE(past->response().ok());
    // The default cap is static and outlives this test, so it is put back for the tests that
    // follow.
    HttpClient::setDefaultMaxResponseBytes(before);
}

TEST(NetworkTest, ReachabilityCanBePinned) {
    Network::overrideReachability(eNetworkReachability::NotReachable);
    EXPECT_EQ(Network::reachability(), eNetworkReachability::NotReachable);
    // The override is static too; left in place, it would still pin reachability for later tests.
    Network::clearOverride();
}

TEST(HttpClientTest, OnlyHttpAddressesAreFetched) {
    // The refusal arrives through the operation like any other result, so the test still waits and
    // dispatches.
    auto op = HttpClient::instance().getText("file:///etc/passwd");
    ASSERT_TRUE(op->waitForTransfer(10.0));
    HttpClient::instance().dispatchCompletions();
    EXPECT_FALSE(op->response().transportOk);
    EXPECT_TRUE(op->response().body.empty());
}
