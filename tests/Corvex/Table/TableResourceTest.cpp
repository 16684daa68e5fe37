/*
 * Checks table loading and JSON reading and writing against real files in a temporary resource
 * folder. The fixture points the engine's resource folder there and writes one encrypted table,
 * which the tests load both at once and over frames. Resource names are given without their
 * extension, while the serializer takes a full file path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Corvex/AES/AES.h"
#include "Corvex/Serialize/Deserializer.h"
#include "Corvex/Serialize/Serializer.h"
#include "Corvex/Table/Table.h"
#include "Corvex/Table/TableRead.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Paths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class LevelRow : public Corvex::TableRow {
public:
    int level = 0;
    // Naming the base makes its id part of the JSON members, next to level.
    TIDECREST_JSON_FIELDS_WITH_BASE(LevelRow, Corvex::TableRow, level)
};

struct Settings {
    int volume = 3;
    std::string name;
    TIDECREST_JSON_FIELDS(Settings, volume, name)
};

const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";
const char* kKey = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";

// Tables as the game reads them: files of the resource folder.
class ResourceFolder : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_dir = TestSupport::makeTempDir("tableres");
        // The resource folder is a global setting, so the old one is kept and put back in
        // TearDown().
        m_previous = Engine::Paths::resourceDir();
        Engine::Paths::setResourceDir(m_dir);
        // Id 2 is written before id 1 so that a load that sorted its rows would be noticed.
        write("Table/LevelTable.txt", Corvex::AES::Encode(R"([{"id":2,"level":20},{"id":1,"level":10}])", kIv, kKey));
    }
    void TearDown() override {
        Engine::Paths::setResourceDir(m_previous);
        fs::remove_all(m_dir);
        EngineFixture::TearDown();
    }
    void write(const std::string& rel, const std::string& text) {
        fs::path path = fs::path(m_dir) / rel;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string m_dir;
    std::string m_previous;
};

TEST_F(ResourceFolder, SynchronousAndAsynchronousLoadsReadTheEncryptedAsset) {
    Corvex::Table<LevelRow> now;
    now.load("Table/LevelTable", kIv, kKey);
    EXPECT_EQ(now.getIds(), (std::vector<int>{2, 1}));

    Corvex::Table<LevelRow> later;
    auto op = later.loadAsync("Table/LevelTable", kIv, kKey);
    // The operation is polled frame by frame, and the table must outlive it because the rows
    // arrive there.
    EXPECT_TRUE(Engine::Driver::runUntil([&] { return op.isDone(); }, 10));
    EXPECT_EQ(later.getRow(1)->level, 10);
    EXPECT_FALSE(later.loadFailed());
}

TEST_F(ResourceFolder, DeserializerReadsResourcesAndSerializerWritesFiles) {
    // The member "extra" is unknown to Settings and is ignored here.
    write("Settings/Sound.json", R"({"volume":8,"name":"바다","extra":true})");
    Corvex::Deserializer reader;
    auto settings = reader.read<Settings>("Settings/Sound");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->volume, 8);
    EXPECT_EQ(settings->name, "바다");
    Engine::LogCapture log;
    EXPECT_FALSE(reader.read<Settings>("Settings/None").has_value());
    EXPECT_TRUE(log.contains("Failed Deserializer, not exist Settings/None"));

    Corvex::Serializer writer;
    std::string file = m_dir + "/out.json";
    writer.write(file, Settings{5, "tide"});
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, R"({"volume":5,"name":"tide"})");
    // The serializer does not create missing folders; it throws.
    EXPECT_THROW(writer.write(m_dir + "/no/such/folder/x.json", Settings{}), std::runtime_error);
}

}  // namespace
