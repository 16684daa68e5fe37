/*
 * Holds the game's clocks in one static state. The frame loop calls advance once per frame, and
 * around fixed steps it uses setInFixedTimeStep and advanceFixed. While the fixed-step flag is on,
 * deltaTime() and time() answer with the fixed values, so the same game code works in both kinds
 * of update.
 */
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    long long frameCount = 0;
    bool inFixedStep = false;
};

TimeState& state() {
    static TimeState s;
    return s;
}

// NaN, infinite and negative values all become 0, so bad input stops a clock instead of spoiling
// its running sum.
float sanitize(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

float Time::deltaTime() { return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return state().smoothDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
// Zero or invalid input gives 0.0001, not the former value, so the step is never zero.
void Time::setFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(0.0001f, sanitize(seconds)); }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(0.0001f, sanitize(seconds)); }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float scale) { state().timeScale = sanitize(scale); }
double Time::time() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
double Time::fixedTime() { return state().fixedTime; }
long long Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

void Time::advance(float unscaledDelta, double realtime) {
    TimeState& s = state();
    unscaledDelta = sanitize(unscaledDelta);
    s.unscaledDeltaTime = unscaledDelta;
    // The cap comes before the scale: a 0.5 s frame at scale 2 and the default cap of 1/3 gives
    // about 0.667 s of game time, while unscaled time gains the full 0.5.
    s.deltaTime = std::min(unscaledDelta, s.maximumDeltaTime) * s.timeScale;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.020 followed
    // by a 0.030 frame gives 0.022.
    s.smoothDeltaTime = s.frameCount == 0 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * 0.2f;
    s.time += s.deltaTime;
    s.unscaledTime += unscaledDelta;
    // An earlier reading is ignored here, whereas setRealtime can move the clock back.
    if (std::isfinite(realtime) && realtime >= s.realtime) s.realtime = realtime;
    ++s.frameCount;
}

void Time::advanceFixed(float fixedDelta) { state().fixedTime += sanitize(fixedDelta); }
void Time::setInFixedTimeStep(bool inStep) { state().inFixedStep = inStep; }

void Time::setRealtime(double realtime) {
    if (std::isfinite(realtime)) state().realtime = realtime;
}

void Time::reset() { state() = TimeState{}; }

}  // namespace Engine
