// A match message from one client to the other through tidecrest-server on loopback (budget: 1 ms median),
// and the server under load: many sessions, each host sending its guest a remote call 60 times a second
// (budget at 500 sessions: 1 ms median, 10 ms p99).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Net/MatchProtocol.h"

#include "Engine/Core/Object.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkBehaviour.h"
#include "Engine/Net/NetworkObject.h"
#include "Server/MatchServer.h"

namespace {

// Carries both kinds of traffic that the Pair benchmarks time: a call goes from ping() to the
// other side's handleRpc(), a state change from write() to the other side's value().
class Pinger : public Engine::NetworkBehaviour {
public:
    size_t wordCount() const override { return 4; }
    // A call without an argument is stored as -1, the same as the starting value of m_last. The
    // benchmark numbers its calls from 1, so neither can pass for an awaited call.
    void handleRpc(int, std::optional<int32_t> arg) override { m_last = arg.value_or(-1); }
    void ping(int32_t n) { sendRpc(1, n); }
    void write(int32_t n) { writeWords(0, std::span<const int32_t>(&n, 1), "value"); }
    int32_t value() const { return readWords(0, 1, "value")[0]; }
    int32_t m_last = -1;
};

// Polls both runners in turn on the calling thread until done() holds. There is no sleep, which
// would add its own delay to the measured times, and the limit counts passes, not seconds.
template <class F>
void spin(Engine::MatchRunner* a, Engine::MatchRunner* b, F done) {
    for (long i = 0; i < 50'000'000; ++i) {
        if (done()) return;
        a->pollNetwork();
        b->pollNetwork();
    }
    throw std::runtime_error("the match server did not answer");
}

struct Pair {
    std::unique_ptr<TidecrestServer::MatchServer> server;
    Engine::MatchRunner* a = nullptr;
    Engine::MatchRunner* b = nullptr;
    Pinger* sender = nullptr;
    Pinger* receiver = nullptr;

    // The order matters: start() yields the port that the address needs, and the template is
    // registered before a spawns from it and b has to show its own copy.
    Pair() {
        server = std::make_unique<TidecrestServer::MatchServer>(TidecrestServer::MatchServer::Options{});
        Engine::MatchRunner::setServerAddress("127.0.0.1:" + std::to_string(server->start()));
        Engine::MatchRunner::setAppVersion("bench");
        Engine::MatchRunner::registerTemplate("Pinger", [] {
            Engine::Object* o = Engine::Object::create("Pinger");
            o->addComponent<Engine::NetworkObject>();
            o->addComponent<Pinger>();
            return o;
        });
        a = Engine::Object::create("A")->addComponent<Engine::MatchRunner>();
        b = Engine::Object::create("B")->addComponent<Engine::MatchRunner>();
        auto ta = a->startGame({"bench", {}, 2, true});
        // The first runner has to be in the session before the second asks for the same name.
        spin(a, b, [&] { return ta->done; });
        auto tb = b->startGame({"bench", {}, 2, false});
        spin(a, b, [&] { return tb->done; });
        // done only says that the attempt has ended, so the outcome is checked separately.
        if (!ta->ok || !tb->ok) throw std::runtime_error("no bench session");
        Engine::NetworkObject* no = a->spawn("Pinger", {0, 0, 0}, Engine::Quaternion::identity(), a->localPlayer());
        sender = no->object()->getComponent<Pinger>();
        // The id is the same on both sides, which is how b's copy of the object is found once the
        // spawn has reached it.
        const uint32_t id = no->id();
        spin(a, b, [&] { return b->findObject(id) != nullptr; });
        receiver = b->findObject(id)->object()->getComponent<Pinger>();
    }
    ~Pair() {
        // Both runners go while the server still runs, and the server stops last.
        Engine::Object::destroyImmediate(a->object());
        Engine::Object::destroyImmediate(b->object());
        server->stop();
    }
};

// The Pair is built before the loop, so connecting and spawning are not timed. One call is under
// way at a time: the next ping waits until the receiver has stored the current number.
void BM_MatchRemoteCallThroughServer(benchmark::State& state) {
    Pair p;
    int32_t n = 0;
    for (auto _ : state) {
        p.sender->ping(++n);
        spin(p.a, p.b, [&] { return p.receiver->m_last == n; });
    }
}
// Wall-clock time is used because the wait spans the sockets and the server, not just this
// thread's CPU time. The five repetitions are reported only as aggregates.
BENCHMARK(BM_MatchRemoteCallThroughServer)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Like the remote call benchmark, but the receiver polls its copy of the object's word and no
// handler is involved.
void BM_MatchWordWriteThroughServer(benchmark::State& state) {
    Pair p;
    int32_t n = 0;
    for (auto _ : state) {
        p.sender->write(++n);
        spin(p.a, p.b, [&] { return p.receiver->value() == n; });
    }
}
BENCHMARK(BM_MatchWordWriteThroughServer)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// ---- Many sessions at 60 Hz ----

using LoadClock = std::chrono::steady_clock;
namespace mp = Engine::MatchProtocol;

// One end of a load session: a socket, blocking while the session is set up, then non-blocking.
struct LoadEnd {
    int fd = -1;
    mp::FrameAssembler assembler{mp::kMaxServerFrame};

