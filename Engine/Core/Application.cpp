#include "Engine/Core/Application.h"

#include "Engine/Core/World.h"

namespace Engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool multiTouch = true;
    bool runInBackground = false;
    bool quitRequested = false;
    bool quitting = false;
    bool paused = false;
    std::string version = "1.0.0";
    std::string identifier = "com.tidecrest.game";
};

AppState& app() {
    static AppState s;
    return s;
}

}  // namespace

int Application::targetFrameRate() { return app().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { app().targetFrameRate = fps <= 0 ? -1 : fps; }
bool Application::neverSleep() { return app().neverSleep; }
void Application::setNeverSleep(bool neverSleep) { app().neverSleep = neverSleep; }
bool Application::multiTouchEnabled() { return app().multiTouch; }
void Application::setMultiTouchEnabled(bool enabled) { app().multiTouch = enabled; }
bool Application::runInBackground() { return app().runInBackground; }
void Application::setRunInBackground(bool run) { app().runInBackground = run; }

void Application::quit() { app().quitRequested = true; }
bool Application::quitRequested() { return app().quitRequested; }
bool Application::isQuitting() { return app().quitting; }

void Application::notifyQuit() {
    if (app().quitting) return;
    app().quitting = true;
    World::broadcastQuit();
}

void Application::setPaused(bool paused) {
    if (app().paused == paused) return;
    app().paused = paused;
    World::broadcastPause(paused);
}

bool Application::isPaused() { return app().paused; }

std::string Application::version() { return app().version; }
void Application::setVersion(std::string version) { app().version = std::move(version); }
std::string Application::identifier() { return app().identifier; }
void Application::setIdentifier(std::string identifier) { app().identifier = std::move(identifier); }

void Application::reset() { app() = AppState{}; }

}  // namespace Engine
