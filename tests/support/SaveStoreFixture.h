#pragma once
// A fresh save store for one test: the shared preferences store on a temporary file, the tests' own
// cipher pair, an empty event bus and an empty record of platform calls. The game tables are read once
// from Content/Data as plain JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Corvex/EventBus/EventManager.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Table/GameTableManager.h"
#include "tests/support/ServiceRecorder.h"
#include "tests/support/TestKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace TestSupport {

inline void loadGameTablesOnce() {
    static bool loaded = [] {
        Corvex::TableSource::setLoader([](const std::string& path) -> std::optional<std::string> {
            // "Table/CommonTable" -> Content/Data/Table/CommonTable.json
            std::ifstream in(sourceDir() + "/Content/Data/" + path + ".json", std::ios::binary);
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        });
        GameTableManager::instance().loadWith(CipherKeyPair{});
        Corvex::TableSource::setLoader({});
        return true;
    }();
    (void)loaded;
}

class SaveStoreFixture : public EngineFixture {
protected:
    void SetUp() override {
        resetGameProcessState();
        m_dir = makeTempDir("saves");
        m_storePath = m_dir + "/prefs.db";
        Engine::Preferences::resetShared(m_storePath);
        GameCipherKey::set(testKeys());
        Corvex::Events::EventManager::RemoveAllListener();
        m_services.clear();
    }
    void TearDown() override {
        resetGameProcessState();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    Engine::Preferences& store() { return Engine::Preferences::shared(); }

    std::string m_dir;
    std::string m_storePath;
    ServiceRecorder m_services;
};

}  // namespace TestSupport
