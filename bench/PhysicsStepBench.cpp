// The cost of one fixed physics step with the fishing field's load: one hook on its line, a few dozen fish
// trigger boxes, chests and the sea floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Physics/DistanceJoint.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsShape.h"
#include "Engine/Physics/PointMassWorld.h"

using namespace Engine;

namespace {

// Builds the scene once, then times only the steps. The argument is the number of fish.
void stepFishingField(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    PointMassWorld world;
    PhysicsBody rodTip;
    rodTip.setKinematic(true);
    rodTip.setPosition({0, 2, 0});
    PhysicsBody hook;
    hook.setDrag(0.5f);
    PhysicsShape hookShape(PhysicsShape::eKind::Sphere);
    hookShape.setRadius(0.2f);
    hookShape.setBody(&hook);
    DistanceJoint line;
    line.setBody(&hook);
    line.setConnectedBody(&rodTip);
    line.setLimit(1.54f);
    PhysicsShape floor(PhysicsShape::eKind::Box);
    floor.setSize({200, 1, 10});
    floor.setPose({0, -20, 0}, Quaternion::identity(), Vector3::one());
    world.addBody(rodTip);
    world.addBody(hook);
    world.addShape(hookShape);
    world.addShape(floor);
    world.addJoint(line);

    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsShape>> shapes;
    for (int i = 0; i < fishCount; ++i) {
        auto body = std::make_unique<PhysicsBody>();
        body->setKinematic(true);
        // Rows of 20, four units apart, each row three units deeper: fish 25 is in column 5 of row
        // 1, at x = -20, y = -5.
        body->setPosition({static_cast<float>(i % 20) * 4.0f - 40.0f, -2.0f - static_cast<float>(i / 20) * 3.0f, 0});
        auto shape = std::make_unique<PhysicsShape>(PhysicsShape::eKind::Box);
        shape->setTrigger(true);
        shape->setSize({2, 1, 0});
        shape->setBody(body.get());
        shape->setPose(body->position(), Quaternion::identity(), Vector3::one());
        world.addBody(*body);
        world.addShape(*shape);
        // The world was given references, so these vectors keep the objects alive. Moving the
        // pointers leaves the objects where they are.
        bodies.push_back(std::move(body));
        shapes.push_back(std::move(shape));
    }
    float t = 0.0f;
    for (auto _ : state) {
        // Advances by the same 0.02 as the step, so the rod tip sweeps between x = -10 and 10 and
        // the line keeps working instead of coming to rest.
        t += 0.02f;
        rodTip.movePosition({std::sin(t) * 10.0f, 2, 0});
        world.simulate(0.02f);
        // Contact dispatch is part of the measured step.
        world.dispatchContacts();
        benchmark::DoNotOptimize(hook.position());
    }
    // One item is one step, so the item rate reads as steps per second.
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(stepFishingField)->Arg(20)->Arg(60)->Arg(200);

BENCHMARK_MAIN();
