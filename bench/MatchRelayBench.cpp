// A match message from one client to the other through tidecrest-server on loopback (budget: 1 ms median).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkBehaviour.h"
#include "Engine/Net/NetworkObject.h"
#include "Server/MatchServer.h"

namespace {

class Pinger : public Engine::NetworkBehaviour {
public:
    size_t wordCount() const override { return 4; }
    void handleRpc(int, std::optional<int32_t> arg) override { m_last = arg.value_or(-1); }
    void ping(int32_t n) { sendRpc(1, n); }
    void write(int32_t n) { writeWords(0, std::span<const int32_t>(&n, 1), "value"); }
    int32_t value() const { return readWords(0, 1, "value")[0]; }
    int32_t m_last = -1;
};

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
        spin(a, b, [&] { return ta->done; });
        auto tb = b->startGame({"bench", {}, 2, false});
        spin(a, b, [&] { return tb->done; });
        if (!ta->ok || !tb->ok) throw std::runtime_error("no bench session");
        Engine::NetworkObject* no = a->spawn("Pinger", {0, 0, 0}, Engine::Quaternion::identity(), a->localPlayer());
        sender = no->object()->getComponent<Pinger>();
        const uint32_t id = no->id();
        spin(a, b, [&] { return b->findObject(id) != nullptr; });
        receiver = b->findObject(id)->object()->getComponent<Pinger>();
    }
    ~Pair() {
        Engine::Object::destroyImmediate(a->object());
        Engine::Object::destroyImmediate(b->object());
        server->stop();
    }
};

void BM_MatchRemoteCallThroughServer(benchmark::State& state) {
    Pair p;
    int32_t n = 0;
    for (auto _ : state) {
        p.sender->ping(++n);
        spin(p.a, p.b, [&] { return p.receiver->m_last == n; });
    }
}
BENCHMARK(BM_MatchRemoteCallThroughServer)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_MatchWordWriteThroughServer(benchmark::State& state) {
    Pair p;
    int32_t n = 0;
    for (auto _ : state) {
        p.sender->write(++n);
        spin(p.a, p.b, [&] { return p.receiver->value() == n; });
    }
}
BENCHMARK(BM_MatchWordWriteThroughServer)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
