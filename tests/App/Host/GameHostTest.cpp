/*
 * Checks the host from its command line to its exit code. The parsing tests call parseArgs, which
 * yields either options or a refusal with an error text, and compare both outcomes. The run tests
 * fill a GameOptions by hand, call run in this process and judge it by the returned code, the
 * frame counters, the engine state left behind and the files on disk. Since that state outlives a
 * run, tests that override reachability or the resource folder put it back at their end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "App/GameHost.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/Texture2D.h"
#include "Scripts/Game/GameProcessState.h"
#include "tests/support/TestSupport.h"

namespace {
// The host runs the whole game: each test starts and ends with the game's reset list, as the launches do.
class GameHostTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameProcessState(); }
    void TearDown() override { resetGameProcessState(); }
};
}  // namespace

TEST_F(GameHostTest, ParsesTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        bool headless;
        // The other expected values of a refused row are fillers: the loop moves on before
        // comparing them.
        int frames;  // -1: none
        std::string dataDir;
    };
    // The refused frame counts fail in different ways: no value, a trailing letter, a minus sign,
    // and 99999999999, which is past the 2147483647 a 32-bit int can hold.
    const Case cases[] = {
        {{}, true, false, -1, ""},
        {{"--headless", "--frames", "120"}, true, true, 120, ""},
        {{"--data-dir", "/tmp/x", "--headless"}, true, true, -1, "/tmp/x"},
        {{"--frames"}, false, false, -1, ""},
        {{"--frames", "12x"}, false, false, -1, ""},
        {{"--frames", "-3"}, false, false, -1, ""},
        {{"--frames", "99999999999"}, false, false, -1, ""},
        {{"--window"}, false, false, -1, ""},
    };
    for (const auto& k : cases) {
        // Fresh for each row, so a refusal has to write its own text; one left by an earlier row
        // cannot satisfy the check below.
        std::string error;
        auto o = GameHost::parseArgs(k.args, error);
        ASSERT_EQ(o.has_value(), k.ok) << testing::PrintToString(k.args);
        if (!o) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o->headless, k.headless);
        // An absent count reads as the table's -1, which keeps a run without a limit distinct from
        // one of 0 frames.
        EXPECT_EQ(o->frames.value_or(-1), k.frames);
        EXPECT_EQ(o->dataDir, k.dataDir);
    }
}

TEST_F(GameHostTest, ParsesTheInputAndHelpSwitches) {
    std::string error;
    auto o = GameHost::parseArgs({"--headless", "--input", "first.txt", "--frames", "10"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->input, "first.txt");
    EXPECT_FALSE(o->help);
    for (const char* help : {"--help", "-h"}) {
        auto h = GameHost::parseArgs({help}, error);
        ASSERT_TRUE(h) << error;
        EXPECT_TRUE(h->help);
    }
    EXPECT_FALSE(GameHost::parseArgs({"--input"}, error));
    EXPECT_NE(error.find("--input needs"), std::string::npos) << error;
    // An empty file name is refused just as a missing one is.
    EXPECT_FALSE(GameHost::parseArgs({"--input", ""}, error));
    EXPECT_NE(GameHost::usage().find("--input FILE"), std::string::npos);
}

TEST_F(GameHostTest, ParsesTheLinkAndClipboardSwitches) {
    std::string error;
    // The link carries a query with its own ? and = signs, and has to come through unsplit and
    // unchanged.
    auto o = GameHost::parseArgs({"--headless", "--link", "https://tidecrest.example/pvp?rn=1503", "--clipboard", "clip.txt"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->link, "https://tidecrest.example/pvp?rn=1503");
    EXPECT_EQ(o->clipboard, "clip.txt");
    for (const char* s : {"--link", "--clipboard"}) {
        EXPECT_FALSE(GameHost::parseArgs({s}, error)) << s;
        EXPECT_NE(error.find(std::string(s) + " needs"), std::string::npos) << error;
        EXPECT_FALSE(GameHost::parseArgs({s, ""}, error)) << s;
        EXPECT_NE(error.find(std::string(s) + " needs"), std::string::npos) << error;
    }
    EXPECT_NE(GameHost::usage().find("--link URL"), std::string::npos);
    EXPECT_NE(GameHost::usage().find("--clipboard FILE"), std::string::npos);
}

TEST_F(GameHostTest, ReadsTheClockSwitchAsAUtcMoment) {
    struct Case {
        const char* text;
        bool ok;
        int year, month, day, hour, minute, second;
    };
    // Seconds and the closing Z are optional, and a space may stand for the T, but a date alone is
    // refused. 29 February passes in 2024, a leap year, and fails in 2025. "1a" and "+026" guard
    // against lenient number reading, which would take them as 1 and 26.
    const Case cases[] = {
        {"2026-12-05T08:30", true, 2026, 12, 5, 8, 30, 0},
        {"2026-12-05T08:30:15Z", true, 2026, 12, 5, 8, 30, 15},
        {"2024-02-29 23:59", true, 2024, 2, 29, 23, 59, 0},
        {"2025-02-29T10:00", false, 0, 0, 0, 0, 0, 0},
        {"2026-13-01T10:00", false, 0, 0, 0, 0, 0, 0},
        {"2026-12-05T25:00", false, 0, 0, 0, 0, 0, 0},
        {"2026-12-05", false, 0, 0, 0, 0, 0, 0},
        {"2026-1a-05T10:00", false, 0, 0, 0, 0, 0, 0},
        {"+026-12-05T10:00", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        std::string error;
        auto o = GameHost::parseArgs({"--clock", k.text}, error);
        ASSERT_EQ(o.has_value(), k.ok) << k.text;
        if (!o) {
            EXPECT_NE(error.find("--clock needs"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(o->clock) << k.text;
        // Only accepted rows get this far, so the parts form a real date and the result can be
        // dereferenced; month 0 and day 0 of the refused rows name no date.
        const Engine::DateTime want =
            *Engine::DateTime::fromParts(k.year, k.month, k.day, k.hour, k.minute, k.second, 0, Engine::DateTimeKind::Utc);
        EXPECT_EQ(o->clock->ticks(), want.ticks()) << k.text;
    }
    std::string error;
    EXPECT_FALSE(GameHost::parseArgs({"--clock"}, error));
}

// A script that cannot be played is refused before anything starts: no data folder, no frame.
TEST_F(GameHostTest, ARefusedInputScriptRunsNothing) {
    const std::string dir = TestSupport::makeTempDir("host-input");
    std::FILE* f = std::fopen((dir + "/bad.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("0 down 10 10\n1 up\n2 down 900 10\n", f);
    // Closed before the run, because the text may stay in the stream's buffer until then and the
    // host opens the file by its path.
    std::fclose(f);
    GameOptions o;
    o.headless = true;
    o.input = dir + "/bad.txt";
    o.dataDir = dir + "/data";
    // 2 marks a refused script, apart from the 0 of a finished run and the 1 of a screenshot that
    // could not be written.
    EXPECT_EQ(GameHost::run(o), 2);
    EXPECT_EQ(GameHost::framesRun(), 0);
    EXPECT_EQ(Engine::Time::frameCount(), 0);
    // Mode "rb" never creates a file, so a null pointer here shows that the run left no store
    // behind.
    std::FILE* data = std::fopen((dir + "/data/prefs.db").c_str(), "rb");
    EXPECT_EQ(data, nullptr);
    if (data) std::fclose(data);
}

TEST_F(GameHostTest, HeadlessRunsFromTheStartSceneForTheFramesAsked) {
    // No store page here: the version check answers at once.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    GameOptions o;
    o.headless = true;
    o.frames = 120;
    o.dataDir = TestSupport::makeTempDir("host");
    EXPECT_EQ(GameHost::run(o), 0);
    EXPECT_EQ(GameHost::framesRun(), 120);
    // The engine's count agrees with the host's: it starts from zero for this run and advances
    // once per host frame.
    EXPECT_EQ(Engine::Time::frameCount(), 120);
    // The start scene has handed over to the logo scene (the launch tests follow it on to the single game).
    EXPECT_NE(Engine::Scenes::activeScene(), "Start");
    EXPECT_TRUE(Engine::Application::isQuitting());
    // The checks above are all EXPECTs, so this is reached even when one fails and the override
    // does not leak into the next test.
    Engine::Network::clearOverride();
}

TEST_F(GameHostTest, HeadlessWithoutFrameCountStopsAtQuitRequest) {
    GameOptions o;
    o.headless = true;
    o.dataDir = TestSupport::makeTempDir("host");
    // With no frame count set, this request is what ends the run. It is made beforehand, so run
    // must keep it and look at it before the first frame, hence 0 frames.
    Engine::Application::quit();
    EXPECT_EQ(GameHost::run(o), 0);
    EXPECT_EQ(GameHost::framesRun(), 0);
}

TEST_F(GameHostTest, ScreenshotWritesTheLastFrameAsPng) {
    GameOptions o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = TestSupport::makeTempDir("host");
    o.screenshot = o.dataDir + "/frame.png";
    EXPECT_EQ(GameHost::run(o), 0);
    std::FILE* f = std::fopen(o.screenshot.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // A PNG opens with an eight-byte signature whose second to fourth bytes are the letters P, N,
    // G. The zero fill keeps a short read from matching by chance.
    unsigned char magic[8] = {0};
    EXPECT_EQ(std::fread(magic, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');

    std::string error;
    EXPECT_FALSE(GameHost::parseArgs({"--screenshot"}, error).has_value());
    // The folder does not exist and the host does not make it, so the frames run but the picture
    // cannot be written, and the code is 1.
    o.screenshot = o.dataDir + "/no-such-folder/frame.png";
    EXPECT_EQ(GameHost::run(o), 1);
}

// A headless run that draws nothing never decodes an atlas picture (most of what a start used to cost); one
// that writes a screenshot has them all decoded by the time it ends.
TEST_F(GameHostTest, AtlasPicturesAreDecodedOnlyByARunThatDraws) {
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    // The resource folder is a process-wide setting; the old one is kept to be restored at the
    // end.
    const std::string resources = Engine::Paths::resourceDir();
    Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
    GameOptions o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = TestSupport::makeTempDir("host");
    // The run without a screenshot goes first, before the other run in this test has had a reason
    // to decode anything.
    ASSERT_EQ(GameHost::run(o), 0);
    std::shared_ptr<Engine::Sprite> bobber = Engine::SpriteAtlasLoader::find("bobber");
    ASSERT_TRUE(bobber) << "the build's atlases (tidecrest-data art) are missing";
    // The sprite can be found and has its texture while the pixels are still undecoded; asking for
    // either does not trigger the decoding.
    EXPECT_FALSE(bobber->texture()->pixelsReady());

    o.screenshot = o.dataDir + "/frame.png";
    ASSERT_EQ(GameHost::run(o), 0);
    for (const char* name : {"bobber", "fish_0001"}) {
        // Looked up again, as bobber still holds the sprite found after the first run.
        std::shared_ptr<Engine::Sprite> s = Engine::SpriteAtlasLoader::find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_TRUE(s->texture()->pixelsReady()) << name;
    }
    // The atlases stay loaded after run returns, as the lookups above rely on, so they are dropped
    // by hand.
    Engine::SpriteAtlasLoader::clear();
    Engine::Paths::setResourceDir(resources);
    Engine::Network::clearOverride();
}
