/*
 * Feeds hand-picked deltas to the timer and blend helpers and checks what each update reports,
 * then checks how the time manager holds and restores its scale. The helpers get their delta as an
 * argument, so those tests need no frames. The clock tests work on Engine::Time and one shared
 * clock instance, so they reset Engine::Time at both ends to leave nothing behind for the next
 * test.
 */
#include <gtest/gtest.h>

#include "Corvex/Timer/UpdateLerpValue.h"
#include "Corvex/Timer/UpdateTimer.h"
#include "Engine/Core/Log.h"

namespace {

TEST(UpdateTimer, ReachesAndStaysReached) {
    Corvex::UpdateTimer t;
    t.initialize(1, false);
    EXPECT_FALSE(t.update(0.4f));
    // 0.4 + 0.6 reaches the limit of 1. The timer does not restart itself: 0.1 more still reports
    // true, and the remaining time goes below zero, 1 - 1.1 = -0.1.
    EXPECT_TRUE(t.update(0.6f));
    EXPECT_TRUE(t.update(0.1f));
    EXPECT_NEAR(t.remainTime(), -0.1f, 1e-6f);
    t.clearElapsedTime();
    // Clearing drops the elapsed time but keeps the limit of 1, so 0.5 is short of it again.
    EXPECT_FALSE(t.update(0.5f));
    t.initialize(2, true);
    // With true as the second argument the first update reports true even for a delta of 0,
    // although the limit is 2.
    EXPECT_TRUE(t.update(0));
}

TEST(UpdateLerpValue, BlendsThenReportsEnd) {
    struct Step {
        float dt;
        bool done;
        float value;
    };
    struct Case {
        float start, end, time;
        std::vector<Step> steps;
    };
    // In the first case 0.5 of 2 seconds is a quarter, so 0 to 10 gives 2.5, and the extra second
    // at the end leaves the value at 10. The last case has no duration and ends at once on its end
    // value.
    const Case cases[] = {
        {0, 10, 2, {{0.5f, false, 2.5f}, {1.5f, true, 10}, {1, true, 10}}},
        {4, 2, 1, {{0.25f, false, 3.5f}, {0.5f, false, 2.5f}, {0.25f, true, 2}}},
        {1, 5, 0, {{0, true, 5}}},
    };
    for (const auto& c : cases) {
        Corvex::UpdateLerpValue lerp;
        lerp.initialize(c.start, c.end, c.time);
        for (const auto& s : c.steps) {
            // Both start at values the step does not expect, so an update that skips its callback
            // fails the checks.
            bool done = !s.done;
            float value = -1;
            lerp.update(s.dt, [&](bool d, float v) {
                done = d;
                value = v;
            });
            EXPECT_EQ(done, s.done);
            EXPECT_FLOAT_EQ(value, s.value);
        }
    }
}

TEST(UpdateLerpValue, MissingCallbackAssertsAndStillAdvances) {
    Engine::LogCapture cap;
    Corvex::UpdateLerpValue lerp;
    lerp.initialize(0, 1, 1);
    // The update of 2 passes the duration of 1 although there is nobody to tell, so the next
    // update reports the end with a delta of 0.
    lerp.update(2, {});
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Assertion failed: callback is null"));
    bool done = false;
    lerp.update(0, [&](bool d, float) { done = d; });
    EXPECT_TRUE(done);
}

}  // namespace

#include "Corvex/Timer/TimeManager.h"
#include "Corvex/Timer/UpdateLerpVector3.h"
#include "Engine/Core/Time.h"

namespace {

TEST(UpdateLerpVector3, BlendsPerComponent) {
    Corvex::UpdateLerpVector3 lerp;
    lerp.initialize({0, 10, -4}, {4, 0, 4}, 2);
    Engine::Vector3 got;
    bool done = true;
    lerp.update(0.5f, [&](bool d, Engine::Vector3 v) {
        done = d;
        got = v;
    });
    // A quarter of the time has passed: x is 0 + 1, y is 10 - 2.5 and z is -4 + 2.
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(got.x, 1);
    EXPECT_FLOAT_EQ(got.y, 7.5f);
    EXPECT_FLOAT_EQ(got.z, -2);
    lerp.update(1.5f, [&](bool d, Engine::Vector3 v) {
        done = d;
        got = v;
    });
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(got.x, 4);
}

struct Clock : Corvex::TimeManager<Clock> {};

TEST(TimeManager, PauseHoldsScaleUntilResume) {
    Engine::Time::reset();
    auto& clock = Clock::instance();
    clock.reset();
    clock.setTimeScale(1.5f);
    clock.pause();
    EXPECT_TRUE(clock.isPause());
    // Neither a new scale nor a second pause may replace the held 1.5, or resume would bring back
    // 2 or 0.
    clock.setTimeScale(2);
    clock.pause();
    EXPECT_EQ(clock.timeScale(), 0);
    clock.unkeepTimeScale();  // not while paused
    EXPECT_EQ(clock.timeScale(), 0);
    clock.resume();
    EXPECT_FALSE(clock.isPause());
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.5f);

    clock.keepTimeScale();
    clock.setTimeScale(3);
    clock.unkeepTimeScale();
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.5f);

    clock.reset();
    EXPECT_EQ(clock.timeScale(), 1);
    clock.unkeepTimeScale();  // nothing kept since reset
    EXPECT_EQ(clock.timeScale(), 0);
    Engine::Time::reset();
}

TEST(TimeManager, ClampedUnscaledDelta) {
    Engine::Time::reset();
    Engine::Time::advance(0.5f, 0.5);
    // A delta of 0.5 is cut to 0.2, while 0.05 is under the limit and passes unchanged.
    EXPECT_FLOAT_EQ(Clock::instance().clampedUnscaledDeltaTime(), 0.2f);
    Engine::Time::advance(0.05f, 0.55);
    EXPECT_FLOAT_EQ(Clock::instance().clampedUnscaledDeltaTime(), 0.05f);
    Engine::Time::reset();
}

}  // namespace