    explicit LoadEnd(uint16_t port) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("cannot reach the match server");
        // Without this, Nagle's algorithm could hold small frames back and its delay would show up
        // in the latencies.
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~LoadEnd() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    LoadEnd(const LoadEnd&) = delete;
    LoadEnd& operator=(const LoadEnd&) = delete;

    // send may take only part of a frame, so done marks where to go on: if 60 of 100 bytes went
    // out, the next call sends 40 from offset 60. When nothing can be sent, it waits up to a
    // second for room.
    void put(const std::vector<uint8_t>& frame) {
        size_t done = 0;
        while (done < frame.size()) {
            const ssize_t n = ::send(fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, 1000) <= 0) throw std::runtime_error("the match server does not read");
            }
        }
    }
    // Blocks (bounded) for a frame of this type; what comes before it is passed over.
    std::vector<uint8_t> await(mp::eMsg type) {
        std::vector<uint8_t> body;
        while (true) {
            // Frames already buffered are tried before the socket is read. Those behind the match
            // stay in the assembler for the next caller.
            while (assembler.next(body))
                if (body.size() >= 2 && body[1] == static_cast<uint8_t>(type)) return body;
            pollfd p{fd, POLLIN, 0};
            // The five seconds apply to each wait for data, not to the whole call.
            if (::poll(&p, 1, 5000) <= 0) throw std::runtime_error("the match server did not answer");
            uint8_t buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) throw std::runtime_error("the match server hung up");
            assembler.append(buf, static_cast<size_t>(n));
        }
    }
};

