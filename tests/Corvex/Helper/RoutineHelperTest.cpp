#include <gtest/gtest.h>

#include <memory>

#include "Corvex/Helper/RoutineHelper.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Time/ClockSource.h"
#include "tests/support/EngineFixture.h"

using Corvex::RoutineHelper;

namespace {

struct Host : Engine::Component {};

class RoutineHelperTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = Engine::Object::create("host")->addComponent<Host>();
        Engine::Driver::step(0.1f);  // so the frame time is 0.1 s from here on
    }

    struct Report {
        double value;
        bool done;
    };
    RoutineHelper::ValueCallback record() {
        return [this](double v, bool d) { reports.push_back({v, d}); };
    }
    void expectReports(const std::vector<Report>& expected) {
        ASSERT_EQ(reports.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(reports[i].value, expected[i].value, 1e-6) << i;
            EXPECT_EQ(reports[i].done, expected[i].done) << i;
        }
    }

    Host* host = nullptr;
    std::vector<Report> reports;
};

TEST_F(RoutineHelperTest, HandleRule) {
    Engine::RoutineHandle handle;
    int runs = 0;
    auto once = [&runs] { ++runs; };
    RoutineHelper::startRoutine(host, handle, RoutineHelper::coDelayAction(0, once));
    Engine::Driver::step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(handle.empty());
    EXPECT_FALSE(handle.running());

    RoutineHelper::startRoutine(host, handle, RoutineHelper::coDelayAction(0, once));  // handle still full
    Engine::Driver::step(0.1f);
    EXPECT_EQ(runs, 1);

    RoutineHelper::stopRoutine(host, handle);
    EXPECT_TRUE(handle.empty());
    RoutineHelper::startRoutine(host, handle, RoutineHelper::coDelayAction(0, once));
    Engine::Driver::step(0.1f);
    EXPECT_EQ(runs, 2);

    // Stopping a running routine drops its callback.
    RoutineHelper::stopRoutine(host, handle);
    RoutineHelper::startRoutine(host, handle, RoutineHelper::coDelayAction(1, once));
    RoutineHelper::stopRoutine(host, handle);
    Engine::Driver::run(20, 0.1f);
    EXPECT_EQ(runs, 2);
}

TEST_F(RoutineHelperTest, CounterLandsOnGoalThenReportsDone) {
    host->startRoutine(RoutineHelper::coValueUp(0, 1, 4, record()));
    Engine::Driver::run(4, 0.1f);
    expectReports({{0.4, false}, {0.8, false}, {1, false}, {1, true}});

    reports.clear();
    host->startRoutine(RoutineHelper::coValueDown(1, 0.5, 3, record()));
    Engine::Driver::run(3, 0.1f);
    expectReports({{0.7, false}, {0.5, false}, {0.5, true}});
}

TEST_F(RoutineHelperTest, CounterAlreadyThereReportsDoneAtOnce) {
    host->startRoutine(RoutineHelper::coValueUp(5, 5, 1, record()));
    host->startRoutine(RoutineHelper::coValueChange(host, 5, 5, 1, record()));
    host->startRoutine(RoutineHelper::coValueChange(host, 6, 5, 1, {}));  // no callback: still runs its course
    expectReports({{5, true}, {5, true}});
}

TEST_F(RoutineHelperTest, UnscaledCounterIgnoresTimeScale) {
    Engine::Time::setTimeScale(0);
    host->startRoutine(RoutineHelper::coValueUp(0, 1, 5, record(), false));
    std::vector<double> scaled;
    host->startRoutine(RoutineHelper::coValueUp(0, 2, 5, [&](double v, bool) { scaled.push_back(v); }, true));
    Engine::Driver::step(0.1f);
    Engine::Time::setTimeScale(1);
    // Both took the step of the frame before the change; then only the unscaled one moved.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[1].value - reports[0].value, 0.5, 1e-6);
    ASSERT_EQ(scaled.size(), 2u);
    EXPECT_EQ(scaled[1], scaled[0]);
}

TEST_F(RoutineHelperTest, PingPongValueGoesUpDownThenEnds) {
    int ends = 0;
    RoutineHelper::pingPongValue(host, 0, 1, 10, false, record(), [&] { ++ends; });
    Engine::Driver::run(6, 0.1f);
    expectReports({{1, false}, {1, true}, {0, false}, {0, true}});
    EXPECT_EQ(ends, 1);
}

TEST_F(RoutineHelperTest, EndlessPingPongsWithNothingToDoYieldEachFrame) {
    int alphas = 0, ends = 0;
    auto a = RoutineHelper::pingPongAlpha(host, 0, [&](float, bool) { ++alphas; });
    auto v = RoutineHelper::pingPongValue(host, 3, 3, 1, true, {}, [&] { ++ends; });
    Engine::Driver::run(3, 0.1f);
    EXPECT_EQ(alphas, 8);  // two fades a frame: at start and in each of three frames
    EXPECT_EQ(ends, 4);
    EXPECT_TRUE(a.running());
    host->stopRoutine(a);
    host->stopRoutine(v);
}

