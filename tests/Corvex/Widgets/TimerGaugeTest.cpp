/*
 * Tests the countdown label and the fill gauge, the two widgets that change over time. The timer
 * reads a manual clock that only moves when a test advances it, so its texts can be predicted
 * exactly. The gauge runs on frame time, given as the length of each driver step. Both have a path
 * that finishes inside the starting call, and tests cover it beside the gradual one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Corvex/UI/Widget/UIGauge.h"
#include "Corvex/UI/Widget/UITimer.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/DeviceClock.h"
#include "tests/support/EngineFixture.h"

using namespace Corvex;

namespace {

class TimerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed start with an offset of nine hours from UTC, so the results do not depend on the
        // machine's time or zone.
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(0, 9, 0, 0));
        Engine::Clocks::setSource(m_clock);
        Engine::Object* o = Engine::Object::create("Timer");
        m_timer = o->addComponent<UITimer>();
        m_timer->m_time = Engine::Object::create("Label", o)->addComponent<Engine::Text>();
        m_timer->m_emptyTime = "done";
    }
    void TearDown() override {
        // Drops the manual clock so that it does not outlive this fixture.
        Engine::Clocks::setSource(nullptr);
        EngineFixture::TearDown();
    }

    // An end date as text, counted from the manual clock's present; a negative value lies in the
    // past.
    std::string in(double seconds) {
        return Engine::DateTimeText::toInvariant(Engine::DeviceClock::now().addMilliseconds(seconds * 1000.0));
    }
    void advance(double seconds) {
        // The clock moves first, so that the frame which follows already sees the new time.
        m_clock->advance(Engine::TimeSpan::fromMilliseconds(seconds * 1000.0));
        Engine::Driver::step();
    }
    std::string shown() const { return m_timer->m_time->text(); }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
    UITimer* m_timer = nullptr;
};

}  // namespace

TEST_F(TimerTest, TimeTextsPadMinutesAndSeconds) {
    struct Case {
        int t;
        const char* text;
    };
    // Minutes run past 59 instead of turning into hours: 4000 = 66 * 60 + 40. Zero shows the empty
    // text, not 00:00.
    for (const Case& c : {Case{59, "00:59"}, Case{60, "01:00"}, Case{4000, "66:40"}, Case{0, "done"}}) {
        m_timer->setTimeText(c.t);
        EXPECT_EQ(shown(), c.text) << c.t;
    }
}

TEST_F(TimerTest, EmptyDateCallsBackAtOnceWithoutARoutine) {
    int calls = 0;
    // The callback runs inside initialize, so no frame is needed before the checks.
    m_timer->initialize("", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), "done");
    EXPECT_FALSE(m_timer->isCounting());
}

TEST_F(TimerTest, CountsDownEveryFrameAndEndsOnTheEmptyText) {
    int calls = 0;
    m_timer->initialize(in(61), [&] { ++calls; });
    EXPECT_EQ(shown(), "01:01");
    advance(1.5);
    // 61 - 1.5 leaves 59.5 s, cut to 59.
    EXPECT_EQ(shown(), "00:59");
    advance(59.0);
    EXPECT_EQ(shown(), "done") << "0.5 s left truncates to 0, never 00:00";
    // The text already says done, but half a second is left, so the callback waits. The next 0.6 s
    // pass the end.
    EXPECT_EQ(calls, 0);
    advance(0.6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m_timer->isCounting());
    // One more second proves that the callback fires only once.
    advance(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, ANewCountDownReplacesTheOldOneAndItsCallback) {
    int first = 0, second = 0;
    m_timer->initialize(in(5), [&] { ++first; });
    m_timer->initialize(in(10), [&] { ++second; });
    // Six seconds in, the first countdown would have ended at 5, while the second has 10 - 6 = 4
    // left.
    advance(6);
    EXPECT_EQ(shown(), "00:04");
    advance(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, PastDateEndsInTheFirstStep) {
    int calls = 0;
    // The first check happens within initialize, so a date 30 s ago ends with no frame run.
    m_timer->initialize(in(-30), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), "done");
}

namespace {

class GaugeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Object* o = Engine::Object::create("Gauge");
        m_image = o->addComponent<Engine::Image>();
        m_gauge = o->addComponent<UIGauge>();
    }
    Engine::Image* m_image = nullptr;
    UIGauge* m_gauge = nullptr;
};

}  // namespace

TEST_F(GaugeTest, FallsAtItsSpeedAndStopsOnTheTarget) {
    m_gauge->setFillAmount(1.0f, false, 0);
    // The way is 1.0 - 0.2 = 0.8, and at 0.5 per second that takes 1.6 s, or 16 frames of 0.1 s.
    m_gauge->setFillAmount(0.2f, true, 0.5f);
    float lowest = 1.0f;
    int frames = 0;
    while (m_gauge->isAnimating() && frames < 100) {
        Engine::Driver::step(0.1f);
        // Watches for a frame that drops below the target before the value settles.
        lowest = std::min(lowest, m_gauge->getFillAmount());
        ++frames;
    }
    EXPECT_NEAR(frames, 16, 1) << "1.6 s of 0.1 s frames";
    EXPECT_FLOAT_EQ(m_gauge->getFillAmount(), 0.2f);
    EXPECT_GE(lowest, 0.2f);
}

TEST_F(GaugeTest, AnImmediateSetStopsTheRunAndPausedTimeFreezesIt) {
    m_gauge->setFillAmount(0.0f, false, 0);
    m_gauge->setFillAmount(1.0f, true, 1.0f);
    Engine::Driver::run(3, 0.1f);
    const float mid = m_gauge->getFillAmount();
    EXPECT_GT(mid, 0.1f);
    // The gauge follows scaled time, so at scale 0 five more frames leave it where it was.
    Engine::Time::setTimeScale(0);
    Engine::Driver::run(5, 0.1f);
    EXPECT_FLOAT_EQ(m_gauge->getFillAmount(), mid);
    // The scale is global; left at 0 it would freeze the runs below and later tests.
    Engine::Time::setTimeScale(1);

    m_gauge->setFillAmount(0.7f, false, 0);
    EXPECT_FALSE(m_gauge->isAnimating());
    // If the old run were still alive, these frames would carry the value on towards 1.0.
    Engine::Driver::run(5, 0.1f);
    EXPECT_FLOAT_EQ(m_gauge->getFillAmount(), 0.7f);

    m_gauge->setFillAmount(0.7f, true, 1.0f);
    EXPECT_FALSE(m_gauge->isAnimating()) << "already there: ends without a step";
}
