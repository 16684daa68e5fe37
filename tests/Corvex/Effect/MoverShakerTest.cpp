/*
 * Checks four helpers that move or turn things over time: a plain point mover, a mover that drives
 * a scene object and turns it, a shaker, and a camera that turns towards a target. Mover and
 * PutInOnCamera are updated by direct calls, while the object mover and the shaker need a host
 * component and advance with the driver's frames. Positions are compared with a small tolerance
 * except where a value should have been left untouched or copied as it was.
 */
#include <gtest/gtest.h>

#include "Corvex/Camera/PutInOnCamera.h"
#include "Corvex/Component/SceneObjectMover.h"
#include "Corvex/Effect/Mover.h"
#include "Corvex/Effect/ObjectShaker.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;
using Engine::Vector3;

namespace {

// Adds nothing to Component; it gives the movers and shakers a component on a live object to run
// on.
class Host : public Engine::Component {};

class MoverTest : public TestSupport::EngineFixture {
protected:
    static void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
};

}  // namespace

TEST_F(MoverTest, StepsLandOnTheEndAndTheNextStepReportsIt) {
    Mover mover;
    mover.initialize({0, 0, 0}, {10, 0, 0}, 2.0f);
    std::vector<std::pair<bool, float>> steps;
    for (int i = 0; i < 5; ++i) mover.update(0.5f, nullptr, nullptr, [&](bool end, Vector3 p) { steps.emplace_back(end, p.x); });
    // 10 units in 2 s is 2.5 per half second. The fourth step lands on 10 but still reports false;
    // the end is reported by the fifth, which no longer moves.
    EXPECT_EQ(steps, (std::vector<std::pair<bool, float>>{{false, 2.5f}, {false, 5}, {false, 7.5f}, {false, 10}, {true, 10}}));
    EXPECT_FLOAT_EQ(mover.calvLastMoveTime(), 2.0f);

    Mover still;
    still.initialize({1, 1, 1}, {1, 1, 1}, 1.0f);
    bool ended = false;
    still.update(0.1f, nullptr, nullptr, [&](bool end, Vector3) { ended = end; });
    EXPECT_TRUE(ended);

    // An empty curve keeps the point on the start.
    Mover curved;
    curved.initialize({0, 0, 0}, {4, 0, 0}, 1.0f);
    Engine::AnimationCurve empty;
    // Starts away from the expected result, so a callback that never ran would fail the check.
    Vector3 at{9, 9, 9};
    curved.update(0.5f, &empty, nullptr, [&](bool, Vector3 p) { at = p; });
    expectNear(at, {0, 0, 0});
}

TEST_F(MoverTest, SceneObjectMoverReachesItsPointAndFacesItsWay) {
    auto* host = Engine::Object::create("Host")->addComponent<Host>();
    Engine::Object* boat = Engine::Object::create("Boat");
    SceneObjectMover mover;
    std::vector<bool> calls;
    mover.move(host, boat, boat->transform()->position(), 5.0f, false, [&](bool end) { calls.push_back(end); });
    // The end is reported from inside move, before any frame has run.
    EXPECT_EQ(calls, std::vector<bool>{true}) << "already there: ends at once";

    calls.clear();
    mover.move(host, boat, {10, 0, 0}, 5.0f, false, [&](bool end) { calls.push_back(end); });
    // 10 units at 5 per second take 2 s; 25 frames of 0.1 s leave half a second to spare.
    Engine::Driver::run(25, 0.1f);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back());
    // The end must be reported once, even though frames go on after the arrival.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), true), 1);
    expectNear(boat->transform()->position(), {10, 0, 0});
    expectNear(boat->transform()->forward(), {1, 0, 0}, 1e-3f);
    EXPECT_FALSE(mover.isMoving());
    EXPECT_FALSE(mover.isTurning());
}

