// The game in a real window: under a virtual X display (Xvfb) the executable opens its window, takes a
// click through SDL's event queue and shows the same picture it captures from its frame buffer.
#include <gtest/gtest.h>


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/App/Window/ChildLeakCheck.h"
#include "tests/support/Prerequisite.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        fs::path p = fs::path(dir) / name;
        if (fs::exists(p)) return p.string();
    }
    return {};
}

class WindowRunTest : public testing::Test {
protected:
    void TearDown() override {
        TestSupport::ChildLeakCheckOff::restore();
        unsetenv("SDL_AUDIODRIVER");
    }
    void SetUp() override {
        m_xvfb = findOnPath("Xvfb");
        if (m_xvfb.empty()) TIDECREST_PREREQUISITE_MISSING("Xvfb is not installed");
        m_game = TestSupport::binaryDir() + "/tidecrest";
        ASSERT_TRUE(fs::exists(m_game)) << m_game;
        m_dir = TestSupport::makeTempDir("window");
        // A sound device that needs no hardware, so the mix really goes out.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The display, sound and font libraries keep (and unload) their own allocations at exit: the game's
        // process is not leak-checked here; the engine's own tests are.
        TestSupport::ChildLeakCheckOff::apply();
    }

    // The X server picks a free display number itself and reports it (-displayfd), so window tests run side
    // by side, or beside any other X server on the machine, never share a display; the game starts once the
    // server has answered, and the server goes with the game. -noreset: the game looks for a display, lets go
    // of it, then opens its window; a server that resets when its last client leaves can refuse that second
    // connection on a busy machine. SDL is held to X11, so the test never passes on a fallback driver.
    TestSupport::ToolRun runGame(std::vector<std::string> gameArgs, const std::string& signalWhenFileIsWritten = "") {
        static const char* script =
            "f=\"$1\"; x=\"$2\"; ready=\"$3\"; sig=\"$4\"; shift 4\n"
            "\"$x\" -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp -noreset 3>\"$f\" >/dev/null 2>&1 &\n"
            "server=$!\n"
            "i=0; while [ ! -s \"$f\" ] && [ $i -lt 1000 ]; do sleep 0.02; i=$((i+1)); done\n"
            "if [ ! -s \"$f\" ]; then kill $server 2>/dev/null; echo 'the X server did not start' >&2; exit 125; fi\n"
            "if [ -z \"$sig\" ]; then DISPLAY=\":$(cat \"$f\")\" SDL_VIDEODRIVER=x11 \"$@\"; status=$?\n"
            "else\n"
            "  DISPLAY=\":$(cat \"$f\")\" SDL_VIDEODRIVER=x11 \"$@\" & game=$!\n"
            "  i=0; while [ ! -s \"$ready\" ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i+1)); done\n"
            "  kill -\"$sig\" $game; wait $game; status=$?\n"
            "fi\n"
            "kill $server 2>/dev/null; wait $server 2>/dev/null\n"
            "exit $status\n";
        std::string ready, sig;
        if (!signalWhenFileIsWritten.empty()) {
            sig = signalWhenFileIsWritten.substr(0, signalWhenFileIsWritten.find(':'));
            ready = signalWhenFileIsWritten.substr(sig.size() + 1);
        }
        std::vector<std::string> args = {"-c", script, "window-run", m_dir + "/display", m_xvfb, ready, sig, m_game,
                                         "--data-dir", m_dir};
        args.insert(args.end(), gameArgs.begin(), gameArgs.end());
        return TestSupport::runTool("/bin/sh", args, m_dir);
    }

    std::string m_xvfb, m_game, m_dir;
};

