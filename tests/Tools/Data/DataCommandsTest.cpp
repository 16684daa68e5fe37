// tidecrest-data pack / unpack / validate, run as the build and the developers run them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "Corvex/AES/AES.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Paths.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Table/GameTableManager.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::ToolRun;

// Runs pack, unpack and validate of the built tidecrest-data on tables written or copied into a
// temporary folder, and compares exit status, messages and output files. Several tests break
// chosen rows and look for the message each break must give. The table names come from
// GameTableManager::tables(), which ties the test data to the game's own set. The last test starts
// no tool: it reads the Resources folder of the build and decodes each table with the key file
// stored there.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the parent folders first, so callers can name a file in a folder that does not exist
// yet. The temporary stream closes at the end of its statement, so a tool started afterwards sees
// the whole text.
void spit(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

fs::path binaryDir() { return fs::path(TestSupport::binaryDir()); }

// The sample data set: the repository's, or the one TIDECREST_TEST_DATA names.
fs::path sampleData() {
    // A variable that is set but empty counts as not set.
    if (const char* named = std::getenv("TIDECREST_TEST_DATA"); named && *named) return named;
    return fs::path(TestSupport::sourceDir()) / "Content" / "Data";
}

class DataToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tool = (binaryDir() / "tidecrest-data").string();
        ASSERT_TRUE(fs::exists(m_tool)) << m_tool << " is not built";
        m_dir = TestSupport::makeTempDir("datatool");
        m_keys = (fs::path(m_dir) / "keys.json").string();
        spit(m_keys, R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw=="})");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    ToolRun run(std::vector<std::string> args) {
        return TestSupport::runTool(m_tool, std::move(args), m_dir);
    }

    // A source folder of 51 tables, each one row with only its id.
    fs::path minimalSource() {
        fs::path src = fs::path(m_dir) / "src";
        // The name Rod gives Table/RodTable.json. Such bare rows are enough for pack, while
        // validate also asks for the missing members and named rows.
        for (const auto& info : GameTableManager::tables())
            spit(src / "Table" / (std::string(info.name) + "Table.json"), "[{\"id\": 1}]\n");
        return src;
    }

    std::string m_tool;
    std::string m_dir;
    std::string m_keys;
};

TEST_F(DataToolTest, PackWritesEveryTableEncryptedAndUnpackGivesItBack) {
    fs::path src = minimalSource();
    // Replaces the bare Rod table with one that has more members, so there is a word to look for
    // in the cipher text and more text to compare after unpacking.
    spit(src / "Table" / "RodTable.json", "[{\"id\": 1, \"level\": 1, \"power\": 2.5, \"nextId\": 0}]\n");
    fs::path out = fs::path(m_dir) / "Resources";
    ToolRun packed = run({"pack", src.string(), out.string(), "--keys", m_keys});
    ASSERT_EQ(packed.status, 0) << packed.err;
    int assets = 0;
    // The comparison adds 1 for each .txt file and 0 for anything else.
    for (const auto& entry : fs::directory_iterator(out / "Table")) assets += entry.path().extension() == ".txt";
    EXPECT_EQ(assets, 51);
    std::string cipher = slurp(out / "Table" / "RodTable.txt");
    // A member name readable in the asset would mean the table was stored as plain text.
    EXPECT_EQ(cipher.find("power"), std::string::npos);

    ToolRun unpacked = run({"unpack", (out / "Table" / "RodTable.txt").string(), "--keys", m_keys});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    // Compares bytes, not parsed values, so spacing and the final newline of the source must
    // survive the round trip.
    EXPECT_EQ(unpacked.out, slurp(src / "Table" / "RodTable.json"));

    // Another pair cannot read it, and the pair is never printed.
    std::string other = (fs::path(m_dir) / "other.json").string();
    spit(other, R"({"key":"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=","iv":"AAECAwQFBgcICQoLDA0ODw=="})");
    ToolRun wrong = run({"unpack", (out / "Table" / "RodTable.txt").string(), "--keys", other});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out, "");
    // Looks for the first 24 characters of that key, so a shortened echo is caught as well.
    EXPECT_EQ(wrong.err.find("AAECAwQFBgcICQoLDA0ODxAR"), std::string::npos);
}

