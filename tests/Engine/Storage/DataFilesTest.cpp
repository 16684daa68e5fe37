/*
 * Checks reading, writing, listing and removing files by a name relative to the data folder. The
 * fixture points that folder at a fresh temporary one, so files can also be placed or inspected
 * there directly. Names that lead out of the folder must be refused with a logged error.
 */
#include "Engine/Storage/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TestSupport::makeTempDir("datafiles");
        Engine::Paths::setDataDir(m_dir);
    }
    void TearDown() override {
        Engine::Paths::setDataDir("");
        // The overload with an error code does not throw, so a failed cleanup cannot end the test
        // run.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string m_dir;
};

TEST_F(DataFilesTest, WritesReplaceAtomicallyAndReadBack) {
    ASSERT_TRUE(Engine::DataFiles::writeText("save/cloud.json", "{\"a\":1}"));
    // The second text differs in length and is not ASCII, so leftovers of the first or a changed
    // encoding would show.
    ASSERT_TRUE(Engine::DataFiles::writeText("save/cloud.json", "낚시 두 번째"));
    EXPECT_EQ(Engine::DataFiles::readText("save/cloud.json"), "낚시 두 번째");
    EXPECT_TRUE(Engine::DataFiles::exists("save/cloud.json"));
    EXPECT_EQ(Engine::DataFiles::pathOf("save/cloud.json"), m_dir + "/save/cloud.json");
    // An absolute name has no place in the folder and gives an empty path.
    EXPECT_EQ(Engine::DataFiles::pathOf("/etc/passwd"), "");
    EXPECT_FALSE(Engine::DataFiles::readText("/etc/passwd"));
    // Nothing but the target is left in the folder.
    EXPECT_EQ(Engine::DataFiles::list("", "save"), std::vector<std::string>{"cloud.json"});
    Engine::Bytes bytes{0, 1, 2, 255};
    ASSERT_TRUE(Engine::DataFiles::writeBytes("shot.png", bytes));
    EXPECT_EQ(Engine::DataFiles::readBytes("shot.png"), bytes);
    ASSERT_TRUE(Engine::DataFiles::writeText("empty.txt", ""));
    // An empty file reads as an empty text, which differs from the missing result of a file that
    // cannot be read.
    EXPECT_EQ(Engine::DataFiles::readText("empty.txt"), "");
}

TEST_F(DataFilesTest, ListsByExtensionInNameOrder) {
    // `b.png` is written before `a.png` to show that the order comes from the names;
    // `notes.png.txt` counts by its ending only.
    for (const char* name : {"b.png", "a.png", "c.jpg", "notes.png.txt"}) ASSERT_TRUE(Engine::DataFiles::writeText(name, "x"));
    // A folder is not listed, even when its name ends in the wanted extension.
    fs::create_directories(fs::path(m_dir) / "dir.png");
    EXPECT_EQ(Engine::DataFiles::list(".png"), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(Engine::DataFiles::list(".png", "missing").empty());
    EXPECT_TRUE(Engine::DataFiles::remove("a.png"));
    EXPECT_FALSE(Engine::DataFiles::exists("a.png"));
    EXPECT_FALSE(Engine::DataFiles::remove("a.png"));
}

TEST_F(DataFilesTest, MissingFilesAndEscapingNamesFailWithAnError) {
    Engine::LogCapture capture;
    EXPECT_FALSE(Engine::DataFiles::readText("nothing.json"));
    EXPECT_FALSE(Engine::DataFiles::writeText("../outside.txt", "x"));
    // Starts inside the folder, but the two `..` steps climb first to the data folder and then
    // above it.
    EXPECT_FALSE(Engine::DataFiles::readText("save/../../etc/passwd"));
    EXPECT_FALSE(fs::exists(fs::path(m_dir).parent_path() / "outside.txt"));
    // One error for each of the three failed calls above.
    EXPECT_EQ(capture.count(Engine::LogType::Error), 3);
}

}  // namespace
