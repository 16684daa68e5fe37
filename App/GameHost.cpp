/*
 * Turns the command line into a GameOptions and plays one run of the game with it, returning the
 * process exit code. run() sets up in a fixed order: input script, data folder and log, seed and
 * clock, window, sprites, content and hooks, then the start scene. It hands over to runWindowed or
 * runHeadless, which share the frame counter at the top and let the input player act before each
 * engine step and write its shots after it. Both loops report failures through an exit code, so
 * run() can still take its pictures, save preferences and shut down in order.
 */
#include "App/GameHost.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "App/InputPlayer.h"
#include "App/InputScript.h"
#include "App/QuitSignals.h"
#include "Content/Scenes/SceneRegistry.h"
#include "Content/Scenes/StartScene.h"
#include "Content/Templates/Player/PlayerTemplates.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Game/PlatformServices.h"
#include "Scripts/Network/CloudServicesManager.h"
#include "Scripts/Social/DeepLinkManager.h"
#include "Scripts/Social/GameSocialManager.h"

namespace {

// Serves as both the number of the frame in progress and the count of finished ones: the loops
// raise it after the step, so the first frame is 0 and the value after the loop is the total.
int g_framesRun = 0;
// True only once the window has really opened. Delivery of input, audio, the clipboard and the
// choice of loop follow this and not the --headless switch, since a run that asked for a window
// may end up without one.
bool g_windowed = false;
// Id of the overlay added by markTouches, kept here because that function returns its hook's id.
// Zero means there is none to remove.
int g_markerOverlay = 0;

// Frames before the first test click, and between two.
constexpr int kFirstClickFrame = 5;
// Click n, counted from 0, goes out on frame 5 + n * 10, so three clicks land on frames 5, 15 and
// 25.
constexpr int kClickSpacing = 10;
// A frame that took longer than this (a breakpoint, a dragged window) counts as this long.
constexpr float kMaxWindowDelta = 0.1f;

// Answers from worker threads and the service stand-ins reach the game early in each frame.
std::vector<int> installPlatformHooks() {
    // The ids go back to run(), which needs them to take the hooks out again; a hook left in place
    // would still be there for a later run in the same process.
    return {
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate,
                               [] { Engine::HttpClient::instance().dispatchCompletions(); }, 0, "http completions"),
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] { Engine::CloudDatabase::dispatchCompletions(); },
                               0, "cloud database answers"),
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] { Engine::ServiceDispatcher::drain(); }, 0,
                               "service answers"),
    };
}

// The test switch's echo: every touch the game sees, as the frame's input sees it, on standard output (the
// game's settings may switch its log off).
int logTouches() {
    return Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] {
        // Indexed by the value of the touch's phase, so the names must stay in the order of the
        // TouchPhase enum.
        static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        for (const Engine::Touch& t : Engine::Input::touches()) {
            // A finger that rests or drags would print a line on every frame; only the start and
            // the end of a touch are worth one.
            if (t.phase == Engine::TouchPhase::Stationary || t.phase == Engine::TouchPhase::Moved) continue;
            std::printf("touch %d %s at (%d, %d)\n", t.fingerId, phases[static_cast<int>(t.phase)],
                        static_cast<int>(t.position.x), static_cast<int>(t.position.y));
            // Standard output is usually buffered in blocks when it goes to a pipe or file, so
            // without the flush a program reading along would get the lines late.
            std::fflush(stdout);
        }
    }, 1000, "touch echo");
}

// With the test switch, the last touch is marked with the bobber sprite, so a screenshot shows where it landed.
int markTouches() {
    // Static so that the hook, which writes it, and the overlay, which reads it, can share it
    // without a capture and after this function has returned.
    static Engine::Vector2 last{-1.0f, -1.0f};
    // The static outlives a run, so it is put back to "no touch yet" here; otherwise a second run
    // would open with the first run's mark.
    last = {-1.0f, -1.0f};
    int hook = Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] {
        // Nothing clears the position when the finger lifts, which is what leaves the mark
        // standing for a later screenshot.
        if (Engine::Input::touchCount() > 0) last = Engine::Input::getTouch(0).position;
    }, 1001, "touch marker");
    g_markerOverlay = Engine::SoftwareRenderer::addOverlay([](Engine::FrameBuffer& fb) {
        // A negative x stands for no touch so far.
        if (last.x < 0.0f) return;
        std::shared_ptr<Engine::Sprite> bobber = Engine::SpriteAtlasLoader::find("bobber");
        // A 64 by 64 square centred on the touch: a touch at (100, 200) gives a corner at (68,
        // 168).
        Engine::Rect at(last.x - 32.0f, last.y - 32.0f, 64.0f, 64.0f);
        // Without the sprite a plain dot still marks the spot, so the switch does not depend on
        // the atlas.
        if (!bobber) {
            fb.drawDot(last, 24.0f, Engine::Color{1.0f, 0.4f, 0.2f, 1.0f});
            return;
        }
        // The bobber is one area of its texture, so that area is passed along as the source. It is
        // a local because the draw call takes its address.
        Engine::Rect source = bobber->textureRect();
        fb.drawSprite(at, bobber->texture().get(), Engine::Color::white(), {}, false, false, &source);
    }, 1000);
    return hook;
}

