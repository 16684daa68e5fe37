// Runs the built tidecrest-data cloud-rules against the test program's own redis-server: the operator
// installs the game's rules, and only then does the game's client write there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/RedisCloudDbBackend.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RedisServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Runs tidecrest-data cloud-rules against a Redis server shared within the test program, then
// writes through the engine's own cloud database client to see whether the rules took effect. Tool
// and client get the same server URL and key prefix, so the rules installed by one govern the
// writes of the other. The settings come from the repository's CloudDatabaseSettings.json, with
// backend, prefix and cache file replaced for the test.
class CloudRulesCommandTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* bin = std::getenv("TIDECREST_BINARY_DIR");
        // TIDECREST_BINARY_DIR decides where the tool is looked for; when it is not set, the
        // parent path of the running program's folder is used.
        fs::path dir = bin ? fs::path(bin) : fs::path(Engine::Paths::executableDir()).parent_path();
        m_tool = (dir / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        m_dir = TestSupport::makeTempDir("cloud-rules-tool");
        std::string error;
        // The fixture only points at the shared server and does not stop it in TearDown.
        m_server = &TestSupport::RedisServer::shared(error);
        ASSERT_TRUE(m_server->running()) << error;
        m_settingsFile = TestSupport::sourceDir() + "/Content/Settings/CloudDatabaseSettings.json";
        std::ifstream in(m_settingsFile);
        m_settings = Engine::CloudDatabaseSettings::fromJson(Json::parse(in));
        m_settings.m_backend = m_server->url();
        // The test's name in the prefix keeps its keys apart from those of other tests on the
        // shared server. Otherwise rules installed by one test could make another's check for
        // missing rules fail.
        m_settings.m_keyPrefix = "rules-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_settings.m_cacheFile = m_dir + "/cache.json";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        EngineFixture::TearDown();
    }
    TestSupport::ToolRun tool(const std::string& verb) {
        return TestSupport::runTool(m_tool, {"cloud-rules", verb, m_server->url(), "--settings", m_settingsFile,
                                             "--prefix", m_settings.m_keyPrefix},
                                    m_dir);
    }
    // A write by the game's client: the close time of a first season, which its rules let anyone write.
    Engine::CloudDbResult firstSeason() {
        auto db = std::make_shared<Engine::CloudDatabase>(m_settings);
        Engine::CloudDbResult seen;
        // The callback writes into a local variable by reference, so it has to run before this
        // method returns. waitIdle lets the write finish first, then dispatchCompletions delivers
        // its result; in the other order seen could be returned unfilled.
        db->setValue("v1/arena/close", 4102444800000LL, [&](const Engine::CloudDbResult& r) { seen = r; });
        EXPECT_TRUE(db->waitIdle(30.0));
        Engine::CloudDatabase::dispatchCompletions();
        return seen;
    }

    std::string m_tool, m_dir, m_settingsFile;
    TestSupport::RedisServer* m_server = nullptr;
    Engine::CloudDatabaseSettings m_settings;
};

TEST_F(CloudRulesCommandTest, TheClientWritesOnlyOnceTheOperatorInstalledTheGamesRules) {
    auto checked = tool("--check");
    EXPECT_EQ(checked.status, 1) << checked.out << checked.err;
    EXPECT_NE(checked.out.find("no rules"), std::string::npos) << checked.out;
    // The same write is tried before and after the install, so the install is what turns the
    // refusal into success.
    Engine::CloudDbResult refused = firstSeason();
    EXPECT_FALSE(refused.ok()) << "a client never installs rules on a shared server";
    EXPECT_NE(refused.error.find("permission denied"), std::string::npos) << refused.error;

    auto installed = tool("--install");
    // Fatal, because the checks below mean nothing if the rules were not installed.
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    checked = tool("--check");
    EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
    Engine::CloudDbResult written = firstSeason();
    EXPECT_TRUE(written.ok()) << written.error;
}

TEST_F(CloudRulesCommandTest, BadAddressesAndSettingsAreRefusedWithAReason) {
    auto noVerb = TestSupport::runTool(m_tool, {"cloud-rules"}, m_dir);
    EXPECT_EQ(noVerb.status, 2);
    auto badAddress = TestSupport::runTool(m_tool, {"cloud-rules", "--install", "localhost:6379"}, m_dir);
    EXPECT_EQ(badAddress.status, 2);
    EXPECT_NE(badAddress.err.find("redis://host:port"), std::string::npos) << badAddress.err;
    std::ofstream(m_dir + "/empty.json") << R"({"m_rules": []})";
    // Uses the address of the running server, so the empty rule list is what the tool has to
    // refuse.
    auto noRules = TestSupport::runTool(
        m_tool, {"cloud-rules", "--install", m_server->url(), "--settings", m_dir + "/empty.json"}, m_dir);
    EXPECT_EQ(noRules.status, 1);
    EXPECT_NE(noRules.err.find("no rules"), std::string::npos) << noRules.err;
}

}  // namespace
