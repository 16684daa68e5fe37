/*
 * Feeds the engine chosen frame lengths and clock readings and checks the delta the manager
 * reports: zero before initailize and during a pause, multiplied by the time scale afterwards.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Scripts/Time/TimeManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class TimeManagerTest : public TestSupport::EngineFixture {};

TEST_F(TimeManagerTest, MeasuresRealFrameTimeOnceInitialisedAndNotThePausedMinute) {
    Engine::Driver::stepAt(0.02f, 1.0);
    TimeManager* clock = TimeManager::instance();
    Engine::Driver::stepAt(0.02f, 1.02);
    EXPECT_FLOAT_EQ(clock->updateDelta(), 0.0f);  // nothing measured before initailize
    clock->initailize();
    Engine::Driver::stepAt(0.05f, 1.07);
    EXPECT_NEAR(clock->updateDelta(), 0.05f, 1e-4f);
    EXPECT_NEAR(clock->fixedDelta(), Engine::Time::fixedDeltaTime(), 1e-6f);

    clock->setTimeScale(0.5f);
    Engine::Application::setPaused(true);
    EXPECT_FLOAT_EQ(clock->timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(clock->updateDelta(), 0.0f);
    Engine::Driver::stepAt(0.02f, 61.07);
    Engine::Application::setPaused(false);
    EXPECT_FLOAT_EQ(clock->timeScale(), 0.5f);
    // The clock is now 60.02 s past 1.07, the last step before the pause, but only the 0.02 s
    // since the paused step at 61.07 may count: 0.02 * 0.5 = 0.01.
    Engine::Driver::stepAt(0.02f, 61.09);
    EXPECT_NEAR(clock->updateDelta(), 0.02f * 0.5f, 1e-3f);
}

}  // namespace