// Reads "X,Y" and writes `out` only on success. from_chars skips no blanks and each number must
// use up its whole half, so "12,34" gives (12, 34), while "12, 34", "1,2,3" and "-1,5" are
// refused.
bool parseClick(const std::string& text, std::pair<int, int>& out) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    int x = 0, y = 0;
    std::string a = text.substr(0, comma), b = text.substr(comma + 1);
    auto [e1, c1] = std::from_chars(a.data(), a.data() + a.size(), x);
    auto [e2, c2] = std::from_chars(b.data(), b.data() + b.size(), y);
    if (c1 != std::errc() || c2 != std::errc() || e1 != a.data() + a.size() || e2 != b.data() + b.size() || x < 0 ||
        y < 0)
        return false;
    out = {x, y};
    return true;
}

// Takes zero as well as positive numbers, so "--frames 0" is valid and steps no frame at all.
// "12x", "-3", an empty text and a number too big for an int are refused, and `out` then keeps its
// value.
bool parsePositive(const std::string& text, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

// Dereferenced without a check because the parts are constants that form a real date; a change to
// them has to keep that true.
Engine::DateTime GameHost::scriptClock() {
    return *Engine::DateTime::fromParts(2026, 11, 16, 9, 0, 0, 0, Engine::DateTimeKind::Utc);
}

// Checks the shape first and the digits second, and leaves it to DateTime::fromParts whether the
// fields make a real date. A trailing Z is dropped before the length is measured, so both
// spellings meet the same fixed positions.
std::optional<Engine::DateTime> GameHost::parseClock(const std::string& text) {
    std::string t = text;
    if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.pop_back();
    // Fields at fixed places: 2026-11-16T09:00 and 2026-11-16T09:00:30.
    if (t.size() != 16 && t.size() != 19) return std::nullopt;
    // The length check above has to come first: it is what makes the fixed indexes here valid.
    if (t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') || t[13] != ':') return std::nullopt;
    if (t.size() == 19 && t[16] != ':') return std::nullopt;
    // The digit test is needed because from_chars accepts a minus sign: without it a day written
    // "-1" would be read as minus one.
    auto field = [&](size_t at, size_t length, int& out) {
        const char* first = t.data() + at;
        const char* last = first + length;
        if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return false;
        return std::from_chars(first, last, out).ec == std::errc();
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!field(0, 4, year) || !field(5, 2, month) || !field(8, 2, day) || !field(11, 2, hour) ||
        !field(14, 2, minute) || (t.size() == 19 && !field(17, 2, second)))
        return std::nullopt;
    // Four digits can still spell year 0000, which is turned down here before a date is built.
    if (year < 1) return std::nullopt;
    return Engine::DateTime::fromParts(year, month, day, hour, minute, second, 0, Engine::DateTimeKind::Utc);
}

std::string GameHost::usage() {
    return "usage: tidecrest [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--input FILE] [--seed N]\n"
           "                 [--clock YYYY-MM-DDTHH:MM] [--link URL] [--clipboard FILE] [--help]\n"
           "  --headless         run without a window (also when there is no display)\n"
           "  --frames N         run N frames, then quit\n"
           "  --data-dir DIR     the player's data folder (default $TIDECREST_HOME, else $XDG_DATA_HOME/tidecrest)\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --input FILE       play timed touches, one a line: FRAME down X Y | FRAME move X Y | FRAME up |\n"
           "                     FRAME key back | FRAME shot FILE | FRAME wait[-none] X Y [FRAMES] (until a button\n"
           "                     is under X Y, or none is; points of the 720x1280 canvas, top left 0 0;\n"
           "                     # comments); headless without --frames it ends shortly after the last step\n"
           "  --seed N           start the random generator from N (a scripted run: a fixed seed)\n"
           "  --clock MOMENT     the device clock at launch, UTC (a scripted run: 2026-11-16T09:00)\n"
           "  --link URL         open the game from a link, as from an invitation (its room number waits to be used)\n"
           "  --clipboard FILE   without a window, keep the clipboard in FILE (runs given one file share it)\n"
           "  --help             this text\n"
           "  test switches of the window: [--window-shot FILE] [--click X,Y]... [--close-at FRAME]";
}

// Walks the arguments once and stops at the first mistake, with `error` naming the switch and what
// it needs. A switch given twice keeps its last value, except --click, which adds a point each
// time.
std::optional<GameOptions> GameHost::parseArgs(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the argument that follows a switch, or sets `error` and returns null when the
        // list ends there. The pointer leads into `args`, so nothing is copied until the option is
        // stored.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            // Moving `i` here keeps the loop from reading the value as a switch of its own. The
            // value is taken whatever it looks like: "--input --headless" names a file called
            // "--headless".
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--input") {
            const std::string* v = value("a file of timed touches");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--input needs a file";
                return std::nullopt;
            }
            o.input = *v;
        } else if (a == "--link" || a == "--clipboard") {
            const std::string* v = value(a == "--link" ? "a link" : "a file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = a + (a == "--link" ? " needs a link" : " needs a file");
                return std::nullopt;
            }
            (a == "--link" ? o.link : o.clipboard) = *v;
        } else if (a == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            uint64_t n = 0;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The target is unsigned, so "-1" fails at its sign; "12x" fails the end check and a
            // number beyond 64 bits the error check. Zero is a real seed, told apart from no seed
            // by the optional.
            if (v->empty() || ec != std::errc() || end != v->data() + v->size()) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--clock") {
            const std::string* v = value("a moment, YYYY-MM-DDTHH:MM");
            if (!v) return std::nullopt;
            o.clock = parseClock(*v);
            if (!o.clock) {
                error = "--clock needs a moment as YYYY-MM-DDTHH:MM[:SS] (UTC), not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            const std::string* v = value("a frame count");
            if (!v) return std::nullopt;
            int n = 0;
            if (!parsePositive(*v, n)) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a PNG file name");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            o.screenshot = *v;
        } else if (a == "--window-shot") {
            const std::string* v = value("a PNG file name");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--window-shot needs a file name";
                return std::nullopt;
            }
            o.windowShot = *v;
        } else if (a == "--close-at") {
            const std::string* v = value("a frame number");
            if (!v) return std::nullopt;
            int n = 0;
            if (!parsePositive(*v, n)) {
                error = "--close-at needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.closeAt = n;
        } else if (a == "--click") {
            const std::string* v = value("a window point X,Y");
            if (!v) return std::nullopt;
            std::pair<int, int> p;
            if (!parseClick(*v, p)) {
                error = "--click needs a window point X,Y, not '" + *v + "'";
                return std::nullopt;
            }
            o.clicks.push_back(p);
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

namespace {
// A noted Ctrl+C or SIGTERM becomes the quit request a closed window makes.
void actOnQuitSignal() {
    // Zero means no signal was noted. Both loops call this at the top of a pass, just before they
    // test for a quit request, so a noted signal ends the run before another frame is stepped.
    if (int signal = QuitSignals::take()) {
        std::fprintf(stderr, "tidecrest: %s, quitting\n", QuitSignals::name(signal));
        // Only a request: the loop leaves by its normal way out, so run() still saves the
        // preferences and closes everything.
        Engine::Application::quit();
    }
}

// SDL falls back to its offscreen and dummy video drivers when there is no display: a window nobody sees,
// paced in real time. Unless a driver was asked for, only the ones that show something are tried.
void keepToRealDisplays() {
    // A driver chosen by the user, through the environment or a hint, is left alone, even one of
    // those filtered out below.
    if (std::getenv("SDL_VIDEODRIVER") || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name) continue;
        const std::string d = name;
        // SDL's evdev video driver is the dummy one with real input devices, so it shows nothing
        // either.
        if (d == "offscreen" || d == "dummy" || d == "evdev") continue;
        // SDL takes a comma-separated list and tries the names in turn, so keeping its own order
        // keeps its own preference.
        drivers += (drivers.empty() ? "" : ",") + d;
    }
    // No real driver at all: a name that matches none, so the probe finds no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

// What went wrong with the player's data must leave a trace on the device, debug build or not.
void openLogFile() {
    // With the error code overload a folder that cannot be made throws nothing, and the game
    // starts anyway.
    std::error_code ec;
    std::filesystem::create_directories(Engine::Paths::dataDir(), ec);
    Engine::Log::setFile(Engine::Paths::combine(Engine::Paths::dataDir(), "tidecrest.log"));
}
}  // namespace

// Has to run before the start scene is loaded, since loadScene finds a scene by its name.
void GameHost::registerContent() {
    // Every template the build packed; a file with an error is logged and left out, the others load.
    Engine::TemplateLoader::loadDirectory(Engine::TemplateLoader::resourceTemplatesDir());
    registerFishingLayers();
    registerScenes();
}

// Returns 0 for a run that went well or for the help text, 2 for an input script that cannot be
// used, and 1 when the start scene does not load, a picture is not written or a wait in the script
// runs out.
int GameHost::run(const GameOptions& options) {
    // Both results are reset first, so framesRun() and ranWindowed() speak of this run even if it
    // ends early.
    g_framesRun = 0;
    g_windowed = false;
    if (options.help) {
        std::printf("%s\n", usage().c_str());
        return 0;
    }
    // The whole script is checked before anything starts: a bad line never leaves a half-played run.
    std::optional<InputScript> script;
    if (!options.input.empty()) {
        std::string error;
        script = InputScript::load(options.input, error);
        // A script whose shots have no folder to go to is dropped, so it takes the same way out
        // below as one that did not parse.
        if (script && !script->checkShotFolders(error)) script.reset();
        if (!script) {
            std::fprintf(stderr, "tidecrest: %s\n", error.c_str());
            return 2;
        }
    }
    // Comes before the log is opened, because the log file lives in the data folder.
    if (!options.dataDir.empty()) Engine::Paths::setDataDir(options.dataDir);
    openLogFile();
    // A given seed wins over the script's fixed one. With neither, the generator is not touched
    // here.
    if (options.seed) Engine::Random::seed(*options.seed);
    else if (script) Engine::Random::seed(kScriptSeed);
    // A set clock is the device's for this run only.
    struct ClockGuard {
        // Set only when this run replaced the clock, so a run on the machine's clock leaves the
        // source alone. As a destructor it also covers the early return after a failed scene load.
        bool set = false;
        ~ClockGuard() {
            if (set) Engine::Clocks::setSource({});
        }
    } clockGuard;
    if (options.clock || script) {
        Engine::Clocks::setSource(std::make_shared<Engine::StartedClockSource>(options.clock.value_or(scriptClock())));
        clockGuard.set = true;
    }

    // Every return from here on has to be preceded by QuitSignals::restore(), as both of those
    // below are.
    QuitSignals::install();
    Engine::GameWindow window;
    if (!options.headless) {
        // Must come before displayAvailable(), because the hint decides which drivers SDL will try
        // when it looks for a display.
        keepToRealDisplays();
        // Said on standard error whatever the log settings: a person who asked for a window sees why not.
        if (!Engine::GameWindow::displayAvailable()) std::fprintf(stderr, "tidecrest: no display; running headless\n");
        else if (!window.open("Tidecrest")) std::fprintf(stderr, "tidecrest: the window did not open; running headless\n");
        else g_windowed = true;
    }
    // The generated pictures, wherever the game names a sprite. Loading reads their sizes only; a run that
    // will draw decodes them on worker threads meanwhile, a headless run without a screenshot never does.
    // The desktop's clipboard is the window's; without one, the file asked for.
    struct ClipboardGuard {
        bool set = false;
        ~ClipboardGuard() {
            if (set) Engine::Clipboard::reset();
        }
    } clipboardGuard;
    // Decided by whether a window did open, so it has to follow the attempt: a run that fell back
    // to headless uses the file too.
    if (!g_windowed && !options.clipboard.empty()) {
        Engine::Clipboard::setBackend(Engine::Clipboard::fileBackend(options.clipboard));
        clipboardGuard.set = true;
    }
    Engine::SpriteAtlasLoader::loadAll();
    // Asked here because the script is moved into the input player further down. A shot needs
    // decoded pictures even in a headless run without --screenshot.
    const bool scriptShoots = script && std::any_of(script->steps().begin(), script->steps().end(), [](const InputStep& s) {
        return s.kind == InputStep::eKind::Shot;
    });
    if (g_windowed || !options.screenshot.empty() || scriptShoots) Engine::SpriteAtlasLoader::decodeAhead();
    Engine::AudioOutput audio;
    if (g_windowed) audio.open();

    registerContent();
    std::vector<int> hooks = installPlatformHooks();
    // Declared after the guards, the window and the audio, so whichever way the function returns
    // it is destroyed before them, while the run's clock and clipboard are still in place.
    PlatformServices services;
    // Clicks get the echo and the mark; a script without clicks gets the echo only, so its shots
    // show the game without a marker drawn over it.
    if (!options.clicks.empty()) {
        hooks.push_back(logTouches());
        hooks.push_back(markTouches());
    } else if (script) {
        hooks.push_back(logTouches());
    }
    std::optional<InputPlayer> input;
    if (script) {
        // Frames count from 0, so a run of 100 plays steps up to frame 99, and a step on frame 100
        // already brings the warning.
        if (options.frames && script->lastFrame() >= *options.frames)
            Engine::Log::warning("input: the steps from frame " + std::to_string(*options.frames) +
                                 " on are not played in a run of " + std::to_string(*options.frames) + " frames");
        // The script moves into the player and is read through input->script() from here on. With
        // a window its events join SDL's queue beside the real ones; without one they are handed
        // over directly.
        input.emplace(std::move(*script),
                      g_windowed ? InputPlayer::eDelivery::EventQueue : InputPlayer::eDelivery::Direct);
    }
    if (!Engine::Scenes::loadScene(kStartSceneName)) {
        for (int id : hooks) Engine::Frame::removeHook(id);
        Engine::SpriteAtlasLoader::waitForDecodes();
        QuitSignals::restore();
        return 1;
    }
    // Started only after the scene has loaded, so the failing return above never has running
    // services to deal with.
    services.start();
    if (!options.link.empty()) DeepLinkManager::instance()->onDeepLinkActivated(options.link);
    // The games-service platform and the cloud-services core live for the whole run.
    GameSocialManager::instance()->initialize();
    CloudServicesManager::instance();

    int exitCode = 0;
    // Null tells the loops that there is no script, which also decides when they end.
    InputPlayer* player = input ? &*input : nullptr;
    if (g_windowed) runWindowed(window, options, player, exitCode);
    else runHeadless(options, player, exitCode);
    // The last frame stepped is the one captured.
    if (!options.screenshot.empty() && !Engine::SoftwareRenderer::captureScreenshot(options.screenshot)) exitCode = 1;
    if (!options.windowShot.empty()) {
        int w = 0, h = 0;
        // Without a window the list stays empty, so --window-shot in a headless run counts as a
        // failed picture and gives exit code 1.
        std::vector<uint8_t> shown = g_windowed ? window.readPixels(w, h) : std::vector<uint8_t>();
        if (shown.empty() || !Engine::PngFile::writeRgb(options.windowShot, w, h, shown)) {
            Engine::Log::error("the window's picture was not written to " + options.windowShot);
            exitCode = 1;
        }
    }
    // The order matters from here: quit handlers run while the engine is still up, then what they
    // saved is flushed, and only then does the driver shut down. The hooks are removed after that.
    Engine::Application::notifyQuit();
    // Whatever the quit hooks saved reaches the disk before the objects go.
    Engine::Preferences::shared().flush();
    Engine::Driver::shutdown();
    for (int id : hooks) Engine::Frame::removeHook(id);
    if (g_markerOverlay) Engine::SoftwareRenderer::removeOverlay(g_markerOverlay);
    g_markerOverlay = 0;
    audio.close();
    window.close();
    // Decoding runs on worker threads, so a short run may get here while they are busy; they are
    // waited for before the function returns.
    Engine::SpriteAtlasLoader::waitForDecodes();
    Engine::Log::setFile("");
    QuitSignals::restore();
    return exitCode;
}

// Steps frames as fast as they compute, each lasting options.frameDelta, so game time does not
// depend on the machine's speed. The end comes from --frames, else from the script, else from the
// cap of 18000 frames, five minutes at 60 a second.
void GameHost::runHeadless(const GameOptions& options, InputPlayer* input, int& exitCode) {
    int limit = kMaxHeadlessFrames;
    if (options.frames) limit = *options.frames;
    while (true) {
        // Worked out anew on each pass because heldFrames() can grow. With the last step on frame
        // 100 and no waiting the limit is 100 + 1 + 30 = 131, so frames 0 to 130 run; 12 held
        // frames make it 143. An explicit --frames is not stretched by waits.
        actOnQuitSignal();
        // The waits move the end of a scripted run on by the frames they held.
        if (input && !options.frames) limit = input->script().lastFrame() + 1 + kInputSettleFrames + input->heldFrames();
        // Tested before the limit, so a wait that gave up on the last allowed frame still sets the
        // exit code.
        if (input && input->failed()) {
            exitCode = 1;
            break;
        }
        if (g_framesRun >= limit || Engine::Application::quitRequested()) break;
        // Delivered before the step so that this frame already sees the touch.
        if (input) input->deliver(g_framesRun, Engine::Screen::width(), Engine::Screen::height());
        Engine::Driver::step(options.frameDelta);
        // After the step, since a capture shows the last frame stepped. A failed shot marks the
        // run as failed but does not stop it.
        if (input && !input->writeShots(g_framesRun)) exitCode = 1;
        ++g_framesRun;
    }
    // Neither a script nor --frames set an end here and nobody asked to quit, so the run hit the
    // cap.
    if (!options.frames && !input && !Engine::Application::quitRequested())
        Engine::Log::info("stopped after " + std::to_string(g_framesRun) + " frames without a quit request");
}

// Each pass runs in a fixed order: end checks, test events, the script's input, SDL's events, one
// engine step, shots, then the picture and the pause. Anything queued before pumpEvents() can
// therefore take effect in the same pass.
void GameHost::runWindowed(Engine::GameWindow& window, const GameOptions& options, InputPlayer* input, int& exitCode) {
    Engine::SoftwareRenderer::install();
    Engine::SoftwareRenderer::setDrawEachFrame(true);
    size_t nextClick = 0;
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (true) {
        actOnQuitSignal();
        if (Engine::Application::quitRequested() || (options.frames && g_framesRun >= *options.frames)) break;
        // Ends on the same frame as the headless loop: with a last step on 100 and nothing held,
        // 131 > 130 stops it after frames 0 to 130.
        if (input && !options.frames && g_framesRun > input->script().lastFrame() + kInputSettleFrames + input->heldFrames())
            break;
        if (input && input->failed()) {
            exitCode = 1;
            break;
        }
        if (nextClick < options.clicks.size() &&
            g_framesRun == kFirstClickFrame + static_cast<int>(nextClick) * kClickSpacing) {
            window.pushClick(options.clicks[nextClick].first, options.clicks[nextClick].second);
            ++nextClick;
        }
        // Goes through SDL's queue like a real close, so the window's own handling of it is what
        // gets tested.
        if (options.closeAt && g_framesRun == *options.closeAt) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        if (input) input->deliver(g_framesRun, window.width(), window.height());
        window.pumpEvents();
        uint64_t now = SDL_GetPerformanceCounter();
        // The subtraction is done on whole ticks and the division in double; counter values turned
        // into floats first would be too coarse to show one frame.
        float delta = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        // The first frame, and a scripted run (its frames are its clock, so it plays the same as headless),
        // take the design's frame time.
        if (g_framesRun == 0 || input || !(delta > 0.0f)) delta = options.frameDelta;
        // A stall of two seconds is stepped as 0.1, so the game falls behind real time and does
        // not leap.
        Engine::Driver::step(std::min(delta, kMaxWindowDelta));
        if (input && !input->writeShots(g_framesRun)) exitCode = 1;
        ++g_framesRun;
        window.present(Engine::SoftwareRenderer::frameBuffer());
        window.pace(Engine::Application::targetFrameRate());
    }
    Engine::SoftwareRenderer::setDrawEachFrame(false);
    // Printed only when a quit was requested; a run ended by its frame count or its script stays
    // silent.
    if (Engine::Application::quitRequested()) std::printf("window closed after %d frames\n", g_framesRun);
}

int GameHost::framesRun() { return g_framesRun; }
bool GameHost::ranWindowed() { return g_windowed; }