TEST_F(WindowRunTest, AClickReachesTheGameAndTheWindowShowsTheFrameBuffer) {
    const std::string frame = m_dir + "/frame.png", shown = m_dir + "/shown.png";
    auto run = runGame({"--frames", "90", "--click", "200,300", "--click", "500,900", "--screenshot", frame,
                        "--window-shot", shown});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("GameWindow: 720x1280"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("AudioOutput: "), std::string::npos) << run.err;
    // Window pixels (top-left origin) are screen pixels from the bottom: 1280 - 300 - 1 and 1280 - 900 - 1.
    EXPECT_NE(run.out.find("touch 0 Began at (200, 979)\ntouch 0 Ended at (200, 979)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("touch 0 Began at (500, 379)\ntouch 0 Ended at (500, 379)\n"), std::string::npos) << run.out;

    std::optional<Engine::Texture2D> a = Engine::PngFile::read(frame);
    std::optional<Engine::Texture2D> b = Engine::PngFile::read(shown);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width(), 720);
    ASSERT_EQ(a->height(), 1280);
    ASSERT_EQ(b->width(), a->width());
    ASSERT_EQ(b->height(), a->height());
    int different = 0;
    for (size_t i = 0; i < a->pixels().size(); ++i) {
        const Engine::Color32 p = a->pixels()[i], q = b->pixels()[i];
        if (p.r != q.r || p.g != q.g || p.b != q.b) ++different;
    }
    EXPECT_EQ(different, 0);
    // The last touch is marked with the bobber sprite from the generated atlas: drawn, not empty.
    Engine::Color32 mark = a->getPixel(500, 379 - 10);
    EXPECT_GT(mark.r + mark.g + mark.b, 200) << int(mark.r) << "," << int(mark.g) << "," << int(mark.b);
}

TEST_F(WindowRunTest, ClosingTheWindowQuitsCleanlyAndKeepsTheStore) {
    // No frame limit: only the close ends the run.
    auto run = runGame({"--close-at", "20"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("window closed after 21 frames"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_dir + "/prefs.db"));
    // The store opens again after the clean quit.
    auto again = runGame({"--headless", "--frames", "5"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err.find("damaged"), std::string::npos) << again.err;
}

// SIGTERM (and Ctrl+C, the same path) ends the window's loop as its close button does.
TEST_F(WindowRunTest, ASigtermClosesTheWindowAsItsCloseDoes) {
    const std::string script = m_dir + "/wait.txt", ready = m_dir + "/ready.png";
    std::ofstream(script) << "30 shot " << ready << "\n200000 key back\n";
    auto run = runGame({"--input", script}, "TERM:" + ready);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("tidecrest: SIGTERM, quitting\n"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("window closed after "), std::string::npos) << run.out;
    auto again = runGame({"--headless", "--frames", "5"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err.find("damaged"), std::string::npos) << again.err;
}

TEST_F(WindowRunTest, HeadlessStaysWithoutAWindowEvenWithADisplay) {
    auto run = runGame({"--headless", "--frames", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("GameWindow:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("AudioOutput: "), std::string::npos) << run.err;
}

// The input script in the window: its steps go into SDL's event queue as mouse and key events, at the window
// pixel under each canvas point, and leave the same records as the headless run of the same file.
TEST_F(WindowRunTest, AnInputScriptPlaysThroughTheWindowsEventQueue) {
    const std::string script = m_dir + "/tap.txt", shot = m_dir + "/after-tap.png";
    std::ofstream(script) << "# a new player taps the welcome box\n900 down 360 900\n904 up\n950 shot " << shot << "\n";
    auto run = runGame({"--frames", "960", "--input", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("GameWindow: 720x1280"), std::string::npos) << run.err;
    // Canvas (360, 900) is window pixel (360, 900) of the 720 x 1280 window: screen (360, 1280 - 900 - 1).
    EXPECT_NE(run.out.find("touch 0 Began at (360, 379)\ntouch 0 Ended at (360, 379)\n"), std::string::npos) << run.out;
    auto saves = TestSupport::runTool(TestSupport::binaryDir() + "/tidecrest-data",
                                      {"saves", "--data-dir", m_dir, "--key", "Tutorial"}, m_dir);
    ASSERT_EQ(saves.status, 0) << saves.err;
    EXPECT_NE(saves.out.find("\"tableId\":1,\"isClear\":true"), std::string::npos) << saves.out;
    EXPECT_NE(saves.out.find("\"tableId\":2,\"isClear\":false"), std::string::npos) << saves.out;
    std::optional<Engine::Texture2D> picture = Engine::PngFile::read(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 720);
    EXPECT_EQ(picture->height(), 1280);
}

// The shipped first session in the window: every touch through SDL's event queue, every frame on the design's
// frame time, so it leaves the records its headless run leaves.
TEST_F(WindowRunTest, TheFirstSessionPlaysInTheWindowAsItDoesHeadless) {
#if defined(__SANITIZE_ADDRESS__)
    // The whole first session drawn in the window runs past the test time limit under the sanitizers; the plain
    // builds play it, and the sanitized run still plays the shorter window tests.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    const std::string route = TestSupport::sourceDir() + "/tests/Input/first-session.txt";
    auto run = runGame({"--input", route});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("GameWindow: 720x1280"), std::string::npos) << run.err;
    const std::string data = TestSupport::binaryDir() + "/tidecrest-data";
    auto tutorial = TestSupport::runTool(data, {"saves", "--data-dir", m_dir, "--key", "Tutorial"}, m_dir);
    ASSERT_EQ(tutorial.status, 0) << tutorial.err;
    for (int id : {1, 2, 3, 4, 5, 200, 201, 300, 301, 302, 700, 701})
        EXPECT_NE(tutorial.out.find("\"tableId\":" + std::to_string(id) + ",\"isClear\":true"), std::string::npos)
            << "step " << id << ": " << tutorial.out;
    auto carry = TestSupport::runTool(data, {"saves", "--data-dir", m_dir, "--key", "Carry"}, m_dir);
    EXPECT_NE(carry.out.find("{\"carryDatas\":[]}"), std::string::npos) << carry.out;
    auto catalogue = TestSupport::runTool(data, {"saves", "--data-dir", m_dir, "--key", "Catalog"}, m_dir);
    EXPECT_EQ(catalogue.out.find("\"fishIds\":[]"), std::string::npos) << catalogue.out;
}

TEST_F(WindowRunTest, TheWindowTestSwitchesAreRefusedWhenMalformed) {
    auto run = runGame({"--frames", "5", "--click", "12;40"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--click needs a window point X,Y"), std::string::npos) << run.err;
}

}  // namespace
