// Raising events through the bus with pooled argument objects, and the message queue's per-run cost.
#include <benchmark/benchmark.h>

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Message/MsgQueue.h"

namespace {

enum class eBenchEvent { Tick = 0 };

class TickArgs : public Corvex::Events::BaseEventArgs {
public:
    // Hides the base Config, hence the qualified call, and returns the derived type so that the
    // result can go straight into Invoke.
    TickArgs* Config(Corvex::Events::EventKey key, int v) {
        BaseEventArgs::Config(key);
        value = v;
        return this;
    }
    int value = 0;
};

struct Counter {
    void onTick(TickArgs& a) { sum += a.value; }
    long long sum = 0;
};

void BM_RaiseWithThreeHandlers(benchmark::State& state) {
    using namespace Corvex::Events;
    // The listener list is static and outlives this function, so it is cleared on entry and again
    // on exit, before the counters that the handlers point to go out of scope.
    EventManager::RemoveAllListener();
    Counter a, b, c;
    EventManager::AddListener(eBenchEvent::Tick, {&a, &Counter::onTick});
    EventManager::AddListener(eBenchEvent::Tick, {&b, &Counter::onTick});
    EventManager::AddListener(eBenchEvent::Tick, {&c, &Counter::onTick});
    int i = 0;
    for (auto _ : state) EventManagerEx::Invoke(EventManager::Allocate<TickArgs>()->Config(eBenchEvent::Tick, ++i));
    // Using the sums keeps the handlers' additions from being optimised away.
    benchmark::DoNotOptimize(a.sum + b.sum + c.sum);
    EventManager::RemoveAllListener();
}
BENCHMARK(BM_RaiseWithThreeHandlers);

void BM_MessageQueueRun50(benchmark::State& state) {
    Corvex::MsgQueue queue(true, "backlog {0} {1}");
    queue.setBudget(50);
    // One message is shared by all the adds, so its allocation stays out of the timing. The budget
    // matches the fifty adds of a pass.
    auto msg = std::make_shared<Corvex::Msg>();
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) queue.add(msg);
        queue.run({});
    }
}
BENCHMARK(BM_MessageQueueRun50);

}  // namespace

BENCHMARK_MAIN();
