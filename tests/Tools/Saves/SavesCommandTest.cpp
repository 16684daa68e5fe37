// Runs the built tidecrest-data saves over a save written the way the game writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "Corvex/AES/AES.h"
#include "Engine/Core/Paths.h"
#include "Engine/Storage/Preferences.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ToolRun;

// Writes a small encrypted save through the engine's preferences store, then runs the command-line
// tool on it as a separate process and checks status, output and error text. The tool receives the
// data folder and a JSON file of the same keys as arguments. SetUp's store goes out of scope
// before a test body begins, so a test that needs the database held open must open it itself.
class SavesCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("TIDECREST_BINARY_DIR");
        fs::path dir = bin ? fs::path(bin) : fs::path(Engine::Paths::executableDir()).parent_path();
        m_tool = (dir / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        m_dir = TestSupport::makeTempDir("saves-tool");
        m_data = m_dir + "/data";
        fs::create_directories(m_data);
        const auto keys = TestSupport::testKeys();
        // The key and iv go into the JSON unescaped, so they must not contain a quote or a
        // backslash.
        std::ofstream(m_dir + "/keys.json") << R"({"key":")" << keys.key << R"(","iv":")" << keys.iv << R"("})";

        Engine::Preferences store(m_data + "/prefs.db");
        // Encode takes the iv before the key, the opposite of their order in the keys file.
        store.setString("Currency", Corvex::AES::Encode(R"({"gold":42,"pvpPoint":1})", keys.iv, keys.key));
        store.setString("Info", Corvex::AES::Encode(R"({"isActiveBgm":false})", keys.iv, keys.key));
        // Plain text where an encrypted value belongs: this entry has to be reported as damaged,
        // while SomethingElse below has to stay out of the listing.
        store.setString("Rod", "damaged");
        store.setString("SomethingElse", "not a record");
        ASSERT_TRUE(store.flush());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    ToolRun run(std::vector<std::string> args) {
        return TestSupport::runTool(m_tool, std::move(args), m_dir);
    }

    std::string m_tool;
    std::string m_dir;
    std::string m_data;
};

TEST_F(SavesCommandTest, PrintsEveryStoredRecordDecryptedAndNamesTheDamagedOnes) {
    ToolRun all = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/keys.json"});
    // Info is expected first although Currency was stored first, so the listing does not follow
    // the order of writing. The readable records are still printed when another one fails; the
    // failure shows in the status and on stderr.
    EXPECT_EQ(all.out, "Info\t{\"isActiveBgm\":false}\nCurrency\t{\"gold\":42,\"pvpPoint\":1}\n");
    EXPECT_EQ(all.status, 1);
    EXPECT_NE(all.err.find("Rod is damaged"), std::string::npos) << all.err;
}

TEST_F(SavesCommandTest, OneRecordByKey) {
    ToolRun one = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/keys.json", "--key", "Currency"});
    // Status 0 although Rod is still damaged in the same store: a run for one key is not failed by
    // another record.
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, "Currency\t{\"gold\":42,\"pvpPoint\":1}\n");

    // SetUp stores neither key, and both must end alike: status 1, nothing on stdout, a message on
    // stderr.
    for (const char* key : {"Nope", "Map"}) {
        ToolRun missing = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/keys.json", "--key", key});
        EXPECT_EQ(missing.status, 1) << key;
        EXPECT_TRUE(missing.out.empty()) << key;
        EXPECT_FALSE(missing.err.empty()) << key;
    }
}

TEST_F(SavesCommandTest, NoSaveOrNoKeysIsAnError) {
    ToolRun empty = run({"saves", "--data-dir", m_dir + "/nowhere", "--keys", m_dir + "/keys.json"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("no save"), std::string::npos);
    // Looking for a save must not create an empty database in the folder it was pointed at.
    EXPECT_FALSE(fs::exists(m_dir + "/nowhere/prefs.db"));
    ToolRun noKeys = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/missing.json"});
    EXPECT_EQ(noKeys.status, 1);
    EXPECT_TRUE(noKeys.out.empty());
}

namespace {
// Reads unformatted and in binary mode, so whitespace and zero bytes survive; a file that can't be
// opened gives an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST_F(SavesCommandTest, ADamagedStoreIsLeftByteForByteAndFailsTheRun) {
    const std::string db = m_data + "/prefs.db";
    // SQLite's side files go first, so that a leftover log can't supply the pages about to be
    // overwritten.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(db + suffix);
    std::string bytes = readBytes(db);
    ASSERT_GT(bytes.size(), 200u);
    // Bytes 0 to 99, SQLite's file header, stay intact; then bytes 100, 107, 114 and so on are
    // overwritten. The size check above guarantees at least 15 of them.
    for (size_t i = 100; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0x5a);
    std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
    auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_data)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before two listings are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto before = listing();

    ToolRun damaged = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/keys.json"});
    EXPECT_NE(damaged.status, 0);
    EXPECT_NE(damaged.err.find("damaged"), std::string::npos) << damaged.err;
    EXPECT_EQ(readBytes(db), bytes);
    EXPECT_EQ(listing(), before);
}

TEST_F(SavesCommandTest, AStoreHeldByARunningGameIsStillRead) {
    // This store stays open until the test ends, so the tool reads while another process holds the
    // database.
    Engine::Preferences running(m_data + "/prefs.db");
    ASSERT_EQ(running.state(), Engine::Preferences::State::Open);
    ToolRun held = run({"saves", "--data-dir", m_data, "--keys", m_dir + "/keys.json", "--key", "Currency"});
    EXPECT_EQ(held.status, 0) << held.err;
    EXPECT_NE(held.out.find(R"("gold":42)"), std::string::npos);
}

}  // namespace
