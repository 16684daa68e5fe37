/*
 * Pins constant strings that the game relies on and tests how the cipher key pair is loaded. The
 * key tests write small JSON files to a temporary directory, point the TIDECREST_KEYS variable at
 * them and call reset() so that the next get() reads again. That order matters because a pair that
 * was read successfully is kept for the whole process. The last test reads the shipped key file
 * directly instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/Constant/GameConstants.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Constant/eStringGrade.h"
#include "tests/support/TestSupport.h"

namespace {

// Covers both edges: 0 and anything tried below it give an empty string, 7 is the largest grade
// with stars, and 8 is already outside.
TEST(eStringGrade, StarsInsideTheRangeAndEmptyOutside) {
    EXPECT_EQ(eStringGrade::get(-1), "");
    EXPECT_EQ(eStringGrade::get(0), "");
    EXPECT_EQ(eStringGrade::get(3), "★★★");
    EXPECT_EQ(eStringGrade::get(7), "★★★★★★★");
    EXPECT_EQ(eStringGrade::get(8), "");
}

TEST(StringKeys, NamesThatDifferFromTheirMembers) {
    EXPECT_EQ(ePool::CreatureGrowthDoneEffect, "FX_UI_CircleFlash");
    EXPECT_EQ(eCrewAni::Idle, "idle");
    EXPECT_EQ(eSprite::IconGold_GoldChest, "icon_gold_04");
    EXPECT_EQ(eStringDistance::Yard, 'y');
    EXPECT_EQ(GameConstants::SaveFileName, "TidecrestData_001");
    EXPECT_TRUE(GameConstants::ScreenShotPath().ends_with("/Screenshot_Tidecrest.png"));
}

// Gives each test its own directory. The environment variable and the kept pair belong to the
// process, so TearDown clears both and a later test does not see this one's key.
class KeyFileTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = TestSupport::makeTempDir("keys"); }
    void TearDown() override {
        unsetenv("TIDECREST_KEYS");
        GameCipherKey::reset();
        std::filesystem::remove_all(m_dir);
    }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = m_dir + "/" + name;
        // The unnamed stream is closed at the end of this statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(path) << text;
        return path;
    }
    std::string m_dir;
};

TEST_F(KeyFileTest, ReadsTheFileThatTheEnvironmentNames) {
    std::string path = write("keys.json", R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw=="})");
    // The last argument lets the call replace a value that is already set.
    setenv("TIDECREST_KEYS", path.c_str(), 1);
    GameCipherKey::reset();
    EXPECT_EQ(GameCipherKey::keyFilePath(), path);
    auto pair = GameCipherKey::get();
    EXPECT_TRUE(pair.valid());
    EXPECT_EQ(pair.iv, "AAECAwQFBgcICQoLDA0ODw==");
}

TEST_F(KeyFileTest, BrokenFilesGiveAnEmptyPairWithoutShowingTheKey) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"not JSON", "key=abc"},
        {"short key", R"({"key":"c2hvcnQ=","iv":"AAECAwQFBgcICQoLDA0ODw=="})"},
        {"iv of 8 bytes", R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgc="})"},
        {"unknown member", R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw==","x":1})"},
    };
    for (const auto& c : cases) {
        // setenv copies the text, so the temporary string from write() may go away at the end of
        // this statement.
        setenv("TIDECREST_KEYS", write("k.json", c.text).c_str(), 1);
        GameCipherKey::reset();
        // Created anew for each case, so the count below covers one read: a broken file must log
        // exactly one error.
        Engine::LogCapture log;
        EXPECT_FALSE(GameCipherKey::get().valid()) << c.what;
        EXPECT_EQ(log.count(Engine::LogType::Error), 1) << c.what;
        // Looks for the beginning of the key, so a message that quotes even a part of the file
        // starting there would fail.
        EXPECT_FALSE(log.contains("YD3rEBXKcb4rc67")) << c.what;
    }
    setenv("TIDECREST_KEYS", (m_dir + "/none.json").c_str(), 1);
    GameCipherKey::reset();
    EXPECT_TRUE(GameCipherKey::get().key.empty());
}

TEST_F(KeyFileTest, AFailedReadIsNotKeptAndTheNextGetReadsTheFileAgain) {
    const std::string path = m_dir + "/later.json";
    setenv("TIDECREST_KEYS", path.c_str(), 1);
    GameCipherKey::reset();
    {
        Engine::LogCapture log;
        EXPECT_FALSE(GameCipherKey::get().valid());
    }
    // There is no reset() between the failed get() and the next one. The second get() succeeds
    // just because the failure was not kept.
    write("later.json", R"({"key":"YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=","iv":"AAECAwQFBgcICQoLDA0ODw=="})");
    EXPECT_TRUE(GameCipherKey::get().valid());
    // Once read, the pair is kept even if the file goes.
    std::filesystem::remove(path);
    EXPECT_TRUE(GameCipherKey::get().valid());
}

TEST(KeyFile, TheShippedKeyFileHoldsAValidPair) {
    // Passes the path in, so neither the environment variable nor the kept pair has a say in the
    // result.
    auto pair = GameCipherKey::readFile(TestSupport::sourceDir() + "/Content/Settings/CipherKey.json");
    ASSERT_TRUE(pair);
    EXPECT_TRUE(pair->valid());
}

}  // namespace
