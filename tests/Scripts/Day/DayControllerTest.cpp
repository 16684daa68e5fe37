// The day clock: its evaluate over a day, the wrap, clamping, pause and frozen time; the scenery that follows
// it (harbour night range) and the drifting cloud.
#include <gtest/gtest.h>

#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Day/CloudMapObject.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Light/HarborMapObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each evaluate announced during the running test, in order. The listener captures nothing, so the
// list lives outside the fixture and SetUp has to clear it.
std::vector<float> g_announced;

// The fixture creates one DayController and records what it announces, while the tests move time
// by stepping the engine by hand. Tests of other listeners pause the day first, so that it
// announces nothing of its own. The listener is subscribed before the controller exists, so no
// announcement is missed.
class DayControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_announced.clear();
        announced = Corvex::Events::EventManager::subscribe<DayUpdateEvaluateEventArgs>(
            eDayEvent::UpdateEvaluate, [](const DayUpdateEvaluateEventArgs& day) { g_announced.push_back(day.evaluate); });
        day = Engine::Object::create("Day")->addComponent<DayController>();
    }
    void TearDown() override {
        // Listeners go before the engine is torn down, and none carries over into the next test.
        Corvex::Events::EventManager::RemoveAllListener();
        EngineFixture::TearDown();
    }
    void run(float seconds, float dt = 0.5f) {
        // The small margin absorbs rounding in the summed steps, which could otherwise add a
        // frame: 300 seconds at 0.5 is meant to be 600 frames.
        for (float t = 0; t < seconds - 1e-4f; t += dt) Engine::Driver::step(dt);
    }
    DayController* day = nullptr;
    Corvex::Events::EventSubscription announced;
};

TEST_F(DayControllerTest, HalfADayIsHalfAndTheWrapCarriesTheOvershootIntoTheNextDay) {
    // Put well above the 0.5 second step, so that each step counts in full.
    Engine::Time::setMaximumDeltaTime(10.0f);
    run(300.0f);
    EXPECT_NEAR(day->dayEvaluate(), 0.5f, 1e-3f);
    // The frame that passes the end announces just above 1; its overshoot starts the next day.
    int frames = 600;
    // The frame limit ends the loop if the day never wraps; the wrap is due near frame 1200.
    while (day->dayEvaluate() <= 1.0f && frames < 1300) {
        Engine::Driver::step(0.5f);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.5f, 600.0f, 1.0f);
    // In the wrapping frame the two values disagree: the evaluate is still above 1, while delta
    // already holds only the overshoot, at most one step.
    EXPECT_LE(day->delta(), 0.5f + 1e-3f);
    Engine::Driver::step(0.5f);
    EXPECT_NEAR(day->dayEvaluate(), day->delta() / 600.0f, 1e-6f);
    EXPECT_LT(day->dayEvaluate(), 0.01f);
    // One announcement per frame, including the wrapping one; the extra one is the step made after
    // the loop.
    EXPECT_EQ(g_announced.size(), static_cast<size_t>(frames + 1));
}

TEST_F(DayControllerTest, SettingTheEvaluateClampsAndTheNextFrameFollows) {
    day->setDayEvaluate(1.7f);
    // 1.7 is clamped to 1, which is the full 600 seconds. The next frame then passes the end and
    // wraps.
    EXPECT_FLOAT_EQ(day->delta(), 600.0f);
    Engine::Driver::step(0.5f);
    EXPECT_LT(day->delta(), 1.0f);  // wrapped to the start of the day
    day->setDayEvaluate(-3.0f);
    EXPECT_FLOAT_EQ(day->delta(), 0.0f);
}

