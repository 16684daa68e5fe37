#pragma once
// A fresh engine and a hand-moved clock: the tamper-resistant clock starts at 2025-03-07 09:00 UTC (local
// time equals UTC) and moves only through advance().
#include <memory>

#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "tests/support/EngineFixture.h"

class SchedulerFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
    }
    void TearDown() override {
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        EngineFixture::TearDown();
    }

    static Engine::DateTime now() { return Engine::TrustedClock::now(); }
    void advance(double seconds) { m_clock->advance(Engine::TimeSpan::fromSeconds(seconds)); }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
};
