#pragma once
// Tables read from JSON texts held by the test, keyed by table name ("Fish" -> "Table/FishTable").
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Corvex/Table/TableSource.h"
#include "Scripts/Table/GameTableManager.h"

class GameTablesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& info : GameTableManager::tables()) m_texts[GameTableManager::assetPath(info.name)] = "[]";
        Corvex::TableSource::setLoader([this](const std::string& path) -> std::optional<std::string> {
            m_requested.push_back(path);
            auto it = m_texts.find(path);
            if (it == m_texts.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { Corvex::TableSource::setLoader(nullptr); }

    void set(const std::string& name, std::string json) { m_texts[GameTableManager::assetPath(name)] = std::move(json); }

    // One table of class T read from a text.
    template <class T>
    void read(T& table, const std::string& json) {
        set("Probe", json);
        table.load(GameTableManager::assetPath("Probe"), "", "");
    }

    std::map<std::string, std::string> m_texts;
    std::vector<std::string> m_requested;
};
