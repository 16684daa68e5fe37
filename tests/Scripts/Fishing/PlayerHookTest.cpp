/*
 * Checks the hook's motion through its states: hanging from the rod tip, swinging back, flying
 * along a computed path, then sinking, reeling and striking in the water. A flight needs
 * setFlyPoints first and then the Casting state with its start, update and end actions; Reeling is
 * entered after Casting. The tests advance with frame, so the engine steps before the rig moves
 * the hook, and compare positions with the rod tip. Bait colour, the hide effect, the sinker model
 * and a hanging fish are checked on the same hook.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Corvex/Pattern/StateArgs.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Resources/Template.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/HookedFish.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "tests/Scripts/Fishing/FishingFixture.h"

namespace {

using Engine::Vector3;
using FishingTest::FishingFixture;
using State = PlayerHook::eState;

// Angle of a direction in the x-y plane: 0 is straight ahead, 90 up and -90 straight below. An
// offset of (3, -1) gives about -18.4, and sinking makes the value fall towards -90.
float angleDeg(Vector3 d) { return std::atan2(d.y, d.x) * Engine::Mathf::Rad2Deg; }

class PlayerHookTest : public FishingFixture {
protected:
    void SetUp() override {
        FishingFixture::SetUp();
        rig = makeRig();
        rig->pauseStabilizer();  // a still rod tip: the hook's own motion only
        hook = rig->playerHook();
        Engine::Driver::step(kDt);  // the rod tip takes its bone's place
    }

    // Read from the physics body on each call, because the tip can move between frames.
    Vector3 tip() const { return rig->crew()->rodEndRigidbody()->position(); }

    // In the water as the controllers get there: a flight (here with no path) then reeling.
    void enterReelingAt(Vector3 p) {
        hook->setStateCase(State::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action()});
        // Transform and physics body are both moved, so position() and rigidBodyPosition() start
        // from the same place when Reeling begins.
        hook->transform()->setPosition(p);
        hook->setRigidBodyPosition(p);
        hook->setStateCase(State::Reeling);
    }

    // Counts the splashes taken out of the pool and not given back, so a landing shows as 1.
    int splashesOut() { return GamePoolManager::instance()->getPool("WaterSplashEffect")->popCount(); }

    Player* rig = nullptr;
    PlayerHook* hook = nullptr;
};

TEST_F(PlayerHookTest, HangsFromTheRodTipAtRestAndSwingsBackWhileTheCastCharges) {
    EXPECT_EQ(hook->state(), static_cast<int>(State::Idle));
    EXPECT_FLOAT_EQ(hook->distance(), 1.54f);
    for (int i = 0; i < 120; ++i) frame(rig);
    // The joint limits how far the hook may be from the tip, so just the upper bound is checked,
    // with 0.05 for the solver's give.
    EXPECT_LE(Vector3::distance(hook->rigidBodyPosition(), tip()), 1.54f + 0.05f);
    hook->setStateCase(State::CastingReady);
    const float x = hook->rigidBodyPosition().x;
    frame(rig);
    // Casts go towards +x, so swinging back means a smaller x, and one frame is enough to see it.
    EXPECT_LT(hook->rigidBodyPosition().x, x);
}

TEST_F(PlayerHookTest, CastPathRunsFromTheStartToTheChargedEndPoint) {
    Engine::Transform* start = rig->castingStartPointDummy();
    Engine::Transform* end = rig->castingEndPointDummy();
    start->setPosition(tip());
    end->setPosition({tip().x + 12.0f, -0.5f, 0.0f});
    hook->setFlyPoints(start, end);
    // Thirty points make 29 segments, which the flight tests below count on.
    ASSERT_EQ(hook->flyPoints().size(), 30u);
    EXPECT_NEAR(Vector3::distance(hook->flyPoints().front(), tip()), 0.0f, 1e-4f);
    EXPECT_NEAR(hook->flyPoints().back().x, end->position().x, 0.05f);
    EXPECT_NEAR(hook->flyPoints().back().y, -0.5f, 0.05f);
    // setFlyPoints turns the start dummy itself to the launch angle; Euler angles are given from 0
    // to 360, so 45 degrees up reads 360 - 45 = 315.
    EXPECT_NEAR(start->eulerAngles().x, 315.0f, 0.01f);  // 45 degrees up
    // The arc rises above both ends.
    float top = -1e9f;
    for (const Vector3& p : hook->flyPoints()) top = std::max(top, p.y);
    // Without this a straight line between the two ends would pass the checks above.
    EXPECT_GT(top, tip().y + 1.0f);
}

TEST_F(PlayerHookTest, LongCastsFlyFlatterFromFortyUnitsOn) {
    struct Case {
        float dx;
        float pitch;
    };
    // 39.9 is still under the limit and keeps the 45 degree launch; at 60 the pitch is 321, which
    // is 360 - 321 = 39 degrees up. The path must reach its end point in both cases.
    for (Case c : {Case{39.9f, 315.0f}, Case{60.0f, 321.0f}}) {
        Engine::Transform* start = rig->castingStartPointDummy();
        Engine::Transform* end = rig->castingEndPointDummy();
        // The previous case left its launch angle in this transform, so it is turned back to give
        // both cases the same start.
        start->setEulerAngles({0, 0, 0});
        start->setPosition({0.0f, 2.0f, 0.0f});
        end->setPosition({c.dx, 0.0f, 0.0f});
        hook->setFlyPoints(start, end);
        EXPECT_NEAR(start->eulerAngles().x, c.pitch, 0.01f) << c.dx;
        EXPECT_NEAR(hook->flyPoints().back().x, c.dx, 0.1f) << c.dx;
    }
}

TEST_F(PlayerHookTest, FlightFollowsThePathOneSegmentAFrameAndLandsWithASplash) {
    Engine::Transform* start = rig->castingStartPointDummy();
    Engine::Transform* end = rig->castingEndPointDummy();
    start->setPosition(tip());
    end->setPosition({tip().x + 8.0f, -0.5f, 0.0f});
    hook->setFlyPoints(start, end);
    // The flight time is divided by the number of points, 30, although the path has 29 segments,
    // so a flight takes 29/30 of totalFlyTime.
    const float segment = hook->totalFlyTime() / 30.0f;
    int started = 0, updates = 0, ended = 0;
    hook->setStateCase(State::Casting, {PlayerHook::Action([&] { ++started; }), PlayerHook::Action([&] { ++updates; }),
                                        PlayerHook::Action([&] { ++ended; })});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(updates, 1);  // the first step runs in the frame the cast starts
    int frames = 0;
    // The cap turns a flight that does not end into a failed check instead of a test that hangs.
    while (ended == 0 && frames < 600) {
        frame(rig);
        ++frames;
        EXPECT_FLOAT_EQ(hook->position().z, 0.0f);
    }
    ASSERT_EQ(ended, 1);
    // 29 segments, at most one a frame.
    EXPECT_GE(frames, static_cast<int>(29.0f * segment / kDt) - 1);
    EXPECT_LE(frames, std::max(29, static_cast<int>(29.0f * segment / kDt) + 2));
    EXPECT_EQ(splashesOut(), 1);
    EXPECT_EQ(sounds, std::vector<int>{11001});
    const Vector3 last = hook->position();
    // The flight may end up to one segment short of the final point, so the tolerance is the
    // length of that last segment.
    EXPECT_NEAR(last.x, hook->flyPoints()[28].x, Vector3::distance(hook->flyPoints()[28], hook->flyPoints()[29]));
    // On landing the hook's distance becomes its present distance from the rod tip in x and y, in
    // place of the short hanging length, so the joint does not pull it back.
    EXPECT_NEAR(hook->distance(), (tip().xy() - hook->rigidBodyPosition().xy()).magnitude(), 1e-3f);
}

TEST_F(PlayerHookTest, AnOpponentsCastLandsWithoutTheSound) {
    // The type is changed on the controller after the rig was attached, so the hook has to ask for
    // it during the cast.
    controller->type = ePlayer::Opponent;
    rig->castingStartPointDummy()->setPosition(tip());
    rig->castingEndPointDummy()->setPosition({tip().x + 5.0f, -0.5f, 0.0f});
    hook->setFlyPoints(rig->castingStartPointDummy(), rig->castingEndPointDummy());
    int ended = 0;
    hook->setStateCase(State::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action([&] { ++ended; })});
    for (int i = 0; i < 400 && !ended; ++i) frame(rig);
    EXPECT_EQ(ended, 1);
    // The splash is still shown for the opponent; the sound alone is left out.
    EXPECT_EQ(splashesOut(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(PlayerHookTest, APathOfFewerThanThreePointsEndsTheFlightWithoutItsEndAction) {
    int ended = 0;
    // Null points give no usable path. The state can still be entered, but code that waits for the
    // end action to move on will not be called.
    hook->setFlyPoints(nullptr, nullptr);
    hook->setStateCase(State::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action([&] { ++ended; })});
    for (int i = 0; i < 30; ++i) frame(rig);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(splashesOut(), 0);
}

TEST_F(PlayerHookTest, ReelingSinksTheHookDownItsArcUntilStraightBelowTheRodTip) {
    const Vector3 t = tip();
    enterReelingAt(t + Vector3(3.0f, -1.0f, 0.0f));
    float previous = angleDeg(hook->position() - t);
    for (int i = 0; i < 30; ++i) {
        frame(rig);
        const float a = angleDeg(hook->position() - tip());
        // Strictly less in each of the first 30 frames: the hook may neither pause nor swing back
        // up while it is still ahead of the tip.
        EXPECT_LT(a, previous);
        previous = a;
    }
    for (int i = 0; i < 600; ++i) frame(rig);
    // Past straight below, the hook no longer sinks: it stays where it stopped.
    const Vector3 rest = hook->position();
    // The last sinking step carries the hook a little past straight below, so it rests just beyond
    // -90 and less than 10 degrees further.
    EXPECT_LT(angleDeg(rest - tip()), -90.0f);
    EXPECT_GT(angleDeg(rest - tip()), -100.0f);
    for (int i = 0; i < 30; ++i) frame(rig);
    // Only the hanging bob's joint still tugs at it, by hundredths of a millimetre.
    EXPECT_NEAR(hook->position().x, rest.x, 1e-3f);
    EXPECT_NEAR(hook->position().y, rest.y, 1e-3f);
}

TEST_F(PlayerHookTest, StraightBelowStillSinksAndOneDegreeFurtherDoesNot) {
    struct Case {
        float x;  // from the rod tip; the hook is 2 below it
        bool sinks;
    };
    // The second offset is -2 * tan(1 degree), about -0.035, which with a depth of 2 puts the hook
    // at -91 degrees. The pair pins the limit: -90 itself still sinks and -91 does not.
    for (Case c : {Case{0.0f, true}, Case{-2.0f * std::tan(1.0f * Engine::Mathf::Deg2Rad), false}}) {
        // A rig of its own per case, far from the others.
        Player* other = makeRig({1, 1, 1}, 40.0f + c.x * 10.0f);
        // A moving rod tip would shift the angle, and one degree decides the result here.
        other->pauseStabilizer();
        Engine::Driver::step(kDt);
        PlayerHook* h = other->playerHook();
        const Vector3 t = other->crew()->rodEndRigidbody()->position();
        h->setStateCase(State::Casting, {PlayerHook::Action(), PlayerHook::Action(), PlayerHook::Action()});
        const Vector3 start{t.x + c.x, t.y - 2.0f, 0.0f};
        h->transform()->setPosition(start);
        h->setRigidBodyPosition(start);
        h->setStateCase(State::Reeling);
        frame(other);
        // A shift of more than 0.0001 in one frame counts as sinking; smaller ones are left to the
        // joint.
        EXPECT_EQ(Vector3::distance(start, h->position()) > 1e-4f, c.sinks) << c.x;
    }
}

TEST_F(PlayerHookTest, TheSeaFloorStopsTheSinkingAndLeavingItResumesIt) {
    Engine::Object* floor = Engine::Object::create("Floor");
    // The floor has to be on the ground layer for the hook to take it as sea floor.
    floor->setLayer(kGroundObjectLayer);
    // The box is 1 high and centred 2.6 below the tip, so its top is 2.1 below. The hook starts
    // about 2.7 from the tip, so its arc meets the floor before it gets straight below, where
    // sinking would end anyway.
    floor->transform()->setPosition({tip().x, tip().y - 2.6f, 0.0f});
    floor->addComponent<Engine::BoxCollider>()->setSize({40.0f, 1.0f, 1.0f});
    enterReelingAt(tip() + Vector3(2.5f, -1.0f, 0.0f));
    EXPECT_TRUE(hook->canSink());
    int frames = 0;
    while (hook->canSink() && frames < 600) {
        frame(rig);
        ++frames;
    }
    EXPECT_FALSE(hook->canSink());
    const Vector3 stopped = hook->position();
    for (int i = 0; i < 10; ++i) frame(rig);
    EXPECT_NEAR(hook->position().y, stopped.y, 0.02f);
    // Reeled up off the floor, it sinks again.
    for (int i = 0; i < 30; ++i) {
        // A reel request lasts for one frame, so it is repeated before each update.
        hook->reeling(4.0f);
        frame(rig);
    }
    EXPECT_TRUE(hook->canSink());
}

TEST_F(PlayerHookTest, StrikeJerksUpFadingOverOneSecondAndAddsToAReelInTheSameFrame) {
    const Vector3 t = tip();
    // Straight below and one step further: no sinking, so only the strike and the reel move it.
    const float r = -95.0f * Engine::Mathf::Deg2Rad;
    // At -95 degrees and 3 units the hook is about 0.26 behind the tip and 2.99 below it.
    enterReelingAt({t.x + std::cos(r) * 3.0f, t.y + std::sin(r) * 3.0f, 0.0f});
    hook->hooking();
    hook->reeling(2.0f);
    // Read after both requests: they are stored and move the hook in the next frame.
    const Vector3 before = hook->position();
    frame(rig);
    const Vector3 toTip = (t - before).normalized();
    // The two speeds add as vectors: 5 / 60 = 0.083 straight up and 2 / 60 = 0.033 towards the
    // tip. The first frame uses the full strike speed, and the fade of 5 a second comes after it,
    // leaving about 4.92.
    const Vector3 expected = before + (Vector3::up() * 5.0f + toTip * 2.0f) * kDt;
    EXPECT_NEAR(hook->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(hook->position().y, expected.y, 1e-4f);
    EXPECT_NEAR(hook->hookSpeed(), 5.0f - 5.0f * kDt, 1e-4f);
    const float y = hook->position().y;
    // Seventy frames are about 1.17 s, enough for the fade to reach 0 and stay there. The reel was
    // asked for once and adds nothing in this stretch.
    for (int i = 0; i < 70; ++i) frame(rig);
    EXPECT_FLOAT_EQ(hook->hookSpeed(), 0.0f);
    EXPECT_NEAR(hook->position().y - y, 2.5f, 0.15f);  // about 5 * 1 s / 2
}

TEST_F(PlayerHookTest, AStrikeOutsideTheWaterMovesNothing) {
    for (int i = 0; i < 120; ++i) frame(rig);  // hanging at rest
    hook->setStateCase(State::CastingReady);
    hook->hooking();
    const Vector3 before = hook->rigidBodyPosition();
    for (int i = 0; i < 10; ++i) frame(rig);
    const Vector3 moved = hook->rigidBodyPosition() - before;
    EXPECT_LT(moved.x, 0.0f);                  // the swing back goes on
    EXPECT_FLOAT_EQ(hook->hookSpeed(), 5.0f);  // neither applied nor faded: kept for the water
    const float r = -95.0f * Engine::Mathf::Deg2Rad;
    // The stored strike has to survive both state changes, Casting and then Reeling; at -95
    // degrees there is no sinking to hide its lift.
    enterReelingAt({tip().x + std::cos(r) * 3.0f, tip().y + std::sin(r) * 3.0f, 0.0f});
    const float y = hook->position().y;
    frame(rig);
    // The first frame in the water uses the whole speed, 5 / 60 = 0.083, as though the strike had
    // just been made.
    EXPECT_NEAR(hook->position().y - y, 5.0f * kDt, 1e-4f);
}

TEST_F(PlayerHookTest, BaitTakesItsGradeColourAndTheHideEffectLastsFromTheLastCall) {
    GameSettings settings;
    settings.m_fishing.baitGradeColor.grade1 = {0.1f, 0.2f, 0.3f, 1.0f};
    settings.m_fishing.baitGradeColor.grade4 = {0.9f, 0.1f, 0.1f, 1.0f};
    // The colours are read from the settings, so the instance has to be in place before
    // setColorBySizeType is called.
    GameSettings::setInstance(settings);
    for (auto [size, expected] : {std::pair{eSizeType::Small, settings.m_fishing.baitGradeColor.grade1},
                                  std::pair{eSizeType::BigHuge, settings.m_fishing.baitGradeColor.grade4}}) {
        hook->setColorBySizeType(size);
        const Engine::Color c = hook->m_meshBait.get()->material()->getColor("_Color");
        EXPECT_FLOAT_EQ(c.r, expected.r);
        EXPECT_FLOAT_EQ(c.g, expected.g);
        // The trail is transparent at its start and takes the bait's colour at its end.
        EXPECT_FLOAT_EQ(hook->m_hookTrail.get()->startColor().a, 0.0f);
        EXPECT_FLOAT_EQ(hook->m_hookTrail.get()->endColor().r, expected.r);
    }

    hook->setActiveHideEffect(true, 5.0f);
    for (int i = 0; i < 180; ++i) Engine::Driver::step(kDt);  // 3 s
    // The second call comes at 3 s and restarts the 5 seconds, moving the end from 5 s to 8 s. The
    // hook is checked at 7 s, past the first end, and again about 8.2 s after the start.
    hook->setActiveHideEffect(true, 5.0f);
    for (int i = 0; i < 240; ++i) Engine::Driver::step(kDt);  // 4 s after the second call
    EXPECT_TRUE(hook->isHide());
    for (int i = 0; i < 70; ++i) Engine::Driver::step(kDt);
    EXPECT_FALSE(hook->isHide());
    hook->setActiveHideEffect(true, 5.0f);
    // Switching off acts at once and does not wait for the time still running.
    hook->setActiveHideEffect(false, 0.0f);
    EXPECT_FALSE(hook->isHide());
}

TEST_F(PlayerHookTest, SinkerKeepsTheCurrentModelAndZeroRemovesIt) {
    // The template has to be registered before setSinker looks for a model; a bare object is
    // enough, since the test looks at identity and parent.
    Engine::Templates::registerTemplate("OptionItem/OptionItem_0011", [] { return Engine::Object::create("Sinker"); });
    hook->setSinker(62011);
    Engine::Object* model = hook->sinker();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), hook->m_sinkerDummy.get()->object());
    hook->setSinker(62011);
    // Asking for the same id again must keep the very same object instead of building a new one.
    EXPECT_EQ(hook->sinker(), model);
    hook->setSinker(0);
    // The engine is stepped once before the removed model is looked for.
    Engine::Driver::step(kDt);
    EXPECT_EQ(hook->sinker(), nullptr);
    EXPECT_EQ(hook->sinkerResId(), 0);
    // The template registry is shared by the whole program, so the entry is taken out again for
    // the tests that follow.
    Engine::Templates::unregisterTemplate("OptionItem/OptionItem_0011");
}

// A fish as the hook sees it: a body with its head one unit ahead.
class TestFish : public Engine::Component, public HookedFish {
public:
    Engine::Transform* fishTransform() const override { return transform(); }
    // The head is set apart from the body's origin, so hanging by the wrong point would show as an
    // error of one unit.
    Vector3 headPosition() const override { return transform()->position() + Vector3(1.0f, 0.0f, 0.0f); }
};

TEST_F(PlayerHookTest, AHookedFishHangsByItsHeadFromTheHangingPoint) {
    auto* fish = Engine::Object::create("Fish")->addComponent<TestFish>();
    // The fish starts away from the hook, so hang has to move it. Afterwards its head is on the
    // hanging point and its origin one unit behind in x.
    fish->transform()->setPosition(hook->position() + Vector3(3.0f, -2.0f, 0.0f));
    hook->hang(fish);
    EXPECT_EQ(hook->hangedFish(), fish);
    EXPECT_EQ(fish->object()->parent(), hook->m_hangedDummy.get()->object());
    const Vector3 point = hook->m_hangedDummy.get()->position();
    EXPECT_NEAR(fish->headPosition().x, point.x, 1e-3f);
    EXPECT_NEAR(fish->headPosition().y, point.y, 1e-3f);
    hook->unhang();
    EXPECT_EQ(hook->hangedFish(), nullptr);
    EXPECT_EQ(fish->object()->parent(), hook->m_hangedDummy.get()->object());  // left where it is
}

}  // namespace