TEST_F(DayControllerTest, PausedNothingIsAnnouncedFrozenTimeStillAnnouncesTheSameValue) {
    run(60.0f);
    const float before = day->dayEvaluate();
    const size_t count = g_announced.size();
    day->setPause(true);
    run(30.0f);
    EXPECT_EQ(g_announced.size(), count);
    EXPECT_FLOAT_EQ(day->dayEvaluate(), before);

    day->setPause(false);
    Engine::Time::setTimeScale(0.0f);
    day->setDayEvaluate(0.0f);  // an elapsed time of exactly 0 keeps the announced value
    Engine::Driver::step(0.5f);
    Engine::Driver::step(0.5f);
    // Frozen time still announces once per frame, hence two more. The value stays the old one
    // although the evaluate was just set to 0.
    ASSERT_EQ(g_announced.size(), count + 2);
    EXPECT_FLOAT_EQ(g_announced.back(), before);
}

TEST_F(DayControllerTest, HarbourLightsOnlyStrictlyInsideItsNightRange) {
    auto* harbour = Engine::Object::create("Harbour")->addComponent<HarborMapObject>();
    Engine::Object* lights = Engine::Object::create("Lights", harbour->object());
    harbour->m_objLight = lights;
    harbour->m_nightStartEvaluate = 0.7f;
    harbour->m_nightEndEvaluate = 0.95f;
    // Keeps the day's own announcements from switching the lights between the hand-sent ones.
    day->setPause(true);
    Engine::Driver::step(0.1f);  // the harbour starts listening
    struct Case {
        float evaluate;
        bool lit;
    };
    // Both ends are excluded: 0.7 and 0.95 are dark. Each follows a lit value, so the lights have
    // to be switched off, not merely left off.
    for (const Case& c : {Case{0.8f, true}, Case{0.7f, false}, Case{0.9f, true}, Case{0.95f, false}, Case{0.2f, false}}) {
        using namespace Corvex::Events;
        auto* args = EventManager::Allocate<DayUpdateEvaluateEventArgs>();
        EventManagerEx::Invoke(args->Config(eDayEvent::UpdateEvaluate, {}, c.evaluate));
        EXPECT_EQ(lights->activeSelf(), c.lit) << c.evaluate;
    }
    // A range whose start is above its end never gives night.
    harbour->m_nightStartEvaluate = 0.9f;
    harbour->m_nightEndEvaluate = 0.1f;
    auto* args = Corvex::Events::EventManager::Allocate<DayUpdateEvaluateEventArgs>();
    // 0.95 is above the start of 0.9 but not below the end of 0.1. Both conditions must hold, so a
    // range meant to pass midnight stays dark.
    Corvex::Events::EventManagerEx::Invoke(args->Config(eDayEvent::UpdateEvaluate, {}, 0.95f));
    EXPECT_FALSE(lights->activeSelf());
}

TEST_F(DayControllerTest, ACloudReturnsToItsStartAboutTwoSecondsAfterLeavingIt) {
    day->setPause(true);
    auto* cloud = Engine::Object::create("Cloud")->addComponent<CloudMapObject>();
    Engine::Object* start = Engine::Object::create("Start");
    Engine::Object* end = Engine::Object::create("End");
    start->transform()->setPosition({-10, 0, 0});
    end->transform()->setPosition({10, 0, 0});
    cloud->m_transformCloud = cloud->object()->transform();
    cloud->m_transformStart = start->transform();
    cloud->m_transformEnd = end->transform();
    cloud->object()->transform()->setPosition({-10, 0, 0});
    float lastX = -10.0f;
    int resetFrame = -1;
    // Stops at the first reset or after 3 simulated seconds. Without a reset, resetFrame stays -1
    // and the check below fails.
    for (int i = 1; i <= 300 && resetFrame < 0; ++i) {
        Engine::Driver::step(0.01f);
        const float x = cloud->object()->transform()->position().x;
        // The cloud drifts towards larger x, from -10 to 10, so the first drop in x is the jump
        // back to the start.
        if (x < lastX) resetFrame = i;
        lastX = x;
    }
    // The reset is expected around frame 200, give or take three frames.
    EXPECT_NEAR(resetFrame * 0.01f, 2.0f, 0.03f);
}

}  // namespace
