#include <gtest/gtest.h>

#include "Corvex/Timer/UpdateLerpValue.h"
#include "Corvex/Timer/UpdateTimer.h"
#include "Engine/Core/Log.h"

namespace {

TEST(UpdateTimer, ReachesAndStaysReached) {
    Corvex::UpdateTimer t;
    t.initialize(1, false);
    EXPECT_FALSE(t.update(0.4f));
    EXPECT_TRUE(t.update(0.6f));
    EXPECT_TRUE(t.update(0.1f));
    EXPECT_NEAR(t.remainTime(), -0.1f, 1e-6f);
    t.clearElapsedTime();
    EXPECT_FALSE(t.update(0.5f));
    t.initialize(2, true);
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
    const Case cases[] = {
        {0, 10, 2, {{0.5f, false, 2.5f}, {1.5f, true, 10}, {1, true, 10}}},
        {4, 2, 1, {{0.25f, false, 3.5f}, {0.5f, false, 2.5f}, {0.25f, true, 2}}},
        {1, 5, 0, {{0, true, 5}}},
    };
    for (const auto& c : cases) {
        Corvex::UpdateLerpValue lerp;
        lerp.initialize(c.start, c.end, c.time);
        for (const auto& s : c.steps) {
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
    lerp.update(2, {});
    EXPECT_TRUE(cap.contains(Engine::LogType::Error, "Assertion failed: callback is null"));
    bool done = false;
    lerp.update(0, [&](bool d, float) { done = d; });
    EXPECT_TRUE(done);
}

}  // namespace
