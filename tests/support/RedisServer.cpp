/*
 * Forks a redis-server child and polls it with PING until it answers, so a true result from
 * start() means the port can be used at once. m_pid is the state the methods share: positive while
 * a child is owned, -1 once it has been reaped. The data folder is made by start() and removed by
 * stop(), which the destructor also calls.
 */
#include "tests/support/RedisServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <hiredis/hiredis.h>

#include "tests/support/TestSupport.h"

namespace TestSupport {

namespace {

// Searches PATH first, then two more folders, as servers are often installed in an sbin folder
// outside a user's PATH. With PATH=/opt/bin the order is /opt/bin, /usr/sbin, /usr/local/bin.
// Empty when nothing executable is found.
std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    dirs += ":/usr/sbin:/usr/local/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (!candidate.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Connecting is limited to 200 ms. An error reply is not a status reply, so a server that answers
// but refuses the command does not count as ready.
bool answersPing(int port) {
    timeval tv{0, 200000};
    redisContext* c = redisConnectWithTimeout("127.0.0.1", port, tv);
    if (!c) return false;
    bool ok = false;
    if (!c->err) {
        auto* reply = static_cast<redisReply*>(redisCommand(c, "PING"));
        ok = reply && reply->type == REDIS_REPLY_STATUS;
        if (reply) freeReplyObject(reply);
    }
    redisFree(c);
    return ok;
}

}  // namespace

// Port 0 lets the kernel choose, and getsockname reads the choice back. Once the socket is closed
// another process may take the port, which is why start() has several attempts. Returns 0 on
// failure.
int freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = 0;
    socklen_t len = sizeof(addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

RedisServer::~RedisServer() { stop(); }

bool RedisServer::start(std::string& error) {
    if (running()) return true;
    const std::string program = findProgram("redis-server");
    if (program.empty()) {
        error = "redis-server is not installed (scripts/setup installs it)";
        return false;
    }
    m_dir = makeTempDir("redis");
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = freeLoopbackPort();
        if (m_port <= 0) {
            error = "no free loopback port";
            return false;
        }
        const std::string portText = std::to_string(m_port);
        std::vector<std::string> args{program, "--port", portText, "--bind", "127.0.0.1", "--save", "",
                                      "--appendonly", "no", "--dir", m_dir, "--daemonize", "no"};
        // The pointers refer into args, which must stay unchanged until exec. Building the list
        // before the fork keeps allocation out of the child.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0) {
            error = "fork failed";
            return false;
        }
        if (pid == 0) {
            // Only async-signal-safe calls until exec.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent died before prctl took effect, no death signal would ever come, so the
            // child checks and leaves by itself.
            if (::getppid() != parent) ::_exit(127);
            int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        m_pid = pid;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;  // it ended: most likely the port was taken in between
                break;
            }
            if (answersPing(m_port)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Still positive means the deadline passed with the child alive, which ends the attempts;
        // -1 means it exited, and the loop tries another port.
        if (m_pid > 0) {
            stop();
            error = "redis-server did not answer on port " + portText;
            return false;
        }
    }
    error = "redis-server would not start";
    return false;
}

void RedisServer::stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_pid = -1;
    // The folder goes only after the child has been waited for, so the server can no longer write
    // into it.
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
}

RedisServer& RedisServer::shared(std::string& error) {
    // Destroyed at normal program exit, which stops the server. After a failed start it is not
    // running, so the next call tries again.
    static RedisServer server;
    if (!server.running() && !server.start(error)) return server;
    return server;
}

}  // namespace TestSupport