TEST_F(DataToolTest, PackTakesTheStringTableAlongAndRefusesAnExtraFileThatIsNoArray) {
    fs::path src = minimalSource();
    // The Korean text checks that characters outside ASCII come back unchanged.
    const std::string strings = "[{\"id\": 1, \"Kr\": \"낚시\", \"En\": \"Fishing\"}]\n";
    spit(src / "Table" / "StringTable.json", strings);
    fs::path out = fs::path(m_dir) / "Resources";
    ToolRun packed = run({"pack", src.string(), out.string(), "--keys", m_keys});
    ASSERT_EQ(packed.status, 0) << packed.err;
    ToolRun unpacked = run({"unpack", (out / "Table" / "StringTable.txt").string(), "--keys", m_keys});
    ASSERT_EQ(unpacked.status, 0) << unpacked.err;
    EXPECT_EQ(unpacked.out, strings);

    // Needs a folder of its own: the first one already holds a Table folder from the pack that
    // succeeded, so the check below could not tell whether the refused pack wrote anything.
    fs::path out2 = fs::path(m_dir) / "Resources2";
    spit(src / "Table" / "NotesTable.json", R"({"id": 1})");
    ToolRun refused = run({"pack", src.string(), out2.string(), "--keys", m_keys});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("NotesTable.json: not a JSON array"), std::string::npos) << refused.err;
    // One bad file stops the whole pack, including the tables that are in order.
    EXPECT_FALSE(fs::exists(out2 / "Table"));
}

TEST_F(DataToolTest, PackRefusesTablesThatDoNotReadAndWritesNothing) {
    fs::path src = minimalSource();
    spit(src / "Table" / "FishTable.json", R"([{"id": 1, "wings": true}])");
    fs::remove(src / "Table" / "CoinTable.json");
    fs::remove(src / "Table" / "SeasonPassTable.json");
    fs::path out = fs::path(m_dir) / "Resources";
    ToolRun packed = run({"pack", src.string(), out.string(), "--keys", m_keys});
    EXPECT_EQ(packed.status, 1);
    // The unknown member and the missing file must both be reported, so pack cannot stop at the
    // first problem it meets.
    EXPECT_NE(packed.err.find("wings"), std::string::npos) << packed.err;
    EXPECT_NE(packed.err.find("Table/SeasonPassTable"), std::string::npos) << packed.err;
    // No Table folder means the tables were checked before the first asset was written.
    EXPECT_FALSE(fs::exists(out / "Table"));
    ToolRun noKeys = run({"pack", src.string(), out.string(), "--keys", m_dir + "/none.json"});
    EXPECT_EQ(noKeys.status, 1);
}

TEST_F(DataToolTest, ValidatePassesOnTheSampleDataAndNamesTheBrokenRows) {
    fs::path sample = sampleData();
    if (!fs::exists(sample / "Table" / "FishTable.json")) TIDECREST_PREREQUISITE_MISSING("no sample data at " << sample);
    // The sample has to pass before anything is broken, so the errors found later come from the
    // edits.
    ToolRun ok = run({"validate", sample.string(), "--keys", m_keys});
    EXPECT_EQ(ok.status, 0) << ok.err;

    fs::path copy = fs::path(m_dir) / "broken";
    fs::copy(sample, copy, fs::copy_options::recursive);
    Engine::Json::Value fish;
    ASSERT_TRUE(Engine::Json::parse(slurp(copy / "Table" / "FishTable.json"), fish));
    // Takes the id from the data instead of assuming one: if the first row has id 12, the message
    // must begin with FishTable row 12.
    int brokenFish = fish[0]["id"].get<int>();
    // Relies on the data set having no Map row 777, and further down no Rod row 9999.
    fish[0]["habitatMapIds"] = Engine::Json::Value::array({777});
    spit(copy / "Table" / "FishTable.json", fish.dump());
    Engine::Json::Value rods;
    ASSERT_TRUE(Engine::Json::parse(slurp(copy / "Table" / "RodTable.json"), rods));
    int brokenRod = rods[0]["id"].get<int>();
    rods[0]["nextId"] = 9999;
    spit(copy / "Table" / "RodTable.json", rods.dump());

    ToolRun bad = run({"validate", copy.string(), "--keys", m_keys});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("FishTable row " + std::to_string(brokenFish) + ": habitatMapIds 777 is not a Map row"),
              std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find("RodTable row " + std::to_string(brokenRod) + ": nextId 9999 is not a Rod row"),
              std::string::npos)
        << bad.err;
}