void BM_MatchRelayAtSixtyHertz(benchmark::State& state) {
    const int sessions = static_cast<int>(state.range(0));
    TidecrestServer::MatchServer::Options options;
    // All clients connect from loopback, so 500 sessions mean 1000 connections from one address.
    options.maxPerAddress = 4096;
    TidecrestServer::MatchServer server(options);
    const uint16_t port = server.start();

    std::vector<std::unique_ptr<LoadEnd>> hosts, guests;
    std::vector<uint32_t> objects;
    for (int i = 0; i < sessions; ++i) {
        auto host = std::make_unique<LoadEnd>(port);
        auto guest = std::make_unique<LoadEnd>(port);
        const std::string name = "load" + std::to_string(i);
        host->put(mp::encode(mp::Hello{"bench"}));
        host->await(mp::eMsg::Welcome);
        host->put(mp::encode(mp::CreateSession{name, {}, 2}));
        // Waiting for this reply ensures that the session exists before the guest, on another
        // connection, asks to join it. It also gives the player number that the object id is built
        // from.
        const auto joined = std::get<mp::SessionJoined>(mp::readServerMessage(host->await(mp::eMsg::SessionJoined)));
        const uint32_t id = mp::makeObjectId(joined.local, 1);
        host->put(mp::encode(mp::Spawn{id, "Pinger", 0, std::vector<int32_t>(4, 0)}));
        guest->put(mp::encode(mp::Hello{"bench"}));
        guest->await(mp::eMsg::Welcome);
        guest->put(mp::encode(mp::JoinSession{name}));
        guest->await(mp::eMsg::SessionJoined);
        ::fcntl(guest->fd, F_SETFL, ::fcntl(guest->fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(host->fd, F_SETFL, ::fcntl(host->fd, F_GETFL) | O_NONBLOCK);
        hosts.push_back(std::move(host));
        guests.push_back(std::move(guest));
        objects.push_back(id);
    }
    const int ep = ::epoll_create1(0);
    for (int i = 0; i < sessions; ++i) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        // The event carries the session's index, which leads straight back to its guest.
        ev.data.u32 = static_cast<uint32_t>(i);
        ::epoll_ctl(ep, EPOLL_CTL_ADD, guests[static_cast<size_t>(i)]->fd, &ev);
    }

    const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
    const auto warmUp = std::chrono::milliseconds(250);
    const auto span = std::chrono::seconds(2);
    std::vector<double> latencies;
    for (auto _ : state) {
        latencies.clear();
        const auto start = LoadClock::now();
        // Room for three seconds of calls, while sending lasts 2.25: with 500 sessions, 90,064
        // slots for roughly 67,500 calls. The sender also stops at this bound, so seq never runs
        // past the array.
        const size_t capacity = static_cast<size_t>(sessions) * 60 * 3 + 64;
        // When each call went out, in nanoseconds from the start; the receiving side reads it when it arrives.
        std::vector<std::atomic<int64_t>> sentAt(capacity);
        std::atomic<bool> sending{true};
        long lost = 0;
        // The hosts send on their own thread, so the guests' reading never holds the sending back.
        std::thread sender([&] {
            // Each session sends at its own offset within the period, so the load is even, not one burst.
            std::vector<LoadClock::time_point> due(static_cast<size_t>(sessions));
            // With 100 sessions, session 50 starts half a period in, about 8.3 ms after session 0.
            for (int i = 0; i < sessions; ++i) due[static_cast<size_t>(i)] = start + period * i / sessions;
            size_t next = 0;  // sessions are due in turn
            size_t seq = 0;
            while (seq < capacity) {
                const auto now = LoadClock::now();
                if (now - start >= span + warmUp) break;
                // A sender that has fallen behind skips the sleep and sends at once until it has
                // caught up.
                if (due[next] > now) {
                    std::this_thread::sleep_until(due[next]);
                    continue;
                }
                // Stored before the frame goes out, so the guest finds the time when the call
                // arrives. seq travels as the call's argument and is the key to this slot.
                sentAt[seq].store((LoadClock::now() - start).count(), std::memory_order_release);
                hosts[next]->put(mp::encode(mp::Rpc{objects[next], 0, 1, static_cast<int32_t>(seq)}));
                ++seq;
                due[next] += period;
                next = (next + 1) % static_cast<size_t>(sessions);
            }
            sending = false;
        });
        std::vector<uint8_t> body;
        // Leaves 200 ms after the last send for calls still on their way.
        const auto drainUntil = start + span + warmUp + std::chrono::milliseconds(200);
        while (sending || LoadClock::now() < drainUntil) {
            epoll_event events[256];
            const int n = ::epoll_wait(ep, events, 256, 5);
            for (int e = 0; e < n; ++e) {
                LoadEnd& g = *guests[events[e].data.u32];
                uint8_t buf[65536];
                // Reads until the socket is empty, which relies on the guest being non-blocking: a
                // blocking recv would stall here and hold up the other guests.
                while (true) {
                    const ssize_t r = ::recv(g.fd, buf, sizeof buf, 0);
                    if (r <= 0) break;
                    g.assembler.append(buf, static_cast<size_t>(r));
                }
                // Taken once after the read, so all frames from this batch share one arrival time,
                // and decoding them does not add to it.
                const auto arrived = (LoadClock::now() - start).count();
                while (g.assembler.next(body)) {
                    if (body.size() < 2 || body[1] != static_cast<uint8_t>(mp::eMsg::RpcCall)) continue;
                    const auto call = std::get<mp::RpcCall>(mp::readServerMessage(body));
                    // A missing argument becomes -1 and then a huge index, which fails the
                    // capacity check below and counts as lost.
                    const size_t seq = static_cast<size_t>(call.arg.value_or(-1));
                    const int64_t sent = seq < capacity ? sentAt[seq].load(std::memory_order_acquire) : 0;
                    // Zero marks a slot that was never written. Call 0 is exempt because its own
                    // time may be zero.
                    if (sent == 0 && seq != 0) {
                        ++lost;
                        continue;
                    }
                    // Calls sent during the warm-up are received but not counted. The division
                    // turns nanoseconds into microseconds.
                    if (std::chrono::nanoseconds(sent) >= warmUp)
                        latencies.push_back(static_cast<double>(arrived - sent) / 1000.0);
                }
            }
        }
        // The thread uses this iteration's locals by reference, so it has to end before they go.
        sender.join();
        if (lost) state.SkipWithError("a remote call came back that was never sent");
    }
    ::close(ep);
    // at() and the maximum below both need ascending order.
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        // With 1000 latencies, 0.5 picks index 500. The clamp keeps the index inside the list.
        return latencies.empty() ? 0.0 : latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = latencies.empty() ? 0.0 : latencies.back();
    state.counters["relayed"] = static_cast<double>(latencies.size());
    server.stop();
}
// One iteration is a complete run of about 2.45 seconds, so the reported time is just its length
// and the results are in the counters.
BENCHMARK(BM_MatchRelayAtSixtyHertz)->Arg(1)->Arg(100)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