TEST_F(RoutineHelperTest, Fades) {
    std::vector<std::pair<float, bool>> in, out, zero;
    host->startRoutine(RoutineHelper::coFadeInAlpha(0.4f, [&](float a, bool d) { in.push_back({a, d}); }));
    host->startRoutine(RoutineHelper::coFadeOutAlpha(0.4f, [&](float a, bool d) { out.push_back({a, d}); }));
    host->startRoutine(RoutineHelper::coFadeInAlpha(0, [&](float a, bool d) { zero.push_back({a, d}); }));
    Engine::Driver::run(6, 0.1f);
    ASSERT_EQ(in.size(), 5u);
    EXPECT_NEAR(in[0].first, 0.75f, 1e-5);
    EXPECT_NEAR(in[3].first, 0.0f, 1e-5);
    EXPECT_EQ(in[4], std::make_pair(0.0f, true));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NEAR(out[1].first, 0.5f, 1e-5);
    EXPECT_EQ(out[4], std::make_pair(1.0f, true));
    EXPECT_EQ(zero, (std::vector<std::pair<float, bool>>{{0.0f, true}}));
}

TEST_F(RoutineHelperTest, LerpTruncatesAndEndsOnTarget) {
    std::vector<int> got;
    host->startRoutine(RoutineHelper::coLerp(0.3f, 0, 10, true, [&](int v) { got.push_back(v); }));
    Engine::Driver::run(5, 0.1f);
    EXPECT_EQ(got, (std::vector<int>{3, 6, 10}));

    std::vector<Engine::Vector3> vec;
    host->startRoutine(RoutineHelper::coLerpVector3(0, {}, {1, 1, 1}, true, [&](Engine::Vector3 v) { vec.push_back(v); }));
    host->startRoutine(RoutineHelper::coLerp(0, 0, 10, true, [&](int v) { got.push_back(v); }));
    host->startRoutine(RoutineHelper::coLerpVector3(0.2f, {0, 0, 0}, {2, 4, -2}, false,
                                                    [&](Engine::Vector3 v) { vec.push_back(v); }));
    Engine::Driver::run(3, 0.1f);
    EXPECT_EQ(got.size(), 3u);
    ASSERT_EQ(vec.size(), 2u);
    EXPECT_EQ(vec[0], Engine::Vector3(1, 2, -1));
    EXPECT_EQ(vec[1], Engine::Vector3(2, 4, -2));

    got.clear();
    host->startRoutine(RoutineHelper::coLerp(0.1f, 2147483647, 2147483647, true, [&](int v) { got.push_back(v); }));
    EXPECT_EQ(got, std::vector<int>{2147483647});
}

TEST_F(RoutineHelperTest, DelayActionInGameOrRealTime) {
    int game = 0, real = 0;
    Engine::Time::setTimeScale(0.5f);
    host->startRoutine(RoutineHelper::coDelayAction(1, [&] { ++game; }));
    host->startRoutine(RoutineHelper::coDelayAction(1, [&] { ++real; }, true));
    Engine::Driver::run(11, 0.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Engine::Driver::run(11, 0.1f);
    EXPECT_EQ(game, 1);
}

Engine::Routine coWaitThenMark(float seconds, int* mark) {
    co_await RoutineHelper::coWaitUnscaleDeltaTimeWait(seconds);
    ++*mark;
}

TEST_F(RoutineHelperTest, UnscaledWaitIgnoresTimeScale) {
    int done = 0;
    Engine::Time::setTimeScale(0);
    host->startRoutine(coWaitThenMark(0.25f, &done));
    Engine::Driver::run(2, 0.1f);
    EXPECT_EQ(done, 0);
    Engine::Driver::run(2, 0.1f);
    EXPECT_EQ(done, 1);
    Engine::Time::setTimeScale(1);
}

TEST_F(RoutineHelperTest, CoolTimeCountsDownOnTheDeviceClock) {
    auto clock = std::make_shared<Engine::ManualClockSource>(*Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0));
    Engine::Clocks::setSource(clock);
    std::vector<std::pair<bool, int>> got;
    auto cb = [&](bool d, int n) { got.push_back({d, n}); };

    host->startRoutine(RoutineHelper::coCoolTime(Corvex::SystemHelper::localNow().ticks() - 30'000'000, cb));
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{false, -3}}));
    Engine::Driver::run(9, 0.1f);
    EXPECT_EQ(got.size(), 1u);
    Engine::Driver::run(2, 0.1f);
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{false, -3}, {true, 0}}));

    got.clear();
    host->startRoutine(RoutineHelper::coCoolTime(Corvex::SystemHelper::localNow().addSeconds(2.5).ticks(), cb));
    for (int i = 0; i < 4; ++i) {
        clock->advance(Engine::TimeSpan::fromSeconds(1));
        Engine::Driver::run(10, 0.1f);
    }
    Engine::Clocks::setSource({});
    EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{false, 2}, {false, 1}, {false, 0}, {true, 0}}));
}

}  // namespace
