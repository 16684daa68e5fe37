#pragma once
// Start-up and the main loop of the game executable: reads the command line, registers the content, loads
// the start scene and runs frames on the engine's driver until done.
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    bool headless = false;
    std::optional<int> frames;  // run exactly this many frames, then exit
    std::string dataDir;        // empty: the default data folder
    std::string screenshot;     // write the last frame as a PNG here
    float frameDelta = 1.0f / 60.0f;
};

class GameHost {
public:
    // Headless runs without --frames stop at a quit request or after this many frames.
    static constexpr int kMaxHeadlessFrames = 60 * 60 * 5;

    // The options, or none with `error` set.
    static std::optional<GameOptions> parseArgs(const std::vector<std::string>& args, std::string& error);
    static std::string usage();

    // Scenes and templates of the game; add new registration calls here.
    static void registerContent();

    // Runs the game; returns the process exit code.
    static int run(const GameOptions& options);
    // Frames the last run stepped.
    static int framesRun();
};