// The rules beyond single references, each broken once in a copy of the sample data: the members of a row
// against its class, enumeration values, chains, where quest fish live, dates, constants, boss quest ids.
TEST_F(DataToolTest, ValidateNamesRowsThatBreakTheGamesRules) {
    fs::path sample = sampleData();
    if (!fs::exists(sample / "Table" / "FishTable.json")) TIDECREST_PREREQUISITE_MISSING("no sample data at " << sample);
    fs::path copy = fs::path(m_dir) / "rules";
    fs::copy(sample, copy, fs::copy_options::recursive);
    // Reads a table from the copy, lets the callback break it, writes it back and returns the
    // message validate should give. Because it reads the copy, a second edit of the same table
    // builds on the first, as the two Fish edits do.
    auto edit = [&](const std::string& table, const std::function<std::string(Engine::Json::Value&)>& change) {
        Engine::Json::Value rows;
        // Not an ASSERT, because those return without a value and this lambda returns a string.
        EXPECT_TRUE(Engine::Json::parse(slurp(copy / "Table" / (table + "Table.json")), rows)) << table;
        std::string expected = change(rows);
        spit(copy / "Table" / (table + "Table.json"), rows.dump());
        return expected;
    };
    auto id = [](const Engine::Json::Value& row) { return std::to_string(row["id"].get<int>()); };
    std::vector<std::string> expected;
    expected.push_back(edit("Fish", [&](Engine::Json::Value& rows) {
        rows[0].erase("power");
        return "FishTable row " + id(rows[0]) + ": missing members power";
    }));
    expected.push_back(edit("Fish", [&](Engine::Json::Value& rows) {
        // Breaks another row than the edit before, so each message has a row to itself.
        rows[1]["eSizeType"] = 9;
        return "FishTable row " + id(rows[1]) + ": eSizeType 9 is not a member of eSizeType";
    }));
    expected.push_back(edit("Resource", [&](Engine::Json::Value& rows) {
        // Puts id, fileName and path back with the values they had, so the order is what this row
        // is reported for.
        Engine::Json::Value swapped = Engine::Json::Value::object();
        swapped["id"] = rows[1]["id"];
        swapped["fileName"] = rows[1]["fileName"];
        swapped["path"] = rows[1]["path"];
        rows[1] = swapped;
        // A second break in the same edit. The callback can return only one message, so the one
        // for this row is added to the list separately.
        rows[2]["fileName"] = nullptr;
        return "ResourceTable row " + id(rows[1]) + ": members out of order";
    }));
    expected.push_back("fileName = null is not of its member's kind");
    expected.push_back(edit("Rod", [&](Engine::Json::Value& rows) {
        // A nextId of 0 ends a chain. Pointing each end at 1 closes it: 1, 2, 3, 0 becomes 1, 2,
        // 3, 1.
        for (auto& row : rows)
            if (row["nextId"].get<int>() == 0) row["nextId"] = 1;
        return "RodTable: nextId chain loops at 1";
    }));
    Engine::Json::Value fish;
    // Read from the untouched sample, not from the copy whose Fish rows are already broken.
    ASSERT_TRUE(Engine::Json::parse(slurp(sample / "Table" / "FishTable.json"), fish));
    expected.push_back(edit("MapQuest", [&](Engine::Json::Value& rows) {
        const int map = rows[0]["mapId"].get<int>();
        for (const auto& f : fish) {
            bool here = false;
            for (const auto& m : f["habitatMapIds"]) here = here || m.get<int>() == map;
            // Picks the first fish that has habitats but not this map. For map 3, a fish with
            // habitats 1 and 2 is taken, while one with 2 and 3 or with none is passed over. If no
            // fish fits, the row stays as it is and the expected message is not provoked.
            if (!here && !f["habitatMapIds"].empty()) {
                rows[0]["questFishId"] = f["id"];
                break;
            }
        }
        return "MapQuestTable row " + id(rows[0]) + ": its quest fish does not live on the map";
    }));
    expected.push_back(edit("Coupon", [&](Engine::Json::Value& rows) {
        // Has the right shape but a month 13, so a check of digits and dashes alone would let it
        // through.
        rows[0]["startDate"] = "2026-13-01";
        return "CouponTable row " + id(rows[0]) + ": the date 2026-13-01 is not yyyy-MM-dd";
    }));
    expected.push_back(edit("Common", [&](Engine::Json::Value& rows) {
        // Finds the row by id rather than by position, because the expected message names row 5.
        for (auto& row : rows)
            if (row["id"].get<int>() == 5) row["value"] = "five";
        return "CommonTable row 5: \"five\" does not read as a whole number";
    }));
    expected.push_back(edit("DailyReserve", [&](Engine::Json::Value& rows) {
        // A 0 is an ordinary end in the Rod table, but here validate must report it.
        rows.back()["nextId"] = 0;
        return "DailyReserveTable row " + id(rows.back()) + ": ends the chain";
    }));
    expected.push_back(edit("BossQuest", [&](Engine::Json::Value& rows) {
        // Relies on the first row having a mapId other than 9.
        rows[0]["id"] = 9;
        return "BossQuestTable row 9: the id differs from its mapId";
    }));

    ToolRun bad = run({"validate", copy.string(), "--keys", m_keys});
    EXPECT_EQ(bad.status, 1);
    // One run has to report all the breaks together; their order does not matter. A failure prints
    // the text that was not found, followed by the tool's whole error output.
    for (const std::string& text : expected) EXPECT_NE(bad.err.find(text), std::string::npos) << text << "\n" << bad.err;
}

