// The fishing line's rope step: 20 particles from the rod tip to the hook, the line's stiffness, gravity and
// friction, one solver step (sixty relaxation passes) per frame with the hook drifting a little.
#include <benchmark/benchmark.h>

#include <memory>

#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/Verlet.h"

namespace {

void BM_FishLineRopeStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Engine::Vector3 start{0.0f, 2.0f, 0.0f};
    const Engine::Vector3 end{2.0f, -1.0f, 0.0f};
    Corvex::Verlet verlet;
    std::shared_ptr<Corvex::PinConstraint> endPin;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<Corvex::VerletParticle>(start + (end - start) * (static_cast<float>(i) / count));
        if (i == 0) verlet.constraints.push_back(std::make_shared<Corvex::PinConstraint>(p, p->pos));
        else verlet.constraints.push_back(std::make_shared<Corvex::DistanceConstraint>(verlet.particles.back(), p, 100.0f));
        verlet.particles.push_back(p);
    }
    endPin = std::make_shared<Corvex::PinConstraint>(verlet.particles.back(), verlet.particles.back()->pos);
    verlet.constraints.push_back(endPin);
    verlet.setGravity({0.0f, -0.98f, 0.0f});
    verlet.setFriction(1.0f);
    int frame = 0;
    for (auto _ : state) {
        endPin->pos.x = end.x + 0.01f * static_cast<float>(frame++ % 50);
        verlet.ForceUpdate(1.0f / 60.0f);
        benchmark::DoNotOptimize(verlet.particles[static_cast<size_t>(count / 2)]->pos);
    }
}
BENCHMARK(BM_FishLineRopeStep)->Arg(20);

}  // namespace

BENCHMARK_MAIN();
