/*
 * Drives the tween manager directly with hand-made frame times, so no engine loop or scene is
 * needed. Most tests animate the fixture's float through a getter and a setter and then compare
 * the value, the callbacks and the number of live tweens. The manager is shared state and is reset
 * around each test. The later tests cover harder cases: targets that die inside a callback,
 * handles that outlive their tween, and frames that span many loops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/TweenPathValue.h"

using namespace Engine;

namespace {

// The tweens made here capture this fixture, so the reset in TearDown must drop them before the
// fixture goes away.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::reset(); }
    void TearDown() override { TweenManager::reset(); }

    // The address of the value serves as the target, so tweens from this helper can be found and
    // killed together.
    Tween floatTween(float end, float duration) {
        return TweenManager::to<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration,
                                       TweenTarget::ofAddress(&value));
    }
    // Frames of `dt` seconds, scaled and unscaled alike.
    static void frames(int n, float dt) {
        // Passes the same step as scaled and unscaled time. Tests that need them to differ call
        // update themselves.
        for (int i = 0; i < n; ++i) TweenManager::update(dt, dt);
    }

    float value = 0.0f;
};

}  // namespace

TEST_F(TweenTest, RunsToTheEndWithCallbacksInOrderOnce) {
    std::vector<std::string> calls;
    int updates = 0;
    floatTween(10.0f, 1.0f)
        .setEase(Ease::Linear)
        .onStart([&] { calls.push_back("start"); })
        .onUpdate([&] { ++updates; })
        .onStepComplete([&] { calls.push_back("step"); })
        .onComplete([&] { calls.push_back("complete"); })
        .onKill([&] { calls.push_back("kill"); });
    frames(5, 0.1f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    frames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    // Fifteen frames ran, but the end was reached on the tenth, and no update follows it.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndUnscaledRunsAtTimeScaleZero) {
    value = 1.0f;
    Tween t = floatTween(0.0f, 0.2f).setEase(Ease::Linear).setDelay(0.3f).setUnscaledTime();
    int started = 0;
    // Callbacks may be added through the handle after creation, as long as it happens before the
    // frame that would call them.
    t.onStart([&] { ++started; });
    TweenManager::update(0.0f, 0.2f);
    EXPECT_EQ(started, 0);
    EXPECT_FLOAT_EQ(value, 1.0f);
    TweenManager::update(0.0f, 0.2f);  // 0.1 s past the delay
    EXPECT_EQ(started, 1);
    // 0.4 s have passed with a delay of 0.3 s. The remaining 0.1 s is half of the duration, so the
    // time beyond the delay is used in the same frame and not lost.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // A scaled tween does not move while the scaled frame time is 0.
    float other = 0.0f;
    // Refers to a local variable and is still running when the test ends, so it must be dropped
    // without another update. The reset in TearDown does that.
    TweenManager::to<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.1f);
    TweenManager::update(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
}

// At 1.5 loops Restart is half way up again at 5, and Yoyo is half way back, also at 5.
// Incremental began its second loop at 10 and so stands at 15.
TEST_F(TweenTest, LoopStyles) {
    struct Case {
        LoopType type;
        int loops;
        float afterOneAndHalf;
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Incremental, 2, 15.0f, 20.0f},
    };
    for (const auto& c : cases) {
        // Clears the previous row's tween, since the rows share one value.
        TweenManager::reset();
        value = 0.0f;
        int steps = 0, completes = 0;
        floatTween(10.0f, 1.0f)
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completes; });
        frames(15, 0.1f);
        EXPECT_NEAR(value, c.afterOneAndHalf, 1e-3f) << static_cast<int>(c.type);
        frames(10, 0.1f);
        EXPECT_NEAR(value, c.atEnd, 1e-3f) << static_cast<int>(c.type);
        // The final loop counts as a step too, next to the single completion.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndIgnoreComplete) {
    int steps = 0;
    Tween t = floatTween(1.0f, 0.5f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).onStepComplete([&] { ++steps; });
    frames(100, 0.1f);
    // 10 s divided into loops of 0.5 s.
    EXPECT_EQ(steps, 20);
    // An endless tween has no end to jump to, so the call leaves it running.
    t.complete();
    EXPECT_TRUE(t.isActive());
    // A frame longer than several loops runs through all of them.
    TweenManager::update(2.0f, 2.0f);
    EXPECT_EQ(steps, 24);
}

TEST_F(TweenTest, KillByTargetLeavesTheValueAndCallsNoCompletion) {
    bool completed = false, killed = false;
    floatTween(10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { completed = true; }).onKill([&] { killed = true; });
    frames(3, 0.1f);
    float before = value;
    // The query takes the bare key, while the kill below takes the whole target.
    EXPECT_TRUE(TweenManager::isTweening(TweenTarget::ofAddress(&value).key));
    EXPECT_EQ(TweenManager::kill(TweenTarget::ofAddress(&value)), 1);
    frames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_FALSE(completed);
    // An explicit kill does report itself through onKill, unlike the silent end of a tween whose
    // target has died.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(TweenManager::isTweening(TweenTarget::ofAddress(&value).key));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillWithCompleteToo) {
    int completes = 0;
    Tween a = floatTween(10.0f, 1.0f).setLoops(3, LoopType::Yoyo).onComplete([&] { ++completes; });
    TweenManager::update(0.1f, 0.1f);
    a.complete();
    EXPECT_FLOAT_EQ(value, 10.0f);  // the third yoyo loop runs forward
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(a.isActive());
    // The handle is stale by now, so a second call must not repeat the callback.
    a.complete();
    EXPECT_EQ(completes, 1);

    float other = 2.0f;
    Tween b = TweenManager::to<float>([&] { return other; }, [&](const float& v) { other = v; }, 4.0f, 1.0f)
                  .setDelay(5.0f)
                  .onComplete([&] { ++completes; });
    // Still inside its 5 s delay and never started, yet completing on kill writes the end value
    // and calls back.
    b.kill(true);
    EXPECT_FLOAT_EQ(other, 4.0f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PausePlayRestartAndTimeScale) {
    Tween t = floatTween(10.0f, 1.0f).setEase(Ease::Linear).setAutoKill(false);
    frames(2, 0.1f);
    t.pause();
    frames(5, 0.1f);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    t.play();
    t.setTimeScale(4.0f);
    // One frame of 0.1 s counts as 0.4 s at four times the speed, taking the value from 2 to 6.
    frames(1, 0.1f);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    frames(5, 0.1f);
    EXPECT_TRUE(t.isComplete());
    EXPECT_TRUE(t.isActive());  // auto-kill off keeps it
    EXPECT_FLOAT_EQ(value, 10.0f);
    t.restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_FLOAT_EQ(value, 0.0f);
    t.setTimeScale(1.0f);
    frames(5, 0.1f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, DeadTargetStopsWithoutCallingBack) {
    bool alive = true;
    int calls = 0;
    // The key is an arbitrary number here, and the function tells the manager whether the target
    // still exists.
    TweenTarget target{42, [&] { return alive; }};
    // The setter counts as well, so a single write after the target's death would show.
    TweenManager::to<float>([&] { return value; }, [&](const float& v) { value = v; ++calls; }, 1.0f, 1.0f, target)
        .onComplete([&] { ++calls; })
        .onKill([&] { ++calls; });
    frames(2, 0.1f);
    int seen = calls;
    alive = false;
    frames(20, 0.1f);
    EXPECT_EQ(calls, seen);
    EXPECT_EQ(TweenManager::activeCount(), 0);
    // Killing the dead target's tweens calls nothing either.
    EXPECT_EQ(TweenManager::kill(42), 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    LogCapture cap;
    floatTween(1.0f, 0.2f).onUpdate([] { throw std::runtime_error("boom"); });
    float other = 0.0f;
    TweenManager::to<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.2f);
    // The throwing tween ends in its first frame, and the other one must still get its share of
    // that frame and the following ones.
    frames(5, 0.1f);
    EXPECT_TRUE(cap.contains(LogType::Exception, "boom"));
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Tween second;
    floatTween(1.0f, 0.1f).onComplete([&] {
        second = floatTween(0.0f, 0.1f).setEase(Ease::Linear);
        // Runs while the manager is in the middle of an update and while the completing tween has
        // the same target, so neither may upset the list being walked.
        TweenManager::kill(TweenTarget::ofAddress(&value));  // the new one too: same target
        second = floatTween(5.0f, 0.2f).setEase(Ease::Linear);
    });
    frames(1, 0.1f);
    // The new tween does not move in the frame that created it. In the next one it goes from 1
    // towards 5 and is half way, at 3.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(second.isActive());
    frames(1, 0.1f);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeAndFromTo) {
    value = 3.0f;
    // Relative means that the end is an offset: 3 + 2 = 5.
    floatTween(2.0f, 0.5f).setRelative();
    frames(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    float other = 100.0f;
    TweenManager::fromTo<float>([&](const float& v) { other = v; }, 1.0f, 2.0f, 1.0f).setEase(Ease::Linear);
    // A frame of zero length is enough to write the start value. This form has no getter, so the
    // old 100 plays no part.
    frames(1, 0.0f);
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, CurveEaseAndCustomEase) {
    floatTween(10.0f, 1.0f).setEase(AnimationCurve{});  // no keys: stays at the start
    frames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The tween is over by now and still the value is 0, since the end value is reached only as
    // far as the curve goes.
    frames(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 0.0f;
    // The curve rises from 0 to 2 and is not held to 1: half way it gives 1, which is already the
    // full 10.
    floatTween(10.0f, 1.0f).setEase(AnimationCurve::linear(0, 0, 1, 2));
    frames(5, 0.1f);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST_F(TweenTest, PathWalksByLengthAndGoesToFraction) {
    Vector3 pos{0, 0, 0};
    std::vector<int> waypoints;
    bool completed = false;
    auto v = std::make_unique<TweenPathValue>([&] { return pos; }, [&](const Vector3& p) { pos = p; },
                                              std::vector<Vector3>{{3, 0, 0}, {3, 1, 0}}, PathType::Linear);
    // Has to be set before the next statement, which moves the path object into the manager.
    v->setWaypointCallback([&](int w) { waypoints.push_back(w); });
    Tween t = TweenManager::create(std::move(v), 4.0f).setEase(Ease::Linear).onComplete([&] { completed = true; });
    frames(1, 1.0f);  // a quarter of a path 4 long
    EXPECT_NEAR(pos.x, 1.0f, 1e-4f);
    // 0.875 of a length of 4 is 3.5, which is 3 along the first leg and 0.5 up the second. The
    // jump also leaves the tween paused, so play is needed to go on.
    t.gotoFraction(0.875f);
    EXPECT_NEAR(pos.x, 3.0f, 1e-4f);
    EXPECT_NEAR(pos.y, 0.5f, 1e-4f);
    EXPECT_FALSE(t.isPlaying());
    t.play();
    frames(1, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(pos.y, 1.0f, 1e-4f);
    // Index 0 is the starting position, ahead of the two points given, and each is reported once
    // even though the jump passed one of them.
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, CurvedPathPassesThroughItsPoints) {
    TweenPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom);
    // The two straight chords are each the square root of 2 long, so a curve through the same
    // points has to be longer than their sum.
    EXPECT_GT(path.length(), 2.0f * 1.41f);
    EXPECT_NEAR(path.pointAt(0.5f).y, 1.0f, 0.02f);
    EXPECT_NEAR(path.pointAt(1.0f).x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, StaleHandlesDoNothing) {
    Tween t = floatTween(1.0f, 0.1f);
    frames(2, 0.1f);
    EXPECT_FALSE(t.isActive());
    // The old handle must be told apart from this tween even if both use the same storage.
    // Otherwise the kill and the delay below would hit the wrong one.
    Tween reuse = floatTween(5.0f, 1.0f);  // may take the same slot
    t.kill();
    t.setDelay(3.0f);
    EXPECT_TRUE(reuse.isActive());
    EXPECT_FLOAT_EQ(reuse.delay(), 0.0f);
    // A handle that was never attached to a tween accepts calls and does nothing.
    Tween none;
    none.play();
    EXPECT_FALSE(none.isActive());
}

TEST_F(TweenTest, TargetDestroyedByItsOwnCallbackGetsNoMoreCallsInALongFrame) {
    struct Case {
        const char* name;
        LoopType type;
        bool onStep;  // destroyed from onStepComplete, else from onUpdate at the first loop end
    };
    const Case cases[] = {{"restart, step", LoopType::Restart, true},
                          {"yoyo, step", LoopType::Yoyo, true},
                          {"incremental, update", LoopType::Incremental, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager::reset();
        bool alive = true;
        int afterDeath = 0, completes = 0, kills = 0;
        TweenTarget target{7, [&] { return alive; }};
        Tween t = TweenManager::to<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.1f, target);
        t.setLoops(-1, c.type);
        // Marks the target dead, and counts any call that arrives when it already is.
        auto die = [&] {
            if (!alive) ++afterDeath;
            alive = false;
        };
        if (c.onStep) {
            t.onStepComplete(die);
            // Catches an update for the same long frame that comes after the step callback has
            // ended the target.
            t.onUpdate([&] { afterDeath += alive ? 0 : 1; });
        } else {
            t.onUpdate([&] {
                // The small margin allows for rounding, so the target dies at the end of the first
                // loop and not a loop later.
                if (value >= 1.0f - 1e-4f) die();
                else if (!alive) ++afterDeath;
            });
        }
        t.onComplete([&] { ++completes; }).onKill([&] { ++kills; });
        // About nine loops are still due when the target dies, so its life has to be checked
        // between loops and not just once per frame.
        frames(1, 1.05f);  // ten loops in one frame
        frames(3, 0.1f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(afterDeath, 0);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(kills, 0) << "a dead target is not called back, kill included";
        EXPECT_EQ(TweenManager::activeCount(), 0);
    }
}

TEST_F(TweenTest, VeryShortLoopsInALongFrameEndAndKeepTheirCount) {
    struct Case {
        const char* name;
        float duration;
        int loops;
        LoopType type;
        bool completes;
    };
    // The shortest duration is far below the spacing of floats near 0.5, so adding it to a running
    // time would change nothing. A loop that counts up that way would never leave the update.
    const Case cases[] = {
        {"endless, shorter than a float step", 1e-9f, -1, LoopType::Restart, false},
        {"endless yoyo", 1e-6f, -1, LoopType::Yoyo, false},
        {"counted, more than a frame can call back", 1e-7f, 5000, LoopType::Restart, true},
        {"counted incremental", 1e-6f, 3000, LoopType::Incremental, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager::reset();
        value = 0.0f;
        int steps = 0, completes = 0;
        floatTween(1.0f, c.duration)
            .setLoops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { ++completes; });
        frames(2, 0.5f);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        // The number of step calls in one frame may be limited, so only a range is checked: at
        // least one, and for counted tweens no more than their loops.
        EXPECT_GE(steps, 1);
        if (c.completes) {
            EXPECT_LE(steps, c.loops);
            // Incremental adds 1 per loop, so 3000 loops end at 3000. The tolerance grows with the
            // end value for the same reason.
            const float end = c.type == LoopType::Incremental ? static_cast<float>(c.loops) : 1.0f;
            EXPECT_NEAR(value, end, 1e-3f * end) << "a counted tween still ends on its last loop's end";
        }
    }
}
