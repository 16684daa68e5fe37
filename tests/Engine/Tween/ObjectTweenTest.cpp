/*
 * Runs the tween helpers against real components and checks what the components hold after a
 * number of simulated frames. Driver::run supplies the frames, and the tween manager, which the
 * tests share, updates the targets. The fixture therefore clears the manager around each test.
 * Several tests look at ownership: a tween belongs to the exact component or material it was
 * given, and it ends quietly once that target is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {
// Starts and ends with an empty tween manager, so tweens and counts from one test can't reach the
// next.
class ObjectTweenTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TweenManager::reset();
    }
    void TearDown() override {
        // Drops the tweens before the engine goes down, while the objects they write to still
        // exist.
        TweenManager::reset();
        EngineFixture::TearDown();
    }
};
// At this step 30 frames are half a second, and the frame counts below are chosen from that.
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

TEST_F(ObjectTweenTest, UnscaledFadeEndsAtTimeScaleZeroAndCallsBackOnce) {
    Object* o = Object::create("Panel");
    auto* group = o->addComponent<CanvasGroup>();
    group->setAlpha(1.0f);
    Time::setTimeScale(0.0f);
    int completes = 0;
    // Unscaled time is what lets this fade move, because the scaled frame time is 0 for the whole
    // test.
    Tweens::fade(group, 0.0f, 0.2f).setUnscaledTime().setEase(Ease::Linear).onComplete([&] { ++completes; });
    // A scaled fade beside it stands still.
    Object* other = Object::create("Other");
    auto* frozen = other->addComponent<CanvasGroup>();
    Tweens::fade(frozen, 0.0f, 0.2f);
    // Six frames are 0.1 s, half of the fade, so alpha lies strictly between its ends. The 30
    // after that run well past the end and would expose a second completion call.
    Driver::run(6, kFrame);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Driver::run(30, kFrame);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(frozen->alpha(), 1.0f);
    // A finished tween no longer counts for its target, while a tween that stands still does.
    EXPECT_FALSE(Tweens::isTweening(group));
    EXPECT_TRUE(Tweens::isTweening(frozen));
}

TEST_F(ObjectTweenTest, YoyoTwiceReturnsToTheStart) {
    Object* o = Object::create("Bobber");
    o->transform()->setLocalPosition({1, 2, 3});
    bool done = false;
    Tweens::localMoveY(o->transform(), 5.0f, 0.5f).setLoops(2, LoopType::Yoyo).setEase(Ease::InOutQuad).onComplete([&] { done = true; });
    Driver::run(30, kFrame);
    // The first loop ends here at 0.5 s. InOutQuad is almost flat near its ends, so small rounding
    // in the summed frame times hardly shows.
    EXPECT_NEAR(o->transform()->localPosition().y, 5.0f, 1e-3f);
    Driver::run(40, kFrame);
    EXPECT_TRUE(done);
    // Compared exactly: the way back must end on the start value itself, and x and z must not have
    // been written with anything else.
    EXPECT_EQ(o->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(ObjectTweenTest, KillingATargetLeavesItWhereItWasWithoutCompletion) {
    Object* o = Object::create("Box");
    auto* rt = RectTransform::ensure(o);
    bool completed = false;
    Tweens::anchorPos(rt, {100, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { completed = true; });
    Tweens::scale(o->transform(), 2.0f, 1.0f);
    Driver::run(30, kFrame);
    // After 0.5 s of a 1 s linear move the position is about 50. It is saved so that the later
    // check can demand that nothing moved at all, neither on to 100 nor back to 0.
    Vector2 mid = rt->anchoredPosition();
    EXPECT_NEAR(mid.x, 50.0f, 1.0f);
    // The return value is the number of tweens ended.
    EXPECT_EQ(Tweens::kill(rt), 1);
    Driver::run(60, kFrame);
    EXPECT_EQ(rt->anchoredPosition(), mid);
    EXPECT_FALSE(completed);
    // The transform's own tween was not the rect's and runs on.
    EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ObjectTweenTest, ADestroyedTargetStopsItsTweensSilently) {
    Object* o = Object::create("Effect");
    auto* image = o->addComponent<Image>();
    int calls = 0;
    // The three callbacks share one counter, so a single comparison shows whether any of them ran
    // after the target died.
    Tweens::fillAmount(image, 0.0f, 1.0f).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; }).onKill([&] { ++calls; });
    Driver::run(3, kFrame);
    int before = calls;
    Object::destroy(o);
    // 1.5 s is longer than the tween, so a completion would have come by now if the tween were
    // still running.
    Driver::run(90, kFrame);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(TweenManager::activeCount(), 0);
    // Tweening a missing component logs and hands back a tween that ends at once.
    Tween t = Tweens::fade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f).onComplete([&] { ++calls; });
    Driver::run(2, kFrame);
    EXPECT_FALSE(t.isActive());
    // The completion callback given to the tween without a target has not run either.
    EXPECT_EQ(calls, before);
}

// From 350 to 10 degrees the short way is +20, passing 0 half way. FastBeyond360 keeps the full
// distance instead, so 720 means two whole turns.
TEST_F(ObjectTweenTest, RotationTakesTheShortWayOrGoesBeyond360) {
    Object* a = Object::create("Fast");
    Object* b = Object::create("Beyond");
    a->transform()->setLocalEulerAngles({0, 0, 350});
    Tweens::localRotate(a->transform(), {0, 0, 10}, 1.0f).setEase(Ease::Linear);
    Tweens::localRotate(b->transform(), {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).setEase(Ease::Linear);
    Driver::run(30, kFrame);
    // Half way: the short way passes through 0; the long way has turned a full circle to 360.
    EXPECT_NEAR(Mathf::deltaAngle(a->transform()->localEulerAngles().z, 0.0f), 0.0f, 0.5f);
    EXPECT_NEAR(Mathf::deltaAngle(b->transform()->localEulerAngles().z, 0.0f), 0.0f, 0.5f);
    Driver::run(15, kFrame);
    // At 0.75 s the long turn has covered 540 degrees, which reads as 180. A tween that took the
    // short way to 720 would not have turned at all.
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 180.0f, 0.5f);
    Driver::run(20, kFrame);
    EXPECT_NEAR(Mathf::deltaAngle(a->transform()->localEulerAngles().z, 10.0f), 0.0f, 1e-2f);
}

TEST_F(ObjectTweenTest, PerTweenTimeScaleAndDelayedCalls) {
    Object* cam = Object::create("Camera");
    int fired = 0;
    // 70 units in 7 s are 10 units per second, starting after the 0.5 s delay.
    Tween sweep = Tweens::moveY(cam->transform(), 70.0f, 7.0f).setEase(Ease::Linear).setDelay(0.5f);
    Tweens::delayedCall(1.0f, [&] { ++fired; }, cam->transform());
    Driver::run(61, kFrame);  // just past 1 s: half a second of sweep
    EXPECT_NEAR(cam->transform()->position().y, 5.0f, 0.3f);
    EXPECT_EQ(fired, 1);
    // The new rate applies from here on and does not rescale the time already spent: one more
    // second at 10 * 4 units adds 40 to the 5 covered so far.
    sweep.setTimeScale(4.0f);
    Driver::run(60, kFrame);
    EXPECT_NEAR(cam->transform()->position().y, 45.0f, 0.5f);
}

TEST_F(ObjectTweenTest, CameraSizeVolumeAndMaterialColourByName) {
    Object* o = Object::create("Rig");
    auto* cam = o->addComponent<Camera>();
    auto* audio = o->addComponent<AudioSource>();
    cam->setOrthographicSize(5.0f);
    audio->setVolume(1.0f);
    auto bait = Material::create("Standard", "Bait");
    bait->setColor("_Color", Color(1, 0, 0, 1));
    Tweens::orthoSize(cam, 8.0f, 0.3f).setEase(Ease::OutQuart);
    Tweens::volume(audio, 0.0f, 0.5f).setEase(Ease::Linear);
    // An endless yoyo to transparent, stopped by killing the material's tweens.
    Tweens::materialFade(bait, "_Color", 0.0f, 0.3f).setLoops(-1, LoopType::Yoyo).setEase(Ease::Linear);
    Driver::run(9, kFrame);  // 0.15 s
    // 0.15 s is half of the 0.3 s fade, so alpha is 0.5. The volume tween lasts 0.5 s and is 30%
    // done, giving 0.7.
    EXPECT_NEAR(bait->getColor("_Color").a, 0.5f, 0.02f);
    EXPECT_NEAR(audio->volume(), 0.7f, 0.02f);
    EXPECT_NEAR(cam->orthographicSize(), 5.0f + 3.0f * Easing::evaluate(Ease::OutQuart, 0.5f), 0.05f);
    Driver::run(30, kFrame);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(audio->volume(), 0.0f);
    // Only the endless fade can still be found through the material. The kill leaves alpha at its
    // current value, and the red channel was never touched by the fade.
    EXPECT_EQ(Tweens::kill(bait), 1);
    Color left = bait->getColor("_Color");
    Driver::run(10, kFrame);
    EXPECT_EQ(bait->getColor("_Color"), left);
    EXPECT_EQ(left.r, 1.0f);
    // A material nobody holds any more ends its tweens.
    Tweens::materialColor(bait, "_Color", Color::blue(), 1.0f);
    // Gives up the last handle held here. The tween must not keep the material alive by itself, or
    // it would go on running and the count would not reach 0.
    bait.reset();
    Driver::run(2, kFrame);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

// A pure function of its arguments, so no engine fixture is needed. The velocity is passed by
// reference and must be carried from one step to the next.
TEST(SmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, maxSpeed, dt;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
        {5, -3, 0.1f, Mathf::Infinity, 1.0f / 30.0f},
        {0, 1000, 0.3f, 50.0f, 0.02f},  // speed-limited
        {0, 1, 0.3f, Mathf::Infinity, 0.5f},  // long frames
    };
    for (const Case& c : cases) {
        float v = c.from, vel = 0.0f;
        // Multiplying by the direction lets the same two checks serve rising and falling cases.
        // From 5 to -3 it is -1, so going below -3 comes out positive and counts as overshoot.
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        // Enough for the limited case: 50 units per second at 0.02 s allow about 1 unit a step, so
        // 1000 units need roughly 1000 steps.
        for (int i = 0; i < 5000; ++i) {
            float next = Mathf::smoothDamp(v, c.to, vel, c.smoothTime, c.maxSpeed, c.dt);
            EXPECT_LE((next - c.to) * dir, 1e-4f) << "overshoot at step " << i;
            EXPECT_GE((next - v) * dir, -1e-5f) << "moved backwards at step " << i;
            // With an infinite limit the bounds would be infinite too and prove nothing.
            if (std::isfinite(c.maxSpeed)) {
                // The speed limit holds: steps never go faster than it, and the velocity reported matches.
                EXPECT_LE(std::fabs(next - v), c.maxSpeed * c.dt * 1.02f) << "too fast at step " << i;
                EXPECT_LE(std::fabs(vel), c.maxSpeed * 1.02f) << "velocity above the limit at step " << i;
            }
            v = next;
        }
        EXPECT_NEAR(v, c.to, 1e-3f);
    }
}
