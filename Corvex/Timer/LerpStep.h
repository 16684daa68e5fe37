#pragma once
// The step shared by the timed blends: advance the clock, then report the end value once the time is up, or the
// blend so far.
#include <algorithm>

#include "Corvex/Debug/Console.h"

namespace Corvex {

template <class T, class Callback>
void lerpStep(float& elapsedTime, float updateTime, const T& startValue, const T& endValue, float dt,
              const Callback& callback) {
    Console::check(static_cast<bool>(callback), "callback is null");
    elapsedTime += dt;
    if (!callback) return;
    if (elapsedTime >= updateTime) {
        callback(true, endValue);
        return;
    }
    float t = std::clamp(elapsedTime / updateTime, 0.0f, 1.0f);
    callback(false, startValue + (endValue - startValue) * t);
}

}  // namespace Corvex
