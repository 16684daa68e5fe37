/*
 * Turns outside calls into whole frames and tears the engine down. The stepping calls all end in
 * stepAt, which runs one frame and then passes on a quit that has been asked for by the end of it.
 */
#include "Engine/Core/Driver.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {

void Driver::step(float unscaledDelta) {
    // A NaN delta fails the comparison and becomes 0, as a negative one does.
    float dt = unscaledDelta > 0.0f ? unscaledDelta : 0.0f;
    stepAt(dt, Time::realtimeSinceStartup() + static_cast<double>(dt));
}

void Driver::stepAt(float unscaledDelta, double realtime) {
    Frame::run(unscaledDelta, realtime);
    if (Application::quitRequested()) Application::notifyQuit();
}

void Driver::run(int frames, float unscaledDelta) {
    for (int i = 0; i < frames; ++i) step(unscaledDelta);
}

bool Driver::runUntil(const std::function<bool()>& done, int maxFrames, float unscaledDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done && done()) return true;
        step(unscaledDelta);
    }
    // Asked once more, so that a condition met by the last frame counts.
    return done && done();
}

int Driver::runUntilQuit(int maxFrames, float unscaledDelta) {
    int n = 0;
    while (n < maxFrames && !Application::quitRequested()) {
        step(unscaledDelta);
        ++n;
    }
    return n;
}

void Driver::shutdown() {
    RoutineRunner::clear();
    World::clearAll();
    // Cleared again for routines started while the objects were going down.
    RoutineRunner::clear();
}

void Driver::reset() {
    RoutineRunner::clear();
    World::clearAll();
    RoutineRunner::clear();
    Frame::resetState();
    Scenes::resetState();
    Time::reset();
    Application::reset();
    Screen::reset();
}

}  // namespace Engine
