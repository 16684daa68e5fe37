#pragma once
// Frame time as the game reads it. The frame loop (or the deterministic driver) advances it once per frame.

namespace Engine {

class Time {
public:
    static float deltaTime();          // scaled, 0 while the time scale is 0
    static float unscaledDeltaTime();
    static float smoothDeltaTime();    // scaled, averaged over recent frames
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float maximumDeltaTime();   // a frame longer than this counts as this long in game time
    static void setMaximumDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);
    static double time();              // game time since start-up
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double fixedTime();
    static long long frameCount();
    static bool inFixedTimeStep();

    // Frame loop side.
    static void advance(float unscaledDelta, double realtime);
    static void advanceFixed(float fixedDelta);
    static void setInFixedTimeStep(bool inStep);
    static void setRealtime(double realtime);
    // Back to start-up values (tests).
    static void reset();
};

}  // namespace Engine
