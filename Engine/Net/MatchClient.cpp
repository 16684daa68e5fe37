/*
 * Drives one asio TCP connection from the thread that calls poll(). A successful connect starts a
 * chain of reads and a chain of writes, whose handlers only set flags and fill queues in Impl;
 * poll() then turns the flags into states and close causes. Received frames wait in a queue of
 * their own, which closing leaves alone, so nextFrame() can still empty it afterwards. Handlers
 * run only while poll() or the drain loop in close() runs the io_context, so the shared fields
 * need no lock.
 */
#include "Engine/Net/MatchClient.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <deque>

#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/MatchProtocol.h"

namespace Engine {

using namespace MatchProtocol;

struct MatchClient::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    // Looks names up on asio's own resolver thread; the answer is a completion like any other.
    asio::ip::tcp::resolver resolver{io};
    std::array<uint8_t, 8192> readBuffer{};
    FrameAssembler assembler{kMaxServerFrame};
    std::deque<std::vector<uint8_t>> frames;
    // The front frame must stay in place until its write completes, because asio holds only a
    // pointer to its bytes. Adding to the back of a deque does not move it.
    std::deque<std::vector<uint8_t>> outgoing;
    bool writing = false;
    bool connected = false;
    bool connectFailed = false;
    bool lost = false;
    bool heard = false;
    // Ends before the socket and the context go; a handler that still runs finds it ended.
    LifeToken life;

    // Keeps one read outstanding: each handler starts the next, and the chain ends at an error or
    // a bad frame.
    void read() {
        auto guard = life.watch();
        socket.async_read_some(asio::buffer(readBuffer), [this, guard](std::error_code ec, size_t n) {
            if (!*guard) return;
            if (ec) {
                lost = true;
                return;
            }
            heard = true;
            try {
                // One read may bring part of a frame or several, so every complete one is taken
                // before reading on. After a bad length there is no telling where the next frame
                // starts, so the line is given up.
                assembler.append(readBuffer.data(), n);
                std::vector<uint8_t> body;
                while (assembler.next(body)) frames.push_back(body);
            } catch (const MatchProtocolError& e) {
                Log::error(std::string("match client: the server sent a bad frame: ") + e.what());
                lost = true;
                return;
            }
            read();
        });
    }

    // Sends one frame at a time, since overlapping async_write calls could mix their bytes. The
    // handler removes the sent frame and calls this again until the queue is empty.
    void write() {
        if (outgoing.empty() || !connected) {
            writing = false;
            return;
        }
        writing = true;
        auto guard = life.watch();
        asio::async_write(socket, asio::buffer(outgoing.front()), [this, guard](std::error_code ec, size_t) {
            if (!*guard) return;
            outgoing.pop_front();
            if (ec) {
                lost = true;
                writing = false;
                return;
            }
            write();
        });
    }
};

MatchClient::MatchClient() : m_impl(std::make_unique<Impl>()) {}

MatchClient::~MatchClient() {
    m_impl->resolver.cancel();
    std::error_code ignored;
    m_impl->socket.close(ignored);
}

void MatchClient::setClock(Clock clock) { m_clock = std::move(clock); }

double MatchClient::now() const {
    if (m_clock) return m_clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool MatchClient::connect(const std::string& address) {
    // The last colon splits the address, so "host:7777" gives "host" and "7777"; a colon in first
    // place would leave no host.
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        Log::error("match client: the server address \"" + address + "\" is not host:port");
        fail(eClose::ConnectFailed);
        return false;
    }
    const std::string host = address.substr(0, colon);
    const std::string port = address.substr(colon + 1);
    unsigned long portNumber = 0;
    // At most five digits keeps stoul from throwing. "70000" passes this test and is then refused
    // by the range check.
    const bool digits = !port.empty() && port.size() <= 5 &&
                        port.find_first_not_of("0123456789") == std::string::npos;
    if (digits) portNumber = std::stoul(port);
    if (!digits || portNumber == 0 || portNumber > 65535) {
        Log::error("match client: the server address \"" + address + "\" has no port number");
        fail(eClose::ConnectFailed);
        return false;
    }
    m_state = eState::Connecting;
    // The silence time-out is not applied while connecting; the wait for it starts afresh once
    // poll() sees the connection.
    m_lastHeard = m_lastHeartbeat = now();
    // The name is looked up off the main thread (a slow lookup never holds a frame); poll() runs the answer.
    auto guard = m_impl->life.watch();
    Impl* impl = m_impl.get();
    impl->resolver.async_resolve(
        host, port, asio::ip::tcp::resolver::numeric_service,
        [impl, guard, address](std::error_code ec, const asio::ip::tcp::resolver::results_type& endpoints) {
            if (!*guard) return;
            if (ec) {
                Log::error("match client: cannot resolve " + address + ": " + ec.message());
                impl->connectFailed = true;
                return;
            }
            asio::async_connect(impl->socket, endpoints,
                                [impl, guard](std::error_code e, const asio::ip::tcp::endpoint&) {
                                    if (!*guard) return;
                                    if (e) {
                                        impl->connectFailed = true;
                                        return;
                                    }
                                    std::error_code ignored;
                                    // Small frames go out at once instead of being held back to be
                                    // merged; a failure to set this is ignored.
                                    impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                                    impl->connected = true;
                                    impl->read();
                                    // Sends what was queued while the connection was still being
                                    // made.
                                    impl->write();
                                });
        });
    return true;
}