TEST_F(DataToolTest, ValidateListsEmptyTablesAndMissingNamedRows) {
    fs::path src = minimalSource();
    // Still a JSON array, so the message must be about the rows it lacks and not about its form.
    spit(src / "Table" / "BuffTable.json", "[]");
    ToolRun r = run({"validate", src.string(), "--keys", m_keys});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("BuffTable: has no rows"), std::string::npos) << r.err;
    // The bare tables hold only a row with id 1, so ids the game's enumerations name, such as
    // 10000 and 1400, have no row.
    EXPECT_NE(r.err.find("ResourceTable: eResource 10000 has no row"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("TutorialTable: eTutorial 1400 has no row"), std::string::npos) << r.err;
}

// After a build with the sample data, the resource folder holds every table, readable with the build's key.
TEST(BuiltResources, HoldEveryTableDecryptingToAJsonArray) {
    fs::path resources = binaryDir() / "Resources";
    // Either missing piece is enough to stop here: no sample tables to pack from, or no Table
    // folder in the build's output.
    if (!fs::exists(sampleData() / "Table" / "FishTable.json") || !fs::exists(resources / "Table"))
        TIDECREST_PREREQUISITE_MISSING("this build packed no data");
    auto keys = GameCipherKey::readFile((resources / "Settings" / "CipherKey.json").string());
    // Fatal, because the loop dereferences the pair.
    ASSERT_TRUE(keys);
    for (const auto& info : GameTableManager::tables()) {
        // assetPath gives the path without an extension, so .txt is added to reach the file on
        // disk.
        fs::path asset = resources / (GameTableManager::assetPath(info.name) + ".txt");
        ASSERT_TRUE(fs::exists(asset)) << asset;
        // Takes the IV before the key, the same order as Engine::Aes::encryptText.
        std::string plain = Corvex::AES::Decode(slurp(asset), keys->iv, keys->key);
        Engine::Json::Value json;
        ASSERT_TRUE(Engine::Json::parse(plain, json)) << asset;
        EXPECT_TRUE(json.is_array()) << asset;
        // An empty array would pass the check above, so a table without rows is caught separately.
        EXPECT_FALSE(json.empty()) << asset;
    }
}

}  // namespace
