#pragma once
// Runs frames. The deterministic driver is what tests and the headless game use: each step is one frame with
// the delta it is given, and real time advances by the same delta unless a test sets the clock itself.
#include <functional>

namespace Engine {

class Driver {
public:
    // One frame of `unscaledDelta` seconds; real time advances by the same amount.
    static void step(float unscaledDelta = 1.0f / 60.0f);
    // One frame with real time since start-up set to `realtime` (a test's clock).
    static void stepAt(float unscaledDelta, double realtime);
    static void run(int frames, float unscaledDelta = 1.0f / 60.0f);
    // Steps until `done` answers true or `maxFrames` ran; returns whether `done` became true.
    static bool runUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta = 1.0f / 60.0f);
    // Steps until the application asked to quit or `maxFrames` ran; returns the frames run.
    static int runUntilQuit(int maxFrames, float unscaledDelta = 1.0f / 60.0f);

    // Destroys every object (their disable/destroy hooks run) and stops every routine; the clocks stay.
    // The game calls it before exiting, while everything the hooks touch is still alive.
    static void shutdown();

    // Destroys every object and routine and puts time, application, screen and scenes back to start-up values.
    // Frame hooks and registrations (scenes, templates, loaders) stay. For tests.
    static void reset();
};

}  // namespace Engine
