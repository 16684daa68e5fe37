#pragma once
// One test of the player model: a fresh save store (SaveStoreFixture: the tests' own cipher pair, an empty
// event bus, the game's process state reset), the game tables read once from Content/Data as plain JSON,
// a hand-moved tamper-resistant clock from Friday 2025-03-07 09:00 (local time equal to UTC), the recording
// stand-ins for the game flow and the windows installed, the scheduler and hatchery timer managers running,
// and every module of User brought to its defaults. Bus events and calls of the stand-ins share one log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Corvex/AES/AES.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Services/GameRemoteConfig.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/ISummonService.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserChest.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserModules.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/ServiceStandIns.h"

class UserModuleFixture : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        m_clock = std::make_shared<Engine::ManualClockSource>(at(2025, 3, 7, 9, 0, 0));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        m_flowInstalled.install(&m_flow);
        m_windowsInstalled.install(&m_windows);
        GameSchedulerManager::instance()->Initialize();
        HatcheryScheduleManager::instance();
        User::instance().initialize();
        // The root lives for the process: modules whose initialize keeps their lists start empty here.
        UserCarryData::Data carry;
        UserCatalogData::Data catalog;
        UserChestData::Data chests;
        UserInfoData::Data info;
        User::instance().userCarry().setData(&carry);
        User::instance().userCatalog().setData(&catalog);
        User::instance().userChest().setData(&chests);
        User::instance().userInfo().setData(&info);
        m_services.clear();
    }
    void TearDown() override {
        GameSchedulerManager::instance()->Dispose();
        HatcheryScheduleManager::instance()->Dispose();
        m_flowInstalled.uninstall();
        m_windowsInstalled.uninstall();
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

    static void loadTablesOnce() { TestSupport::loadGameTablesOnce(); }
    static User& user() { return User::instance(); }
    static GameTableManager& tables() { return GameTableManager::instance(); }

    // Every raise of the event under key goes to the log as the given name.
    template <class K>
    void listen(K key, const std::string& name) {
        Corvex::Events::EventManager::AddListener(
            key, Corvex::Events::EventHandler::bind(this, m_tag++, [this, name](Corvex::Events::BaseEventArgs&) {
                m_log.push_back(name);
            }));
    }

    // The stored record of a key, read back from the store.
    template <class THolder>
    std::shared_ptr<typename THolder::Data> stored(eUserDataKey key) {
        UserDataSerializer serializer;
        serializer.readData(key);
        return serializer.getData<THolder>(key);
    }
    bool hasStored(eUserDataKey key) { return store().hasKey(std::string(UserDataKeys::name(key))); }
    std::string storedJson(std::string_view key) {
        return Corvex::AES::Decode(store().getString(key), TestSupport::testKeys().iv, TestSupport::testKeys().key);
    }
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

    StandIns::Log m_log;
    StandIns::Flow m_flow{m_log};
    StandIns::Windows m_windows;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    int m_tag = 0;
    ScopedService<IGameFlow> m_flowInstalled;
    ScopedService<IGameUIManager> m_windowsInstalled;
};
