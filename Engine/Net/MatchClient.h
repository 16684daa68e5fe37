#pragma once
// One TCP connection to the match service, driven from the main thread: poll() runs whatever network work has
// completed (connect, reads, writes) without blocking, and whole frames queue up for nextFrame(). Heartbeats
// go out every second; a connection that hears nothing for the silence time-out counts as lost. Both read the
// injectable clock (steady wall time by default).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class MatchClient {
public:
    enum class eState { Idle, Connecting, Connected, Closed };
    enum class eClose { None, Orderly, ConnectFailed, Lost, TimedOut };
    using Clock = std::function<double()>;

    MatchClient();
    ~MatchClient();
    MatchClient(const MatchClient&) = delete;
    MatchClient& operator=(const MatchClient&) = delete;

    // "host:port" with a port number; false (and Closed with ConnectFailed) when the address does not parse.
    // The host is resolved off the main thread: a name that does not resolve, like a refused connection,
    // closes with ConnectFailed on a later poll().
    bool connect(const std::string& address);
    eState state() const { return m_state; }
    eClose closeCause() const { return m_closeCause; }

    void send(const std::vector<uint8_t>& frame);
    void poll();
    // The next whole frame body (version, type, payload), or false.
    bool nextFrame(std::vector<uint8_t>& body);

    // Ends the connection; what is queued is still written first when it can be at once.
    void close();
    // Cuts the line without a word, as a lost connection would (tests).
    void abandon();

    void setClock(Clock clock);
    void setSilenceTimeout(double seconds) { m_silenceTimeout = seconds; }
    double silenceTimeout() const { return m_silenceTimeout; }

private:
    struct Impl;
    void fail(eClose cause);
    double now() const;

    std::unique_ptr<Impl> m_impl;
    eState m_state = eState::Idle;
    eClose m_closeCause = eClose::None;
    Clock m_clock;
    double m_lastHeard = 0;
    double m_lastHeartbeat = 0;
    double m_silenceTimeout = 5.0;
};

}  // namespace Engine
