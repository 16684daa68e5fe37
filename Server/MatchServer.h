#pragma once
// The real-time match service: one io thread over TCP, sessions by name within an application version, two
// players each, objects with state and input authority, word writes and remote calls relayed to the other
// players. Every frame is validated; a client that breaks the protocol is sent Kicked and dropped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace TidecrestServer {

class MatchServer {
public:
    struct Options {
        std::string bind = "127.0.0.1";
        uint16_t port = 0;              // 0: a free port
        double silenceTimeout = 10.0;   // seconds without any frame before a client is dropped
        double frameDeadline = 5.0;     // seconds a frame may take from its first byte to its last
        size_t maxConnections = 4096;   // open connections; past it the newest is refused
        size_t maxPerAddress = 64;      // open connections from one address; past it the newest is refused
    };

    explicit MatchServer(Options options);
    ~MatchServer();
    MatchServer(const MatchServer&) = delete;
    MatchServer& operator=(const MatchServer&) = delete;

    // Binds and starts the io thread; returns the bound port. Throws when the address cannot be bound.
    uint16_t start();
    // Binds and serves on the calling thread until stop() (the executable).
    void run();
    void stop();
    uint16_t port() const;

    // Read on the io thread; safe from any thread.
    size_t connectionCount();
    size_t sessionCount();
    size_t protocolDrops();
    // Connections refused at the door (over the cap, or over one address's share).
    size_t refusedConnections();
    // Accepts that failed (descriptors or memory ran out), since the start.
    size_t acceptErrors();
    // Closes a session player's connection without a word to it (a lost line, for tests).
    bool dropPlayer(const std::string& appVersion, const std::string& session, int player);
    // Sends a session player the kick notice, as a protocol break would, and closes its line once the notice
    // is out (for tests).
    bool kickPlayer(const std::string& appVersion, const std::string& session, int player);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace TidecrestServer