void MatchClient::send(const std::vector<uint8_t>& frame) {
    // Frames sent before connect() or after closing are dropped silently; while connecting they
    // are queued.
    if (m_state != eState::Connecting && m_state != eState::Connected) return;
    m_impl->outgoing.push_back(frame);
    if (m_impl->connected && !m_impl->writing) m_impl->write();
}

void MatchClient::poll() {
    if (m_state == eState::Idle || m_state == eState::Closed) return;
    m_impl->io.poll();
    // An io_context that runs out of work stops, and later polls would do nothing without this
    // restart.
    m_impl->io.restart();
    if (m_impl->connectFailed) {
        fail(eClose::ConnectFailed);
        return;
    }
    if (m_state == eState::Connecting && m_impl->connected) {
        m_state = eState::Connected;
        m_lastHeard = now();
    }
    const double t = now();
    // Runs after the network work, so bytes that waited through a long frame refresh the time
    // before silence is judged.
    if (m_impl->heard) {
        m_impl->heard = false;
        m_lastHeard = t;
    }
    // Frames that arrived before the line went down are still handed out.
    if (m_impl->lost) {
        fail(eClose::Lost);
        return;
    }
    if (m_state == eState::Connected) {
        // With the 5 second default and the last bytes at 10.0, a poll at 14.9 carries on and one
        // at 15.0 closes.
        if (t - m_lastHeard >= m_silenceTimeout) {
            Log::warning("match client: the server went silent");
            fail(eClose::TimedOut);
            return;
        }
        if (t - m_lastHeartbeat >= 1.0) {
            // Restarts from the current time, so a gap of 3.5 seconds gives one heartbeat, not
            // three.
            m_lastHeartbeat = t;
            send(encode(Heartbeat{}));
        }
    }
}

bool MatchClient::nextFrame(std::vector<uint8_t>& body) {
    if (m_impl->frames.empty()) return false;
    body = std::move(m_impl->frames.front());
    m_impl->frames.pop_front();
    return true;
}

void MatchClient::close() {
    // A cause set by an earlier failure is kept.
    if (m_state == eState::Closed || m_state == eState::Idle) {
        m_state = eState::Closed;
        return;
    }
    // What is queued goes out first when the socket takes it at once (a leave notice, say).
    std::error_code ec;
    // The number of passes is bounded and none of them waits, so a peer that stops reading cannot
    // hold the caller here; what is left is then discarded.
    for (int i = 0; i < 200 && m_impl->connected && !m_impl->lost && !m_impl->outgoing.empty(); ++i) {
        m_impl->io.poll();
        m_impl->io.restart();
    }
    m_impl->outgoing.clear();
    m_impl->resolver.cancel();
    m_impl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_impl->socket.close(ec);
    m_state = eState::Closed;
    m_closeCause = eClose::Orderly;
}

// Skips the drain and the socket shutdown that close() does, yet the cause recorded on this side
// is still Orderly.
void MatchClient::abandon() {
    std::error_code ec;
    m_impl->resolver.cancel();
    m_impl->socket.close(ec);
    m_impl->outgoing.clear();
    m_state = eState::Closed;
    m_closeCause = eClose::Orderly;
}

// Frames already received are left in place for nextFrame().
void MatchClient::fail(eClose cause) {
    std::error_code ec;
    m_impl->resolver.cancel();
    m_impl->socket.close(ec);
    m_impl->outgoing.clear();
    m_state = eState::Closed;
    m_closeCause = cause;
}

}  // namespace Engine
