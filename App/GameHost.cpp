#include "App/GameHost.h"

#include <charconv>
#include <filesystem>

#include "Content/Scenes/SceneRegistry.h"
#include "Content/Scenes/StartScene.h"
#include "Content/Templates/Framework/FrameworkTemplates.h"
#include "Content/Templates/Widget/WidgetTemplates.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Net/CloudDatabase.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Services/ServiceDispatcher.h"
#include "Scripts/Game/Services/PlatformServices.h"
#include "Scripts/Network/CloudServicesManager.h"
#include "Scripts/Social/GameSocialManager.h"

namespace {

int g_framesRun = 0;

// Answers from worker threads and the service stand-ins reach the game early in each frame.
std::vector<int> installPlatformHooks() {
    return {
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate,
                               [] { Engine::HttpClient::instance().dispatchCompletions(); }, 0, "http completions"),
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] { Engine::CloudDatabase::dispatchCompletions(); },
                               0, "cloud database answers"),
        Engine::Frame::addHook(Engine::eFramePhase::EarlyUpdate, [] { Engine::ServiceDispatcher::drain(); }, 0,
                               "service answers"),
    };
}

bool parsePositive(const std::string& text, int& out) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

std::string GameHost::usage() { return "usage: tidecrest [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE]"; }

std::optional<GameOptions> GameHost::parseArgs(const std::vector<std::string>& args, std::string& error) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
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
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

namespace {
// What went wrong with the player's data must leave a trace on the device, debug build or not.
void openLogFile() {
    std::error_code ec;
    std::filesystem::create_directories(Engine::Paths::dataDir(), ec);
    Engine::Log::setFile(Engine::Paths::combine(Engine::Paths::dataDir(), "tidecrest.log"));
}
}  // namespace

void GameHost::registerContent() {
    registerFrameworkTemplates();
    registerWidgetTemplates();
    registerScenes();
}

int GameHost::run(const GameOptions& options) {
    g_framesRun = 0;
    if (!options.dataDir.empty()) Engine::Paths::setDataDir(options.dataDir);
    openLogFile();
    if (!options.headless) Engine::Log::info("no window on this build yet; running headless");

    registerContent();
    std::vector<int> hooks = installPlatformHooks();
    PlatformServices services;
    if (!Engine::Scenes::loadScene(kStartSceneName)) {
        for (int id : hooks) Engine::Frame::removeHook(id);
        return 1;
    }
    services.start();
    // The games-service platform and the cloud-services core live for the whole run.
    GameSocialManager::instance()->initialize();
    CloudServicesManager::instance();

    if (options.frames) {
        for (int i = 0; i < *options.frames && !Engine::Application::quitRequested(); ++i) {
            Engine::Driver::step(options.frameDelta);
            ++g_framesRun;
        }
    } else {
        g_framesRun = Engine::Driver::runUntilQuit(kMaxHeadlessFrames, options.frameDelta);
        if (!Engine::Application::quitRequested())
            Engine::Log::info("stopped after " + std::to_string(g_framesRun) + " frames without a quit request");
    }
    int exitCode = 0;
    // The last frame stepped is the one captured.
    if (!options.screenshot.empty() && !Engine::SoftwareRenderer::captureScreenshot(options.screenshot)) exitCode = 1;
    Engine::Application::notifyQuit();
    Engine::Driver::shutdown();
    for (int id : hooks) Engine::Frame::removeHook(id);
    Engine::Log::setFile("");
    return exitCode;
}

int GameHost::framesRun() { return g_framesRun; }
