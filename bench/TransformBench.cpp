// Cost of keeping world placements current in deep and wide hierarchies, and of a frame over many components.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

using namespace Engine;

namespace {

// Move the root of a chain, read the leaf: one dirty walk down and one recompute up per iteration.
void BM_DeepChainRootMove(benchmark::State& state) {
    Driver::reset();
    int depth = static_cast<int>(state.range(0));
    Object* root = Object::create("root");
    Object* leaf = root;
    for (int i = 0; i < depth; ++i) {
        leaf = Object::create("n", leaf);
        leaf->transform()->setLocalPosition({0.1f, 0.0f, 0.0f});
        leaf->transform()->setLocalEulerAngles({0.0f, 1.0f, 0.0f});
    }
    float x = 0.0f;
    for (auto _ : state) {
        root->transform()->setLocalPosition({x, 0.0f, 0.0f});
        x += 0.001f;
        benchmark::DoNotOptimize(leaf->transform()->position());
    }
    state.SetItemsProcessed(state.iterations() * depth);
    Driver::reset();
}
BENCHMARK(BM_DeepChainRootMove)->Arg(16)->Arg(128)->Arg(1024);

// Every node of a chain moves and is read each iteration (animation-like update of a whole rig).
void BM_DeepChainAllMove(benchmark::State& state) {
    Driver::reset();
    int depth = static_cast<int>(state.range(0));
    std::vector<Transform*> nodes;
    Object* at = Object::create("root");
    nodes.push_back(at->transform());
    for (int i = 0; i < depth; ++i) {
        at = Object::create("n", at);
        nodes.push_back(at->transform());
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.001f;
        for (Transform* t : nodes) t->setLocalPosition({x, 0.1f, 0.0f});
        for (Transform* t : nodes) benchmark::DoNotOptimize(t->position());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(nodes.size()));
    Driver::reset();
}
BENCHMARK(BM_DeepChainAllMove)->Arg(64)->Arg(512);

class Spinner : public Component {
public:
    void update() override { transform()->rotate(Vector3{0.0f, 1.0f, 0.0f}); }
};

// One frame over many updating components, each under a parent of ten.
void BM_FrameWithSpinners(benchmark::State& state) {
    Driver::reset();
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        Object* group = Object::create("group");
        for (int j = 0; j < 10; ++j) Object::create("s", group)->addComponent<Spinner>();
    }
    for (auto _ : state) Driver::step();
    state.SetItemsProcessed(state.iterations() * count);
    Driver::reset();
}
BENCHMARK(BM_FrameWithSpinners)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