TEST_F(MoverTest, CountedShakeRunsRestsAndRecordsWhereItStopped) {
    auto* host = Engine::Object::create("Shaken")->addComponent<Host>();
    host->transform()->setLocalPosition({1, 2, 3});
    ObjectShaker shaker;
    ObjectShaker::Data data;
    data.host = host;
    data.shakeDir = {0.5f, 0.25f, 0};
    data.shakeTime = 0.1f;
    data.shakeIntensity = 2.0f;
    data.count = 2;
    data.countInterval = 0.5f;
    shaker.run(data);
    int frames = 0;
    bool withinBounds = true;
    // The frame limit keeps a shake that never ends from hanging the test.
    while (shaker.isShaking() && frames < 200) {
        Engine::Driver::step(0.05f);
        ++frames;
        const Vector3 p = host->transform()->localPosition();
        // The largest offset is direction times intensity: 0.5 * 2 = 1 in x and 0.25 * 2 = 0.5 in
        // y. The z direction is 0, so z must stay exactly 3.
        withinBounds = withinBounds && std::abs(p.x - 1) <= 1.0f && std::abs(p.y - 2) <= 0.5f && p.z == 3;
    }
    EXPECT_TRUE(withinBounds);
    // The pause follows the last shake as well, which makes 1.2 s. The tolerance allows for about
    // two frames of 0.05 s.
    EXPECT_NEAR(frames * 0.05f, 1.2f, 0.11f) << "0.1 + 0.5 + 0.1 + 0.5 s";
    const Vector3 rest = shaker.oriPosition();
    EXPECT_EQ(rest.x, host->transform()->localPosition().x) << "the new rest is where it stopped";
}

TEST_F(MoverTest, RunDuringAShakeKeepsOneRoutineAndStopRestores) {
    auto* host = Engine::Object::create("Shaken")->addComponent<Host>();
    ObjectShaker shaker;
    ObjectShaker::Data data;
    data.host = host;
    data.shakeDir = {1, 1, 1};
    data.shakeTime = 10.0f;
    data.count = -1;
    shaker.run(data);
    Engine::Driver::run(3);
    const Vector3 shaken = host->transform()->localPosition();
    data.shakeIntensity = 0.5f;
    // Running again does not go back to the old rest first, so repeated runs can let the object
    // drift.
    shaker.run(data);
    EXPECT_EQ(shaker.oriPosition().x, shaken.x) << "the shaken position becomes the rest";
    EXPECT_EQ(shaker.data().shakeIntensity, 0.5f);
    shaker.stop();
    EXPECT_FALSE(shaker.isShaking());
    // Stop restores the newest rest, which is the shaken position taken over by the second run and
    // not the original place.
    EXPECT_EQ(host->transform()->localPosition().x, shaken.x);
    shaker.run(data);
    EXPECT_TRUE(shaker.isShaking());
    EXPECT_EQ(shaker.oriPosition().x, shaken.x);
}

TEST_F(MoverTest, CameraTurnsOnlyForTargetsOutsideItsBand) {
    auto* camera = Engine::Object::create("Camera")->addComponent<Engine::Camera>();
    camera->setFieldOfView(60);
    camera->setAspect(1.0f);
    Engine::Object* target = Engine::Object::create("Fish");
    PutInOnCamera put;
    put.initialize(camera, target, PutInOnCamera::All, 0.5f, 1.0f);
    // Half of the 60 degree view is 30, and the factor 0.5 makes the band 15 degrees to either
    // side. Aspect 1 makes the horizontal band the same.
    EXPECT_FLOAT_EQ(put.boundVerticalFov(), 15.0f);
    EXPECT_FLOAT_EQ(put.boundHorizontalFov(), 15.0f);

    // Gives Time a frame, so that smoothDeltaTime is not zero when the camera turns.
    Engine::Driver::step(0.1f);
    target->transform()->setPosition({1, 0, 10});  // about 5.7 degrees right: inside
    const auto before = camera->transform()->localRotation();
    put.update();
    EXPECT_EQ(camera->transform()->localRotation(), before);

    target->transform()->setPosition({10, 0, 10});  // 45 degrees right
    put.update();
    const float yaw = camera->transform()->localEulerAngles().y;
    EXPECT_GT(yaw, 0.0f);
    // The turn is in proportion to how far the target lies outside the band: 45 - 15 = 30 degrees,
    // times speed 1, times the smoothed frame time.
    EXPECT_NEAR(yaw, 30.0f * Engine::Time::smoothDeltaTime(), 1e-3f);
}
