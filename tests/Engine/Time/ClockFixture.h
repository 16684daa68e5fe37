#pragma once
// Installs a hand-moved clock source (UTC+9) for one test and puts the system clock back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"

class ManualClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 5, 9, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(0, 9, 0, 0));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
    }
    void TearDown() override {
        Engine::Clocks::setSource(nullptr);
        Engine::TrustedClock::reset();
    }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
};
