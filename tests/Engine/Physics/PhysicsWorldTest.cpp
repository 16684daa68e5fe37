/*
 * Steps small worlds of point masses, joints and shapes at a fixed rate and checks where bodies
 * end up, which contacts are reported and what raycasts hit. A test builds its objects, hands them
 * to the world by reference and, where time must pass, advances it through one shared helper that
 * simulates a step and then delivers its contacts. Contact tests read the outcome from a receiver,
 * the others from body state or ray hits. The last test needs no world and checks how frame times
 * become whole steps.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Physics/DistanceJoint.h"
#include "Engine/Physics/FixedStepAccumulator.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsShape.h"
#include "Engine/Physics/PointMassWorld.h"

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;

struct Recorded {
    eContactEvent event;
    std::string self;
    std::string other;
};

// Records every contact a shape receives, by the tags of the two shapes.
class Recorder : public PhysicsContactReceiver {
public:
    void onPhysicsContact(eContactEvent event, PhysicsShape& self, PhysicsShape& other, Vector3) override {
        events.push_back({event, self.tag(), other.tag()});
    }
    int count(eContactEvent e) const {
        int n = 0;
        for (const Recorded& r : events) n += r.event == e ? 1 : 0;
        return n;
    }
    std::vector<Recorded> events;
};

// Contacts are delivered after every step, not once at the end, so enter, stay and exit from
// separate steps reach the receivers in order.
void run(PointMassWorld& world, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.simulate(kStep);
        world.dispatchContacts();
    }
}

}  // namespace

// The hook hangs from the rod tip on its line; wherever it starts, it settles at the line's length below.
TEST(PhysicsJoint, BodyOnLimitComesToRestThatFarBelowItsAnchor) {
    struct Case {
        Vector3 start;
        int steps;
    };
    // Starts are offsets from the rod tip. All lie inside the 1.54 limit, the farthest at sqrt(1 +
    // 1 + 0.09) = 1.45, so the line begins slack. A straight drop settles within 300 steps (6 s);
    // a sideways start swings and gets 4000 steps (80 s) for drag to damp it.
    for (const Case& c : {Case{{0, 0, 0}, 300}, Case{{0.5f, -0.2f, 0}, 4000}, Case{{-1.0f, 1.0f, 0.3f}, 4000}}) {
        PointMassWorld world;
        PhysicsBody rodTip;
        rodTip.setKinematic(true);
        rodTip.setPosition({2, 3, 0});
        PhysicsBody hook;
        hook.setPosition(Vector3{2, 3, 0} + c.start);
        hook.setDrag(0.5f);
        DistanceJoint joint;
        joint.setBody(&hook);
        joint.setConnectedBody(&rodTip);
        joint.setLimit(1.54f);
        world.addBody(rodTip);
        world.addBody(hook);
        world.addJoint(joint);
        run(world, c.steps);
        EXPECT_NEAR(hook.position().x, 2.0f, 2e-3f) << c.start.x;
        EXPECT_NEAR(hook.position().y, 3.0f - 1.54f, 2e-3f) << c.start.x;
        EXPECT_NEAR(hook.position().z, 0.0f, 2e-3f) << c.start.x;
        // Position alone could match while the hook swings through its lowest point, so the speed
        // must be near zero too.
        EXPECT_LT(hook.velocity().magnitude(), 0.02f);
    }
}

TEST(PhysicsJoint, LargestFloatLimitLetsTheBodyFlyFreeAndReconnectHoldsItAgain) {
    PointMassWorld world;
    PhysicsBody tip;
    tip.setKinematic(true);
    PhysicsBody other;
    other.setKinematic(true);
    other.setPosition({10, 0, 0});
    PhysicsBody hook;
    DistanceJoint joint;
    joint.setBody(&hook);
    joint.setConnectedBody(&tip);
    joint.setLimit(std::numeric_limits<float>::max());
    world.addBody(tip);
    world.addBody(other);
    world.addBody(hook);
    world.addJoint(joint);
    run(world, 50);  // 1 s of free fall
    // Speed is updated before position, so 50 steps sum to 9.81 * 0.0004 * 1275 = 5.00 instead of
    // the exact 4.905. The tolerance covers that gap of about 0.1.
    EXPECT_NEAR(hook.position().y, -0.5f * 9.81f * 1.0f, 0.15f);

    joint.setLimit(1.0f);
    // The joint is retargeted while it stays in the world. The hook is then about sqrt(100 + 25) =
    // 11 units from the new anchor, and a single step must bring it within the limit.
    joint.setConnectedBody(&other);
    run(world, 1);
    EXPECT_LE((hook.position() - other.position()).magnitude(), 1.0f + 1e-4f);
}

TEST(PhysicsJoint, RemovingTheConnectedBodyLeavesTheJointAnchoredNowhere) {
    PointMassWorld world;
    auto tip = std::make_unique<PhysicsBody>();
    PhysicsBody hook;
    DistanceJoint joint;
    joint.setBody(&hook);
    joint.setConnectedBody(tip.get());
    world.addBody(*tip);
    world.addBody(hook);
    world.addJoint(joint);
    // The body is not taken out of the world or the joint first: its destruction alone must clear
    // both references.
    tip.reset();
    EXPECT_EQ(joint.connectedBody(), nullptr);
    run(world, 2);
    EXPECT_EQ(world.bodyCount(), 1);
}

TEST(PhysicsBody, ForceModesChangeVelocityAsExpected) {
    struct Case {
        ForceMode mode;
        float expected;  // x speed after one step, mass 2, force 10
    };
    // With mass 2 and a 0.02 s step, 10 gives 0.1 as a force, 0.2 as an acceleration, 5 as an
    // impulse and 10 as a velocity change. Force and impulse divide by mass; force and
    // acceleration scale with the step.
    for (const Case& c : {Case{ForceMode::Force, 10.0f / 2 * kStep}, Case{ForceMode::Acceleration, 10.0f * kStep},
                          Case{ForceMode::Impulse, 10.0f / 2}, Case{ForceMode::VelocityChange, 10.0f}}) {
        PointMassWorld world;
        PhysicsBody body;
        body.setMass(2.0f);
        body.setUseGravity(false);
        world.addBody(body);
        body.addForce({10, 0, 0}, c.mode);
        run(world, 1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        run(world, 1);  // forces last one step
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST(PhysicsBody, DragGravityForceAtPositionAndKinematicBodiesOverOneStep) {
    struct Case {
        const char* name;
        float drag;
        bool gravity;
        bool kinematic;
        bool atPosition;
        Vector3 expected;  // velocity after one step, mass 2, starting at (4, 0, 0), force (10, 0, 0)
    };
    const float keep = 1.0f - 0.5f * kStep;  // drag 0.5 takes this share of the speed per step
    // The force adds 10 / 2 * 0.02 = 0.1, giving 4.1. Drag acts after it: 4.1 * 0.99 = 4.059,
    // while the other order would give 4.06, a gap the 1e-4 tolerance still tells apart.
    const Case cases[] = {
        {"plain", 0.0f, false, false, false, {4.0f + 5.0f * kStep, 0, 0}},
        {"drag", 0.5f, false, false, false, {(4.0f + 5.0f * kStep) * keep, 0, 0}},
        {"gravity", 0.0f, true, false, false, {4.0f + 5.0f * kStep, -9.81f * kStep, 0}},
        {"force at a point of a point mass", 0.0f, false, false, true, {4.0f + 5.0f * kStep, 0, 0}},
        {"kinematic", 0.5f, true, true, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointMassWorld world;
        PhysicsBody body;
        body.setMass(2.0f);
        body.setDrag(c.drag);
        body.setUseGravity(c.gravity);
        world.addBody(body);
        body.setVelocity({4, 0, 0});
        // The velocity is set while the body is still dynamic, so the kinematic case shows that
        // earlier speed is dropped along with force and gravity.
        body.setKinematic(c.kinematic);
        // Applied 3 units off the centre, this force would also turn a rigid body; a point mass
        // gets the same straight push as from addForce.
        if (c.atPosition) body.addForceAtPosition({10, 0, 0}, {0, 3, 0});
        else body.addForce({10, 0, 0});
        Vector3 start = body.position();
        run(world, 1);
        EXPECT_NEAR(body.velocity().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(body.velocity().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(body.velocity().z, c.expected.z, 1e-4f);
        // Position moves by the new velocity over the step.
        EXPECT_NEAR((body.position() - start).x, c.expected.x * kStep, 1e-5f);
    }
}

TEST(PhysicsBody, RelativeForceFollowsRotationAndBadNumbersAreRefused) {
    PointMassWorld world;
    PhysicsBody body;
    body.setUseGravity(false);
    body.setRotation(Quaternion::euler(0, 0, 90));
    world.addBody(body);
    body.addRelativeForce({1, 0, 0}, ForceMode::VelocityChange);
    run(world, 1);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);

    LogCapture cap;
    // Storing this vector would reset y to 0, so y staying at 1 shows that the whole velocity was
    // refused. Mass keeps its default of 1, and each refusal logs one error.
    body.setVelocity({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    body.setMass(0.0f);
    EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_EQ(cap.count(LogType::Error), 2);
}

TEST(PhysicsBody, KinematicBodyFollowsMovePositionAndIgnoresGravity) {
    PointMassWorld world;
    PhysicsBody body;
    body.setKinematic(true);
    world.addBody(body);
    run(world, 10);
    EXPECT_EQ(body.position(), Vector3::zero());
    // The target is reached exactly in the next step, and the body reports the speed this implies:
    // 1 / 0.02 = 50.
    body.movePosition({1, 0, 0});
    run(world, 1);
    EXPECT_EQ(body.position(), Vector3(1, 0, 0));
    EXPECT_NEAR(body.velocity().x, 1.0f / kStep, 1e-3f);
}

// A small fixture: a kinematic hook with a sphere trigger passing a static box.
class PhysicsTrigger : public ::testing::Test {
protected:
    // The chest's faces at 4.5 and 5.5 and the hook's radius of 0.25 make the two overlap while
    // the hook's x is between 4.25 and 5.75. The hook shape follows its body; the chest has none
    // and is placed directly.
    void SetUp() override {
        hookShape.setTag("Hook");
        hookShape.setRadius(0.25f);
        hookShape.setTrigger(true);
        hookShape.setBody(&hook);
        hookShape.setReceiver(&hookEvents);
        hook.setKinematic(true);
        chest.setTag("Chest");
        chest.setSize({1, 1, 1});
        chest.setPose({5, 0, 0}, Quaternion::identity(), Vector3::one());
        chest.setReceiver(&chestEvents);
        world.addBody(hook);
        world.addShape(hookShape);
        world.addShape(chest);
    }
    void moveHookTo(float x) {
        hook.movePosition({x, 0, 0});
        run(world, 1);
    }

    PointMassWorld world;
    PhysicsBody hook;
    PhysicsShape hookShape{PhysicsShape::eKind::Sphere};
    PhysicsShape chest{PhysicsShape::eKind::Box};
    Recorder hookEvents, chestEvents;
};

TEST_F(PhysicsTrigger, EnterOncePerContactStartAndExitOnceWhenItEnds) {
    // Steps of 0.25 are exact in float, so the loop ends on 10. Five positions, 4.5 to 5.5, lie
    // well inside the overlap range: enough for one enter and more than two stays before the exit.
    for (float x = 0.0f; x <= 10.0f; x += 0.25f) moveHookTo(x);
    EXPECT_EQ(chestEvents.count(eContactEvent::TriggerEnter), 1);
    EXPECT_EQ(chestEvents.count(eContactEvent::TriggerExit), 1);
    EXPECT_GT(chestEvents.count(eContactEvent::TriggerStay), 2);
    EXPECT_EQ(hookEvents.count(eContactEvent::TriggerEnter), 1);
    EXPECT_EQ(hookEvents.count(eContactEvent::TriggerExit), 1);
    ASSERT_FALSE(chestEvents.events.empty());
    EXPECT_EQ(chestEvents.events.front().other, "Hook");
    EXPECT_EQ(chestEvents.events.front().event, eContactEvent::TriggerEnter);
    EXPECT_EQ(chestEvents.events.back().event, eContactEvent::TriggerExit);
    EXPECT_EQ(chestEvents.count(eContactEvent::CollisionEnter), 0);

    // Coming back is a new contact.
    for (float x = 10.0f; x >= 0.0f; x -= 0.25f) moveHookTo(x);
    EXPECT_EQ(chestEvents.count(eContactEvent::TriggerEnter), 2);
    EXPECT_EQ(chestEvents.count(eContactEvent::TriggerExit), 2);
}

TEST_F(PhysicsTrigger, ShapeRemovedInsideItsOwnCallbackIsNotCalledAgain) {
    struct Remover : PhysicsContactReceiver {
        PointMassWorld* world = nullptr;
        int calls = 0;
        void onPhysicsContact(eContactEvent, PhysicsShape& self, PhysicsShape&, Vector3) override {
            ++calls;
            world->removeShape(self);
        }
    } remover;
    remover.world = &world;
    chest.setReceiver(&remover);
    moveHookTo(5.0f);
    // At 5.1 the two would still overlap, so a chest left in the world would get a second call
    // here.
    moveHookTo(5.1f);
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(world.contactCount(), 0);
    // The hook saw the enter of the first step and no exit for a shape that went away.
    EXPECT_EQ(hookEvents.count(eContactEvent::TriggerEnter), 1);
    EXPECT_EQ(hookEvents.count(eContactEvent::TriggerExit), 0);
}

TEST(PhysicsCollision, LayerMatrixFiltersContactsAndSolidShapesStopAFallingBody) {
    for (bool ignore : {false, true}) {
        PointMassWorld world;
        PhysicsBody body;
        body.setPosition({0, 2, 0});
        PhysicsShape ball(PhysicsShape::eKind::Sphere);
        ball.setRadius(0.5f);
        ball.setBody(&body);
        ball.setTag("Hook");
        ball.setPose(body.position(), Quaternion::identity(), Vector3::one());
        Recorder ballEvents;
        ball.setReceiver(&ballEvents);
        PhysicsShape ground(PhysicsShape::eKind::Box);
        ground.setTag("Ground");
        ground.setLayer(8);
        // A height of 1 centred at -0.5 puts the top face at y = 0, so the ball of radius 0.5
        // rests with its centre at 0.5.
        ground.setSize({10, 1, 10});
        ground.setPose({0, -0.5f, 0}, Quaternion::identity(), Vector3::one());
        world.addBody(body);
        world.addShape(ball);
        world.addShape(ground);
        world.ignoreLayerCollision(0, 8, ignore);
        run(world, 150);
        if (ignore) {
            EXPECT_TRUE(ballEvents.events.empty());
            EXPECT_LT(body.position().y, -5.0f);
            continue;
        }
        // A resting ball must keep one unbroken contact; jittering in and out of the ground would
        // raise these counts.
        EXPECT_EQ(ballEvents.count(eContactEvent::CollisionEnter), 1);
        EXPECT_EQ(ballEvents.count(eContactEvent::CollisionExit), 0);
        EXPECT_EQ(ballEvents.events.front().other, "Ground");
        EXPECT_NEAR(body.position().y, 0.5f, 0.02f);
        // Lifted off, the contact ends once.
        body.setUseGravity(false);
        body.setVelocity({0, 5, 0});
        run(world, 10);
        EXPECT_EQ(ballEvents.count(eContactEvent::CollisionExit), 1);
    }
}

TEST(PhysicsCollision, StaticAndKinematicShapesNeverReportToEachOther) {
    PointMassWorld world;
    PhysicsBody kinematic;
    kinematic.setKinematic(true);
    // a is kinematic; b and c have no body and so are static. None gets a pose, so all three
    // coincide. Receivers on a and c cover every pair, as b meets only those two.
    PhysicsShape a(PhysicsShape::eKind::Box), b(PhysicsShape::eKind::Box), c(PhysicsShape::eKind::Box);
    a.setBody(&kinematic);
    Recorder events;
    a.setReceiver(&events);
    c.setReceiver(&events);
    world.addBody(kinematic);
    for (PhysicsShape* s : {&a, &b, &c}) world.addShape(*s);
    run(world, 3);
    EXPECT_TRUE(events.events.empty());
}

// Three unit boxes stand along the x axis on layers 1, 2 and 3. They are added in the order 5, 3,
// 8, so a query that returned the first shape added instead of the nearest would fail.
class PhysicsRaycast : public ::testing::Test {
protected:
    void SetUp() override {
        const float xs[] = {5.0f, 3.0f, 8.0f};
        for (int i = 0; i < 3; ++i) {
            auto box = std::make_unique<PhysicsShape>(PhysicsShape::eKind::Box);
            box->setTag("box" + std::to_string(i));
            box->setLayer(i + 1);
            box->setSize({1, 1, 1});
            box->setPose({xs[i], 0, 0}, Quaternion::identity(), Vector3::one());
            world.addShape(*box);
            // Only the pointer moves into the vector; the box keeps the address the world was
            // given.
            boxes.push_back(std::move(box));
        }
    }
    PointMassWorld world;
    std::vector<std::unique_ptr<PhysicsShape>> boxes;
};

TEST_F(PhysicsRaycast, ReturnsTheNearestBoxWithinDistanceAndMask) {
    Ray ray({0, 0, 0}, {1, 0, 0});
    struct Case {
        float maxDistance;
        int mask;
        const char* expected;  // none when empty
        float distance;
    };
    // Near faces are at 2.5, 4.5 and 7.5. Masking out layer 2 uncovers box0 behind box1, layer 3
    // alone gives box2, 2.4 stops short of the first face, and mask 1 selects layer 0, which holds
    // no box.
    for (const Case& c : {Case{100, kAllLayers, "box1", 2.5f}, Case{100, ~(1 << 2), "box0", 4.5f},
                          Case{100, 1 << 3, "box2", 7.5f}, Case{2.4f, kAllLayers, "", 0}, Case{100, 1, "", 0}}) {
        std::optional<RaycastHit> hit = world.raycast(ray, c.maxDistance, c.mask);
        if (*c.expected == 0) {
            EXPECT_FALSE(hit) << c.maxDistance << " " << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->shape->tag(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_EQ(hit->normal, Vector3(-1, 0, 0));
    }
    EXPECT_EQ(world.raycastAll(ray, 100, kAllLayers).size(), 3u);
}

TEST_F(PhysicsRaycast, TriggersFlatBoxesAndRotatedBoxesAreHit) {
    // A touch pick: a flat trigger box seen along z from a camera in front of it.
    PhysicsShape fish(PhysicsShape::eKind::Box);
    fish.setTrigger(true);
    fish.setSize({2, 1, 0});
    fish.setPose({0, 10, 0}, Quaternion::identity(), Vector3::one());
    world.addShape(fish);
    // The ray passes 0.9 and 0.4 from the box centre, inside its half sizes of 1 and 0.5. With no
    // depth, both z faces lie at z = 0, exactly 10 away.
    Ray pick({0.9f, 10.4f, -10}, {0, 0, 1});
    std::optional<RaycastHit> hit = world.raycast(pick, 100, kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, &fish);
    EXPECT_NEAR(hit->distance, 10.0f, 1e-4f);
    world.setQueriesHitTriggers(false);
    EXPECT_FALSE(world.raycast(pick, 100, kAllLayers));

    PhysicsShape tilted(PhysicsShape::eKind::Box);
    tilted.setSize({2, 2, 2});
    tilted.setPose({0, -10, 0}, Quaternion::euler(0, 0, 45), Vector3::one());
    world.addShape(tilted);
    // Turned 45 degrees, the cube has an edge on top, sqrt(2) above its centre at -10, so the ray
    // from -5 meets it after about 3.586.
    std::optional<RaycastHit> down = world.raycast(Ray({0, -5, 0}, {0, -1, 0}), 100, kAllLayers);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 5.0f - std::sqrt(2.0f), 1e-3f);
}

TEST(FixedStepAccumulator, WholeStepsWithRemainderCarriedAndLongFramesCapped) {
    FixedStepAccumulator acc(0.02f, 0.1f);
    struct Case {
        float delta;
        int steps;
    };
    // One accumulator serves all cases, so order matters. 0.016 is too short; the next makes
    // 0.032, one step with 0.012 left; 0.06 makes 0.072, three steps and 0.012 again. The 5 s
    // frame is capped to 0.1, five steps. Negative and NaN times give none.
    for (const Case& c : {Case{0.016f, 0}, Case{0.016f, 1}, Case{0.06f, 3}, Case{0.0f, 0}, Case{5.0f, 5},
                          Case{-1.0f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(acc.advance(c.delta), c.steps) << c.delta;
    }
}
