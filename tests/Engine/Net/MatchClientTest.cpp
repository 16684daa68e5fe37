#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "Engine/Net/MatchClient.h"
#include "tests/support/SpinUntil.h"

using Engine::MatchClient;

namespace {

// A port that takes connections (the kernel completes them) and never says a word.
class MuteListener {
public:
    MuteListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_fd, 4);
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~MuteListener() { ::close(m_fd); }
    std::string address(const std::string& host = "127.0.0.1") const { return host + ":" + std::to_string(m_port); }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

template <class F>
bool pollUntil(MatchClient& c, F done) {
    return TestSupport::spinUntil(done, [&c] { c.poll(); });
}

TEST(MatchClient, ASilentServerTimesOutOnTheClientsClock) {
    MuteListener mute;
    MatchClient client;
    double now = 100.0;
    client.setClock([&now] { return now; });
    ASSERT_TRUE(client.connect(mute.address()));
    ASSERT_TRUE(pollUntil(client, [&] { return client.state() == MatchClient::eState::Connected; }));
    now += client.silenceTimeout() - 0.5;
    client.poll();
    EXPECT_EQ(client.state(), MatchClient::eState::Connected);
    now += 0.5;
    client.poll();
    EXPECT_EQ(client.state(), MatchClient::eState::Closed);
    EXPECT_EQ(client.closeCause(), MatchClient::eClose::TimedOut);
}

// connect() only starts the work: the name is looked up and the line opened off the frame, and the answer
// arrives through poll() like every other completion.
TEST(MatchClient, ConnectsByNameOrNumberThroughLaterPolls) {
    for (const char* host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        MuteListener mute;
        MatchClient client;
        ASSERT_TRUE(client.connect(mute.address(host)));
        EXPECT_EQ(client.state(), MatchClient::eState::Connecting);
        ASSERT_TRUE(pollUntil(client, [&] { return client.state() != MatchClient::eState::Connecting; }));
        EXPECT_EQ(client.state(), MatchClient::eState::Connected);
        EXPECT_EQ(client.closeCause(), MatchClient::eClose::None);
    }
}

// A port nobody listens on: connect() still returns at once, and the refusal comes on a later poll.
TEST(MatchClient, ARefusedConnectionClosesOnALaterPoll) {
    std::string address;
    {
        MuteListener gone;
        address = gone.address("localhost");
    }
    MatchClient client;
    ASSERT_TRUE(client.connect(address));
    ASSERT_TRUE(pollUntil(client, [&] { return client.state() == MatchClient::eState::Closed; }));
    EXPECT_EQ(client.closeCause(), MatchClient::eClose::ConnectFailed);
}

// A client destroyed while its lookup or connection is still on the way leaves nothing running behind it.
TEST(MatchClient, DestroyedWhileConnectingIsQuiet) {
    MuteListener mute;
    for (int i = 0; i < 20; ++i) {
        MatchClient client;
        ASSERT_TRUE(client.connect(mute.address("localhost")));
        if (i % 2) client.poll();
    }
}

TEST(MatchClient, ABadAddressFailsAtOnce) {
    for (const char* address : {"no-port", ":7780", "127.0.0.1:notaport", "127.0.0.1:", "127.0.0.1:70000", "localhost:0"}) {
        SCOPED_TRACE(address);
        MatchClient client;
        EXPECT_FALSE(client.connect(address));
        EXPECT_EQ(client.closeCause(), MatchClient::eClose::ConnectFailed);
    }
}

}  // namespace
