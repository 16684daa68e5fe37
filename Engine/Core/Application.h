#pragma once
// Application-wide switches and notices: frame rate, sleep and multi-touch settings (kept for the platform
// layer to read), the quit request, and pause/resume broadcast to every active component.
#include <string>

namespace Engine {

class Application {
public:
    static int targetFrameRate();  // -1: platform default
    static void setTargetFrameRate(int fps);
    static bool neverSleep();
    static void setNeverSleep(bool neverSleep);
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static bool runInBackground();
    static void setRunInBackground(bool run);

    // Asks the host loop to stop after the current frame.
    static void quit();
    static bool quitRequested();
    static bool isQuitting();
    // Tells every active component onApplicationQuit, once (the driver does it after the frame that asked).
    static void notifyQuit();

    // The app went to the background (true) or came back (false): onApplicationPause to every active
    // component. A repeated state is not sent again.
    static void setPaused(bool paused);
    static bool isPaused();

    static std::string version();
    static void setVersion(std::string version);
    static std::string identifier();
    static void setIdentifier(std::string identifier);

    // Back to start-up values (tests).
    static void reset();
};

}  // namespace Engine
