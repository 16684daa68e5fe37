// One rope step (sixty relaxation passes) for ropes of the fishing line's sizes, and the pool's pop and push.
#include <benchmark/benchmark.h>

#include <memory>

#include "Corvex/Pattern/BasePool.h"
#include "Corvex/Pattern/ObjectPool.h"
#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/Verlet.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Resources/Template.h"

namespace {

// Lays the points 0.1 apart along x and pins both ends, so 20 points give 19 distance constraints
// and 2 pins. At least one point is needed, since the last pin reads particles.back().
void buildRope(Corvex::Verlet& verlet, int points) {
    for (int i = 0; i < points; ++i) {
        auto p = std::make_shared<Corvex::VerletParticle>(Engine::Vector3(static_cast<float>(i) * 0.1f, 0, 0));
        if (i == 0) verlet.constraints.push_back(std::make_shared<Corvex::PinConstraint>(p));
        else verlet.constraints.push_back(std::make_shared<Corvex::DistanceConstraint>(verlet.particles.back(), p, 30.0f));
        // Pushed after its constraint is built, because particles.back() above must still be the
        // previous point.
        verlet.particles.push_back(p);
    }
    verlet.constraints.push_back(std::make_shared<Corvex::PinConstraint>(verlet.particles.back()));
    verlet.setGravity({0, -1, 0});
}

void BM_VerletStep(benchmark::State& state) {
    Corvex::Verlet verlet;
    buildRope(verlet, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The rope is not rebuilt between iterations, so each step continues from where the last
        // one left it.
        verlet.ForceUpdate(1.0f / 60.0f);
        benchmark::DoNotOptimize(verlet.particles.front()->pos);
    }
    // An item is one rope point, not one constraint or relaxation pass.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VerletStep)->Arg(20)->Arg(50)->Arg(100);

class BenchPooled : public Corvex::BasePool {};

void BM_PoolPopPush(benchmark::State& state) {
    Engine::Driver::reset();
    Engine::Scenes::registerScene("Bench", [] {});
    Engine::Scenes::loadScene("Bench");
    // Registered before the pool is initialized with the same name; the factory adds the component
    // type that pop asks for below.
    Engine::Templates::registerTemplate("Bench/Pooled", [] {
        Engine::Object* o = Engine::Object::create("Pooled");
        o->addComponent<BenchPooled>();
        return o;
    });
    auto* pool = Engine::Object::create("Pool")->addComponent<Corvex::ObjectPool>();
    pool->initialize("Bench/Pooled", 8, -1, false, false);
    for (auto _ : state) {
        auto* p = pool->pop<BenchPooled>();
        // Returning each object at once means no more than one is out at a time.
        pool->push(p);
    }
    Engine::Driver::reset();
}
BENCHMARK(BM_PoolPopPush);

}  // namespace

BENCHMARK_MAIN();
