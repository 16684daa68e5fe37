#pragma once
// Start-up and the main loop of the game executable: reads the command line, registers the content, loads
// the start scene and runs frames on the engine's driver until done.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Time/DateTime.h"

namespace Engine {
class GameWindow;
}
class InputPlayer;

struct GameOptions {
    bool headless = false;
    std::optional<int> frames;  // run exactly this many frames, then exit
    std::string dataDir;        // empty: the default data folder
    std::string screenshot;     // write the last frame as a PNG here
    // Test switches of the window: what the window shows at the end as a PNG, and left clicks (window
    // pixels) put into SDL's event queue, one every few frames from the fifth; each touch the game then sees is
    // logged.
    std::string windowShot;
    std::vector<std::pair<int, int>> clicks;
    std::optional<int> closeAt;  // the window is closed (SDL's quit event) at this frame
    // Timed touches played through the mouse's path (see InputScript); headless without --frames the run
    // ends a short settle after the last step.
    std::string input;
    // The random generator's start. A scripted run starts from kScriptSeed unless one is given, so the same
    // touches meet the same fish; an unscripted run is seeded from the clock.
    std::optional<uint64_t> seed;
    // The device clock's reading at launch (UTC); from there it runs in real time. A scripted run starts at
    // kScriptClock unless one is given, so a route meets the same dated gifts and events on any day it is
    // played; an unscripted run reads the machine's clock.
    std::optional<Engine::DateTime> clock;
    // A link the game is opened from, as a phone opens it from an invitation (an empty string: none).
    std::string link;
    // The clipboard of a run without a window, kept in this file (empty: this process's own).
    std::string clipboard;
    bool help = false;  // print the usage and stop
    float frameDelta = 1.0f / 60.0f;
};

class GameHost {
public:
    // Headless runs without --frames stop at a quit request or after this many frames.
    static constexpr int kMaxHeadlessFrames = 60 * 60 * 5;
    // Frames a headless run with an input script goes on after its last step, for what the step set off.
    static constexpr int kInputSettleFrames = 30;
    static constexpr uint64_t kScriptSeed = 20261229;
    // 2026-11-16 09:00 UTC, a Monday outside every dated gift of the tables.
    static Engine::DateTime scriptClock();
    // "YYYY-MM-DDTHH:MM[:SS][Z]", read as UTC; none when the text is not such a moment.
    static std::optional<Engine::DateTime> parseClock(const std::string& text);

    // The options, or none with `error` set.
    static std::optional<GameOptions> parseArgs(const std::vector<std::string>& args, std::string& error);
    static std::string usage();

    // Scenes and templates of the game; add new registration calls here.
    static void registerContent();

    // Runs the game; returns the process exit code.
    static int run(const GameOptions& options);
    // Frames the last run stepped.
    static int framesRun();
    // Whether the last run had a window.
    static bool ranWindowed();

private:
    static void runWindowed(Engine::GameWindow& window, const GameOptions& options, InputPlayer* input, int& exitCode);
    static void runHeadless(const GameOptions& options, InputPlayer* input, int& exitCode);
};
