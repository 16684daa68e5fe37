/*
 * Exercises the fishing rig that makeRig builds from boat, crew and costume ids: its parts, its
 * movement, the limits that stop it, the crew's animations and its disposal. Movement runs in
 * fixed kDt frames, where a move call sets the held direction and frameUpdate then applies speed
 * and position. The fake controller supplies the limits and records what the rig attaches to it.
 * Numbers in the checks are derived from kDt, so they hold only while the rig is stepped frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/BoatModel.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "tests/Scripts/Fishing/FishingFixture.h"

namespace {

using FishingTest::FishingFixture;
using Dir = Player::MoveDirection;
using Over = Player::MoveOver;

class PlayerTest : public FishingFixture {};

TEST_F(PlayerTest, RigIsBuiltFromTheEquippedBoatCrewAndCostumeRows) {
    // The three ids differ on purpose, so a boat id used for the costume would show up in the
    // model names below.
    Player* p = makeRig({3, 2, 4});
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->boat()->boatModel(), nullptr);
    EXPECT_EQ(p->boat()->boatModel()->object()->name(), "Boat_0003");
    ASSERT_NE(p->crew()->costumeModel(), nullptr);
    EXPECT_EQ(p->crew()->costumeModel()->object()->name(), "Costume_0004");
    EXPECT_EQ(p->crew()->animationName(), "idle");
    ASSERT_NE(p->playerHook(), nullptr);
    EXPECT_EQ(p->playerHook()->object()->tag(), "Hook");
    EXPECT_EQ(p->playerHook()->object()->parent(), nullptr);  // at the scene root, not under the rig
    EXPECT_EQ(p->castingStartPointDummy()->object()->name(), "CastingStartPointDummy");
    EXPECT_EQ(p->castingEndPointDummy()->object()->parent(), nullptr);
    EXPECT_EQ(controller->attached, p);
    // Each option slot is shown or hidden by whether an item is equipped there, in slot order.
    EXPECT_EQ(controller->effects, (std::vector<std::string>{"3-", "1+", "2-", "4-", "5-"}));
}

TEST_F(PlayerTest, EveryBoatAndCostumeRowHasItsModel) {
    for (int boat = 1; boat <= 5; ++boat) {
        Player* p = makeRig({boat, 1, 1});
        ASSERT_NE(p->boat()->boatModel(), nullptr) << boat;
    }
    for (int costume = 1; costume <= 6; ++costume) {
        Player* p = makeRig({1, 1, costume});
        // The rod tip belongs to the costume model, so a costume without one fails here even if
        // its model loads.
        ASSERT_NE(p->crew()->rodEndRigidbody(), nullptr) << costume;
    }
}

TEST_F(PlayerTest, HeldMoveRampsTheSpeedUpPastTheThresholdAndReleaseGlidesToAStop) {
    Player* p = makeRig();
    const float x0 = p->position().x;
    // Speed grows by 5 * 0.6 = 3 per second: it passes 0.35 on the 7th or 8th frame (float sums), and the
    // rig stands still until then.
    for (int i = 0; i < 6; ++i) frame(p, [&] { p->move(Dir::Right); });
    // Six frames of 3 * kDt give 0.30, still under the 0.35 threshold.
    EXPECT_NEAR(p->acceleration(), 0.30f, 1e-4f);
    EXPECT_FLOAT_EQ(p->position().x, x0);
    frame(p, [&] { p->move(Dir::Right); });
    frame(p, [&] { p->move(Dir::Right); });
    EXPECT_GT(p->position().x, x0);
    // Full speed after 1/0.6 s, never beyond.
    for (int i = 0; i < 120; ++i) frame(p, [&] { p->move(Dir::Right); });
    // 120 frames are 2 s, longer than the 1.67 s the ramp needs, so the cap is what holds the
    // value at 5.
    EXPECT_FLOAT_EQ(p->acceleration(), 5.0f);
    EXPECT_FALSE(p->boat()->isParticleFlip());
    // Released: down by 2.5 per second until at or below 0.35, then the rig stands.
    frame(p);
    EXPECT_NEAR(p->acceleration(), 5.0f - 2.5f * kDt, 1e-4f);
    // Starts at 1 because the released frame above already took one step off the speed.
    int frames = 1;
    // The cap of 1000 ends the loop if the speed never falls.
    while (p->acceleration() > p->moveThreshold() && frames < 1000) {
        frame(p);
        ++frames;
    }
    // 4.65 / (2.5 / 60) is 111.6, rounded up to 112; one frame either way allows for float sums.
    EXPECT_NEAR(frames, static_cast<int>(std::ceil((5.0f - 0.35f) / (2.5f * kDt))), 1);
    const float stopped = p->position().x;
    frame(p);
    EXPECT_FLOAT_EQ(p->position().x, stopped);
}

TEST_F(PlayerTest, LeftFlipsTheWakeAndNoneChangesNeitherFlipNorSign) {
    Player* p = makeRig();
    // Thirty frames bring the speed to about 1.5, well over the threshold, so the rig is sure to
    // move in the next frame too.
    for (int i = 0; i < 30; ++i) frame(p, [&] { p->move(Dir::Left); });
    EXPECT_TRUE(p->boat()->isParticleFlip());
    const float before = p->position().x;
    frame(p, [&] { p->move(Dir::None); });
    EXPECT_TRUE(p->boat()->isParticleFlip());
    EXPECT_LT(p->position().x, before);  // still gliding left
}

// One row per kind of limit. The nearer of boatLimit and mapLimit decides the notice on the right:
// 30 against 50 gives BoatOver, 30 against 20 gives MapOverRight.
struct LimitCase {
    // Becomes the test's name suffix, so it must be unique and hold only characters that gtest
    // accepts in names.
    const char* name;
    float start;
    Dir dir;
    float boatLimit;
    float mapLimit;
    Over expected;
    bool clampedToBound;  // x ends on the bound (else where the step ended)
    // Compared only when clampedToBound is true.
    float bound;
};

class PlayerLimitTest : public PlayerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PlayerLimitTest, ReachingALimitStopsTheRigAndNotifiesOnce) {
    const LimitCase& c = GetParam();
    Player* p = makeRig({1, 1, 1}, c.start);
    // The limits are set after the rig is built, so the test relies on the rig reading them from
    // the controller as it moves.
    controller->boatLimit = c.boatLimit;
    controller->mapLimit = c.mapLimit;
    std::vector<Over> notices;
    p->addMoveOverListener([&](Over o) { notices.push_back(o); });
    const float sign = c.dir == Dir::Right ? 1.0f : -1.0f;
    float stepEnd = 0.0f;
    float stopX = 0.0f;
    bool stopped = false;
    // Held on well past the stop: the sensor stays entered, so there is one notice.
    for (int i = 0; i < 400; ++i) {
        // The frame is written out so that speed and x can be sampled between move and
        // frameUpdate, which zeroes the speed on a stop.
        Engine::Driver::step(kDt);
        p->move(c.dir);
        const float speed = p->acceleration();
        const float xBefore = p->position().x;
        p->frameUpdate();
        // A limit stop is a drop from above the threshold to exactly 0 within one update, which
        // the ramp cannot produce while the direction is held. Only the first is recorded.
        if (!stopped && speed > p->moveThreshold() && p->acceleration() == 0.0f) {
            stopped = true;
            // Where the step would end without a clamp. At full speed a step is 5 / 60, about
            // 0.083, so MapEndBeforeReach stops just past 20 and is not pulled back.
            stepEnd = xBefore + speed * sign * kDt;
            stopX = p->position().x;
            EXPECT_EQ(p->isMoveOver(stopX), c.expected);
        }
    }
    ASSERT_TRUE(stopped);
    EXPECT_EQ(notices, std::vector<Over>{c.expected});
    if (c.clampedToBound) EXPECT_FLOAT_EQ(stopX, c.bound);
    else EXPECT_FLOAT_EQ(stopX, stepEnd);  // the clamp bound is the boat's reach, beyond the map's end
}

// The starts lie 0.5 or 2 units from the limit, which 400 frames (about 6.7 s) cover easily.
INSTANTIATE_TEST_SUITE_P(
    Limits, PlayerLimitTest,
    ::testing::Values(LimitCase{"LeftEdge", 0.5f, Dir::Left, 30, 50, Over::MapOverLeft, true, 0.0f},
                      LimitCase{"BoatReach", 28.0f, Dir::Right, 30, 50, Over::BoatOver, true, 30.0f},
                      LimitCase{"MapEndBeforeReach", 18.0f, Dir::Right, 30, 20, Over::MapOverRight, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ADetachedControllerTakesTheSensorWithIt) {
    // From 0.2, one second of held left would travel about 1.5 units and cross the edge at 0, so
    // silence shows that the sensor is gone.
    Player* p = makeRig({1, 1, 1}, 0.2f);
    int notices = 0;
    p->addMoveOverListener([&](Over) { ++notices; });
    p->detachController();
    EXPECT_EQ(controller->attached, nullptr);
    EXPECT_EQ(p->isMoveOver(-5.0f), Over::None);
    for (int i = 0; i < 60; ++i) frame(p, [&] { p->move(Dir::Left); });
    EXPECT_EQ(notices, 0);
}

TEST_F(PlayerTest, CrewAnimationsLoopOrReturnToIdleAndTheCastingEventReleasesTheCast) {
    Player* p = makeRig();
    Crew* crew = p->crew();
    int released = 0;
    crew->setOnCasting([&] { ++released; });
    crew->setAnmation(eCrewAni::Casting);
    EXPECT_EQ(crew->animationName(), "casting");
    // The event sits 0.35 s into the 0.8 s clip.
    for (int i = 0; i < 20; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(released, 0);
    for (int i = 0; i < 2; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(released, 1);
    // This brings the total to about 1.37 s. A looping clip would fire again at 0.8 + 0.35 = 1.15
    // s and raise the count to 2.
    for (int i = 0; i < 60; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(released, 1);  // played once, not looped

    crew->setAnmation(eCrewAni::Hook);
    // Half a second, enough for the jerk to finish and the queued clip to take over.
    for (int i = 0; i < 30; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(crew->animationName(), "idle");  // the 0.4 s jerk queued idle
    crew->setAnmation(eCrewAni::Reeling);
    for (int i = 0; i < 120; ++i) Engine::Driver::step(kDt);
    EXPECT_EQ(crew->animationName(), "reeling");
}

TEST_F(PlayerTest, ChangingTheCostumeReplacesTheRodTipAndTheBoatItsModel) {
    Player* p = makeRig();
    Engine::Rigidbody* oldTip = p->crew()->rodEndRigidbody();
    p->crew()->setCostume(2);
    Engine::Driver::step(kDt);
    // The old pointer is only compared, never dereferenced, since its model has been replaced.
    EXPECT_NE(p->crew()->rodEndRigidbody(), oldTip);
    EXPECT_EQ(p->crew()->costumeModel()->object()->name(), "Costume_0002");
    p->boat()->setBoat(5);
    Engine::Driver::step(kDt);
    // Counted after a step, so that the old model's removal has had a frame to finish; a leftover
    // would make the count 2.
    EXPECT_EQ(p->boat()->object()->getComponentsInChildren<BoatModel>().size(), 1u);
}

TEST_F(PlayerTest, DisposingTheRigRemovesTheCastingDummies) {
    Player* p = makeRig();
    // The Ref reads as null once its target is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::Transform> start(p->castingStartPointDummy());
    p->Dispose();
    Engine::Driver::step(kDt);
    EXPECT_EQ(start.get(), nullptr);
}

}  // namespace
