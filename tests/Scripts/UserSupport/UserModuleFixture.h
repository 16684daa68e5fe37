#pragma once
// A player model over a fresh store with the sample tables, a hand-moved tamper-resistant clock (from
// Friday 2025-03-07 09:00, local time equal to UTC), the scheduler and hatchery timer managers running,
// and User::instance() initialised at its defaults.
#include <gtest/gtest.h>

#include <memory>

#include "Corvex/AES/AES.h"
#include "Engine/Core/Driver.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Game/Services/GameRemoteConfig.h"
#include "Scripts/Game/Services/GameServices.h"
#include "Scripts/Game/Services/SummonServices.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"
#include "tests/support/SaveStoreFixture.h"

class UserModuleFixture : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        m_clock = std::make_shared<Engine::ManualClockSource>(at(2025, 3, 7, 9, 0, 0));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        GameRemoteConfig::clear();
        SummonServices::install({});
        m_services.clear();
        GameSchedulerManager::instance()->Initialize();
        HatcheryScheduleManager::instance();
        User::instance().initialize();
    }
    void TearDown() override {
        GameSchedulerManager::instance()->Dispose();
        HatcheryScheduleManager::instance()->Dispose();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        SaveStoreFixture::TearDown();
    }

    static Engine::DateTime at(int y, int mo, int d, int h, int mi, int s) {
        return *Engine::DateTime::fromParts(y, mo, d, h, mi, s, 0, Engine::DateTimeKind::Utc);
    }
    static Engine::DateTime now() { return Engine::TrustedClock::now(); }
    static std::string text(Engine::DateTime t) { return Engine::DateTimeText::toInvariant(t); }
    // The clock alone moves, as while the app is closed.
    void advance(double seconds) { m_clock->advance(Engine::TimeSpan::fromSeconds(seconds)); }
    // Moves the clock forward to a local time of the same calendar.
    void moveTo(Engine::DateTime when) { m_clock->advance(when - now()); }
    // The app runs: clock and frames move together, 0.1 s a frame.
    void play(double seconds) {
        for (double done = 0.0; done + 1e-9 < seconds; done += 0.1) {
            m_clock->advance(Engine::TimeSpan::fromMilliseconds(100));
            Engine::Driver::step(0.1f);
        }
    }
    std::string storedJson(std::string_view key) {
        return Corvex::AES::Decode(store().getString(key), TestSupport::testKeys().iv, TestSupport::testKeys().key);
    }
    static User& user() { return User::instance(); }
    // The module's record as it reaches the store.
    template <class Data>
    Data saved(UserBase& module, eUserDataKey key) {
        module.saveData();
        UserDataSerializer serializer;
        serializer.readAllData();
        auto record = serializer.getData(key);
        const auto* data = dynamic_cast<const Data*>(record.get());
        return data ? *data : Data{};
    }

    std::shared_ptr<Engine::ManualClockSource> m_clock;
};
