#pragma once
// A redis-server of the test's own on a free loopback port, without persistence, killed when the object
// goes (and with the test program, should that die first).
#include <string>

namespace TestSupport {

class RedisServer {
public:
    RedisServer() = default;
    ~RedisServer();
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    // Starts the server and waits (bounded) until it answers PING. False with the reason when it cannot,
    // for instance when redis-server is not installed.
    bool start(std::string& error);
    void stop();
    bool running() const { return m_pid > 0; }
    int port() const { return m_port; }
    std::string url() const { return "redis://127.0.0.1:" + std::to_string(m_port); }

    // One server for the whole test program, started on first use.
    static RedisServer& shared(std::string& error);

private:
    int m_pid = -1;
    int m_port = 0;
    std::string m_dir;
};

// A free TCP port on 127.0.0.1 (bound and released).
int freeLoopbackPort();

}  // namespace TestSupport
