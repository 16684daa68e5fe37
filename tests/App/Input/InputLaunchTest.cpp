// The game executable played from an input script, headless: the tap goes through the mouse's path into the
// first tutorial step's block, the records say so afterwards, and a bad script never starts a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/App/Input/GameProgramFixture.h"

namespace fs = std::filesystem;

namespace {

class InputLaunchTest : public TestSupport::GameProgramFixture {};

TEST_F(InputLaunchTest, ATapPlayedHeadlessReachesTheFirstStepsBlock) {
    // The welcome step is up well before frame 900 of a new player's launch.
    write("tap.txt",
          "# a new player taps the welcome box\n"
          "900 down 360 900\n"
          "904 up\n"
          "960 shot shots/after-tap.png\n");
    fs::create_directory(m_dir + "/shots");
    const std::string data = m_dir + "/data";
    auto run = game({"--headless", "--input", "tap.txt", "--data-dir", data});
    ASSERT_EQ(run.status, 0) << run.err;
    // Canvas (360, 900) is window pixel (540, 1350) of the 1080 x 1920 headless screen, seen from the bottom.
    EXPECT_NE(run.out.find("touch 0 Began at (540, 569)\ntouch 0 Ended at (540, 569)\n"), std::string::npos) << run.out;
    EXPECT_EQ(stepCleared(data, 1), "true");
    EXPECT_EQ(stepCleared(data, 2), "false");

    std::optional<Engine::Texture2D> shot = Engine::PngFile::read(m_dir + "/shots/after-tap.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);
    EXPECT_EQ(shot->height(), 1920);

    // Without the tap the step stays open: the tap, not the time, cleared it.
    write("wait.txt", "904 shot waited.png\n");
    const std::string other = m_dir + "/other";
    auto waited = game({"--headless", "--input", "wait.txt", "--data-dir", other});
    ASSERT_EQ(waited.status, 0) << waited.err;
    EXPECT_EQ(stepCleared(other, 1), "false");
    EXPECT_TRUE(fs::exists(m_dir + "/waited.png"));
}

TEST_F(InputLaunchTest, ABadScriptIsRefusedBeforeTheRunStarts) {
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"0 down 10 10\n4 up\n# fine so far\n9 tap 3 4\n", "bad.txt:4: unknown step 'tap'"},
        {"0 down 10 10\n8 up\n7 key back\n", "bad.txt:3: frame 7 comes before frame 8"},
        {"2 shot missing/x.png\n", "bad.txt:1: the folder of the shot missing/x.png does not exist"},
    };
    for (const Case& c : cases) {
        write("bad.txt", c.text);
        const std::string data = m_dir + "/refused";
        auto run = game({"--headless", "--input", "bad.txt", "--data-dir", data});
        EXPECT_EQ(run.status, 2) << c.text;
        EXPECT_NE(run.err.find("tidecrest: " + c.says), std::string::npos) << run.err;
        // Nothing ran: no data folder, no store.
        EXPECT_FALSE(fs::exists(data)) << c.text;
    }
    auto none = game({"--headless", "--input", "no-such-file.txt"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("no-such-file.txt: the input file cannot be read"), std::string::npos) << none.err;
}

}  // namespace
