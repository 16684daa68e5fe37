#pragma once
// Ready-made routines that resume over frames, and the handle rule components follow: startRoutine only
// fills an empty handle, stopRoutine stops what the handle holds and empties it. Callbacks may be empty.
#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class RoutineHelper {
public:
    using ValueCallback = std::function<void(double value, bool done)>;
    using AlphaCallback = std::function<void(float alpha, bool done)>;

    // Starts `routine` on the host only when the handle is empty (even a finished routine keeps it full).
    static void startRoutine(Engine::Component* host, Engine::RoutineHandle& handle, Engine::Routine routine);
    static void stopRoutine(Engine::Component* host, Engine::RoutineHandle& handle);

    static Engine::RoutineHandle pingPongValue(Engine::Component* host, double curValue, double maxValue, float v,
                                               bool isLoop, ValueCallback callback,
                                               std::function<void()> endPingPongCallback);
    static Engine::Routine coPingPongValue(Engine::Component* host, double curValue, double maxValue, float v,
                                           bool isLoop, ValueCallback callback,
                                           std::function<void()> endPingPongCallback);
    static Engine::Routine coValueUp(double curValue, double destValue, float v, ValueCallback callback,
                                     bool isScaledDeltaTime = true);
    static Engine::Routine coValueDown(double curValue, double destValue, float v, ValueCallback callback,
                                       bool isScaledDeltaTime = true);
    static Engine::Routine coValueChange(Engine::Component* host, double curValue, double destValue, float v,
                                         ValueCallback callback, bool isScaledDeltaTime = true);

    // Alpha falling from 1 to 0 (fade in of what lies under a cover) / rising from 0 to 1.
    static Engine::Routine coFadeInAlpha(float fadeInTime, AlphaCallback callback);
    static Engine::Routine coFadeOutAlpha(float fadeOutTime, AlphaCallback callback);
    static Engine::RoutineHandle pingPongAlpha(Engine::Component* host, float pingPongTime, AlphaCallback callback);
    // Never ends on its own.
    static Engine::Routine coPingPongAlpha(Engine::Component* host, float pingPongTime, AlphaCallback callback);

    static Engine::Routine coWaitUnscaleDeltaTimeWait(float waitTime);
    static Engine::Routine coLerp(float runTime, int a, int b, bool isScaledDeltaTime, std::function<void(int)> callback);
    static Engine::Routine coLerpVector3(float runTime, Engine::Vector3 a, Engine::Vector3 b, bool isScaledDeltaTime,
                                         std::function<void(Engine::Vector3)> callback);
    static Engine::Routine coDelayAction(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    // Ticks down once a second of game time to the moment `coolTime` (device clock ticks): (false, seconds
    // left) until they reach 0 or less, then (true, 0) a second later.
    static Engine::Routine coCoolTime(int64_t coolTime, std::function<void(bool done, int remaining)> callback);
    // Moves the main camera to `shakeCount` random points around where it stood, `shakeWeight` world units
    // at most along its right and up axes, at `shakeSpeed` units a second; then puts it back and calls back.
    static Engine::Routine coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed,
                                         std::function<void()> callback);
};

}  // namespace Corvex
