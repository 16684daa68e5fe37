// How the game program behaves as a command: its usage, Ctrl+C and SIGTERM ending it as a closed window
// does, and one line on standard error when it runs headless for want of a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/App/Input/GameProgramFixture.h"

namespace fs = std::filesystem;

namespace {

class ProgramMannersTest : public TestSupport::GameProgramFixture {};

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(ProgramMannersTest, HelpPrintsTheUsageAndExits) {
    for (const char* help : {"--help", "-h"}) {
        auto run = game({help});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind("usage: tidecrest", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("--input FILE"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // Nothing else started: no data folder was made.
    auto quiet = game({"--help", "--data-dir", m_dir + "/data"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_FALSE(fs::exists(m_dir + "/data"));
    auto wrong = game({"--nope"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("unknown argument '--nope'"), std::string::npos) << wrong.err;
}

// The game taps the welcome step, shows that it got there with a shot, and is sent the signal while its
// script still has far to go: it quits at once, cleanly, with what it stored on disk.
TEST_F(ProgramMannersTest, CtrlCAndSigtermQuitAsClosingTheWindowDoes) {
    write("long.txt", "900 down 360 900\n904 up\n960 shot ready.png\n200000 key back\n");
    static const char* script =
        "cd \"$1\"; sig=\"$2\"; shift 2\n"
        "rm -f ready.png\n"
        "\"$@\" & game=$!\n"
        "i=0; while [ ! -s ready.png ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i+1)); done\n"
        "kill -\"$sig\" $game\n"
        "wait $game\n";
    for (const char* sig : {"INT", "TERM"}) {
        const std::string data = m_dir + "/data-" + sig;
        auto run = TestSupport::runTool("/bin/sh", {"-c", script, "signal", m_dir, sig, m_game, "--headless", "--input",
                                                    "long.txt", "--data-dir", data},
                                        m_dir);
        EXPECT_EQ(run.status, 0) << sig << "\n" << run.err;
        EXPECT_EQ(count(run.err, std::string("tidecrest: SIG") + sig + ", quitting\n"), 1u) << run.err;
        EXPECT_EQ(stepCleared(data, 1), "true") << sig;
        // The store opens again as after any clean quit.
        auto again = game({"--headless", "--frames", "3", "--data-dir", data});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.err.find("damaged"), std::string::npos) << again.err;
    }
}

TEST_F(ProgramMannersTest, ARunWithoutADisplaySaysItRunsHeadless) {
    const std::vector<std::string> noDisplay = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    auto run = game({"--frames", "3", "--data-dir", m_dir + "/data"}, noDisplay);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count(run.err, "running headless"), 1u) << run.err;
    EXPECT_NE(run.err.find("tidecrest: no display; running headless\n"), std::string::npos) << run.err;
    // Not on a stand-in driver that shows nothing.
    EXPECT_EQ(run.err.find("GameWindow:"), std::string::npos) << run.err;

    auto asked = game({"--headless", "--frames", "3", "--data-dir", m_dir + "/data"}, noDisplay);
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(asked.err.find("running headless"), std::string::npos) << asked.err;
}

}  // namespace
