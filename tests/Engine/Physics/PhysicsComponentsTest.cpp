/*
 * Plays small scenes through the engine's frame loop and checks what physics does to objects and
 * tells their components. Tests build objects with bodies, colliders and joints, advance time with
 * Driver::run or Driver::step, then read transforms or the lines a ContactLog gathered. Physics
 * settings and layer names are global, so the fixture resets them around each test. Raycasts and
 * layer masks are checked without running frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/ContactHandler.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// What a game component hears of its object's contacts, as "kind:other object".
class ContactLog : public Component, public ContactHandler {
public:
    void onTriggerEnter(Collider& other) override { lines.push_back("enter:" + other.object()->name()); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit:" + other.object()->name()); }
    void onCollisionEnter(const Collision& c) override {
        // Contacts with objects on other layers leave no line, so the ground counts cover that
        // layer alone.
        if (c.object->layer() == LayerMask::nameToLayer("3DGroundObject")) lines.push_back("ground-enter");
    }
    void onCollisionExit(const Collision& c) override {
        if (c.object->layer() == LayerMask::nameToLayer("3DGroundObject")) lines.push_back("ground-exit");
    }
    int count(const std::string& l) const { return static_cast<int>(std::count(lines.begin(), lines.end(), l)); }
    std::vector<std::string> lines;
};

class PhysicsComponents : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        Physics::reset();
        // The handlers and masks look this layer up by name, so it has to be named before a test
        // builds its scene.
        LayerMask::setLayerName(8, "3DGroundObject");
    }
    void TearDown() override {
        TestSupport::EngineFixture::TearDown();
        Physics::reset();
        LayerMask::resetNames();
    }
};

}  // namespace

TEST_F(PhysicsComponents, HookOnItsLineRestsThatFarBelowTheRodTipInTheFrameLoop) {
    Object* rod = Object::create("RodTip");
    rod->transform()->setPosition({1, 4, 0});
    // A kinematic body is not moved by forces, so the hanging hook cannot pull the rod tip down.
    rod->addComponent<Rigidbody>()->setKinematic(true);
    Object* hook = Object::create("Hook");
    // Starts 0.3 to the side, well within the 1.54 line, so the hook first falls and then swings.
    // The drag below takes the swing out.
    hook->transform()->setPosition({1.3f, 4, 0});
    auto* body = hook->addComponent<Rigidbody>();
    body->setDrag(0.5f);
    auto* joint = hook->addComponent<ConfigurableJoint>();
    joint->setConnectedBody(rod->getComponent<Rigidbody>());
    joint->setLinearLimit({1.54f, 0.0f, 0.0f});
    // 3000 frames of 0.02 are 60 simulated seconds, enough to settle at 4 - 1.54 = 2.46 below the
    // rod tip's x.
    Driver::run(3000, 0.02f);
    EXPECT_NEAR(hook->transform()->position().x, 1.0f, 2e-3f);
    EXPECT_NEAR(hook->transform()->position().y, 4.0f - 1.54f, 2e-3f);

    // Moving the rod tip by its transform drags the hook along.
    rod->transform()->setPosition({5, 4, 0});
    Driver::run(3000, 0.02f);
    EXPECT_NEAR(hook->transform()->position().x, 5.0f, 5e-3f);

    // Automatic simulation off: frames no longer move it, a manual step does.
    Physics::setAutoSimulation(false);
    // At speed 10 one step of 0.02 moves the hook up about 0.2 before gravity and drag, clearly
    // over the 0.1 checked. Upward motion slackens the line, so the joint does not hold it back.
    body->setVelocity({0, 10, 0});
    Driver::run(5, 0.02f);
    float y = hook->transform()->position().y;
    EXPECT_NEAR(y, 4.0f - 1.54f, 5e-3f);
    Physics::simulate(0.02f);
    EXPECT_GT(hook->transform()->position().y, y + 0.1f);
}

TEST_F(PhysicsComponents, TriggerAndGroundContactsReachTheObjectsHandlers) {
    Object* chest = Object::create("Chest");
    chest->transform()->setPosition({3, 0, 0});
    chest->addComponent<BoxCollider>()->setTrigger(true);
    auto* chestLog = chest->addComponent<ContactLog>();
    Object* ground = Object::create("Floor");
    ground->setLayer(LayerMask::nameToLayer("3DGroundObject"));
    ground->transform()->setPosition({0, -5, 0});
    // Height 1 around y = -5 puts the top at -4.5. A sphere of radius 0.25 resting on it has its
    // centre at -4.25, the value checked later.
    ground->addComponent<BoxCollider>()->setSize({40, 1, 4});
    Object* rock = Object::create("Rock");
    rock->transform()->setPosition({-6, -4.4f, 0});
    rock->addComponent<BoxCollider>()->setSize({1, 1, 1});

    Object* hook = Object::create("Hook");
    hook->setTag("Hook");
    auto* body = hook->addComponent<Rigidbody>();
    body->setUseGravity(false);
    hook->addComponent<SphereCollider>()->setRadius(0.25f);
    auto* hookLog = hook->addComponent<ContactLog>();

    // Through the chest on its way along x.
    for (int i = 0; i < 60; ++i) {
        // Moves x from -1.0 to 4.9 in steps of 0.1, across the chest at 3. A frame follows each
        // move so physics sees the overlap begin, last and end; staying inside must not report
        // another enter.
        hook->transform()->setPosition({-1.0f + 0.1f * static_cast<float>(i), 0, 0});
        Driver::step(0.02f);
    }
    EXPECT_EQ(chestLog->count("enter:Hook"), 1);
    EXPECT_EQ(chestLog->count("exit:Hook"), 1);
    EXPECT_EQ(hookLog->count("enter:Chest"), 1);

    // Sinks onto the floor: one ground contact; the rock on the default layer is not ground.
    hook->transform()->setPosition({0, -3, 0});
    body->setUseGravity(true);
    // Two simulated seconds cover the fall and a time at rest, and the contact must still be
    // reported once.
    Driver::run(100, 0.02f);
    EXPECT_EQ(hookLog->count("ground-enter"), 1);
    EXPECT_NEAR(hook->transform()->position().y, -4.25f, 0.02f);
    hook->transform()->setPosition({0, 0, 0});
    // Without clearing the speed and gravity the hook could fall back to the floor; the frames
    // after this only have to report the exit.
    body->setVelocity({0, 0, 0});
    body->setUseGravity(false);
    Driver::run(3, 0.02f);
    EXPECT_EQ(hookLog->count("ground-exit"), 1);

    // A chest taken away during play is simply gone: no callbacks into it.
    Object::destroy(chest);
    hook->transform()->setPosition({3, 0, 0});
    Driver::run(3, 0.02f);
    EXPECT_EQ(hookLog->count("enter:Chest"), 1);
}

TEST_F(PhysicsComponents, RaycastFromCameraPicksTheNearestColliderAndItsObject) {
    for (int i = 0; i < 3; ++i) {
        Object* fish = Object::create("Fish" + std::to_string(i));
        // Fish stand at z = 5, 3 and 1, so the last one created is nearest to the ray and creation
        // order cannot give the right answer by chance.
        fish->transform()->setPosition({0, 0, static_cast<float>(5 - i * 2)});
        auto* box = fish->addComponent<BoxCollider>();
        // With no depth the box is hit right at its z: from -10 to 1 is a distance of 11.
        box->setSize({2, 1, 0});
        box->setTrigger(true);
    }
    std::optional<RaycastHit> hit = Collider::raycast(Ray({0.5f, 0.2f, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    Collider* c = Collider::fromHit(*hit);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->object()->name(), "Fish2");
    EXPECT_NEAR(hit->distance, 11.0f, 1e-3f);
    // Moved since the last step: the pick sees where it stands now.
    c->object()->transform()->setPosition({10, 0, 1});
    hit = Collider::raycast(Ray({0.5f, 0.2f, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(Collider::fromHit(*hit)->object()->name(), "Fish1");
}

TEST_F(PhysicsComponents, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("Nope"), -1);
    // Bit 0 for "Default" plus bit 8 gives 257. The unknown name adds nothing; its layer of -1
    // must never be used as a shift.
    EXPECT_EQ(LayerMask::getMask({"Default", "3DGroundObject", "Nope"}), 1 | (1 << 8));
    EXPECT_EQ(LayerMask::layerToName(40), "");
}
