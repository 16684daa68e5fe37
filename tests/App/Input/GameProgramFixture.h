#pragma once
// The built game executable run as a person runs it, from a folder of the test's own (relative paths are
// that folder's), with the asset tool beside it to read the records it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace TestSupport {

class GameProgramFixture : public testing::Test {
protected:
    void SetUp() override {
        m_game = binaryDir() + "/tidecrest";
        m_data = binaryDir() + "/tidecrest-data";
        ASSERT_TRUE(std::filesystem::exists(m_game)) << m_game;
        ASSERT_TRUE(std::filesystem::exists(m_data)) << m_data;
        m_dir = makeTempDir("game-program");
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir + "/" + name, std::ios::binary | std::ios::trunc) << text;
    }
    // `env` (NAME=value, or -u NAME) goes before the game on env's command line.
    ToolRun game(std::vector<std::string> args, std::vector<std::string> env = {}) {
        std::vector<std::string> all = {"-c", "cd \"$1\" && shift && exec env \"$@\"", "in-folder", m_dir};
        all.insert(all.end(), env.begin(), env.end());
        all.push_back(m_game);
        all.insert(all.end(), args.begin(), args.end());
        return runTool("/bin/sh", all, m_dir);
    }
    // The tutorial record's state of one step: "true", "false", or "" when the record does not name it.
    std::string stepCleared(const std::string& dataDir, int id) {
        auto run = runTool(m_data, {"saves", "--data-dir", dataDir, "--key", "Tutorial"}, m_dir);
        const std::string key = "\"tableId\":" + std::to_string(id) + ",\"isClear\":";
        size_t at = run.out.find(key);
        if (run.status != 0 || at == std::string::npos) return "";
        return run.out.compare(at + key.size(), 4, "true") == 0 ? "true" : "false";
    }

    std::string m_game, m_data, m_dir;
};

}  // namespace TestSupport
