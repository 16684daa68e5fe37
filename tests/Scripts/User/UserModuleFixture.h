#pragma once
// One test of the player modules: a fresh preferences store on a temporary file with the tests' own cipher
// pair, the game tables read once from Content/Data as plain JSON, the tamper-resistant clock at
// 2025-03-07 09:00 (local time = UTC), an empty event bus, the recording stand-ins installed and every
// module of User brought to its defaults. Bus events and calls of the stand-ins share one log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserChest.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/Game/Services/GameServices.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "tests/Scripts/User/ServiceStandIns.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/ServiceRecorder.h"
#include "tests/support/TestSupport.h"

class UserModuleFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        loadTablesOnce();
        m_dir = TestSupport::makeTempDir("modules");
        Engine::Preferences::resetShared(m_dir + "/prefs.db");
        GameCipherKey::set({"q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA=", "ABEiM0RVZneImaq7zN3u/w=="});
        m_clock = std::make_shared<Engine::ManualClockSource>(
            *Engine::DateTime::fromParts(2025, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
        Engine::Clocks::setSource(m_clock);
        Engine::TrustedClock::reset();
        Corvex::Events::EventManager::RemoveAllListener();
        m_services.clear();
        m_flowInstalled.install(&m_flow);
        m_windowsInstalled.install(&m_windows);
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
        m_flowInstalled.uninstall();
        m_windowsInstalled.uninstall();
        Corvex::Events::EventManager::RemoveAllListener();
        Engine::Preferences::resetShared();
        GameCipherKey::reset();
        Engine::TrustedClock::reset();
        Engine::Clocks::setSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        EngineFixture::TearDown();
    }

    // Shared with the save-store tests of the same executable: the tables load once per process.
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
    bool hasStored(eUserDataKey key) { return Engine::Preferences::shared().hasKey(std::string(UserDataKeys::name(key))); }

    StandIns::Log m_log;
    StandIns::Flow m_flow{m_log};
    StandIns::Windows m_windows;
    std::shared_ptr<Engine::ManualClockSource> m_clock;
    std::string m_dir;
    int m_tag = 0;
    TestSupport::ServiceRecorder m_services;
    ScopedService<IGameFlow> m_flowInstalled;
    ScopedService<IGameUIManager> m_windowsInstalled;
};
