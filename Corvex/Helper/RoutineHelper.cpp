/*
 * Moves numbers, alphas, vectors and the main camera over time in coroutines that yield between
 * steps and report through callbacks. The one-way routines are the building blocks: coValueChange
 * and the ping-pong routines await them and pass the caller's callback on. pingPongValue and
 * pingPongAlpha start their routine on a host and return the handle needed to stop it. Progress is
 * kept in each coroutine's own locals, so routines running side by side do not disturb each
 * other's counters.
 */
#include "Corvex/Helper/RoutineHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Corvex/Helper/SystemHelper.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/DateTime.h"

namespace Corvex {
namespace {

float frameDelta(bool scaled) { return scaled ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime(); }

}  // namespace

void RoutineHelper::startRoutine(Engine::Component* host, Engine::RoutineHandle& handle, Engine::Routine routine) {
    Console::check(host != nullptr, "host is null");
    // The routine arrives by value, so with a full handle it is dropped instead of started. To
    // replace a routine, call stopRoutine first, which empties the handle.
    if (!host || !handle.empty()) return;
    handle = host->startRoutine(std::move(routine));
}

void RoutineHelper::stopRoutine(Engine::Component* host, Engine::RoutineHandle& handle) {
    Console::check(host != nullptr, "host is null");
    if (handle.empty()) return;
    if (host) host->stopRoutine(handle);
    // Emptied even when there is no host, so that a later startRoutine can fill the handle again.
    handle = {};
}

Engine::RoutineHandle RoutineHelper::pingPongValue(Engine::Component* host, double curValue, double maxValue, float v,
                                                   bool isLoop, ValueCallback callback,
                                                   std::function<void()> endPingPongCallback) {
    Console::check(host != nullptr, "host is null");
    if (!host) return {};
    return host->startRoutine(
        coPingPongValue(host, curValue, maxValue, v, isLoop, std::move(callback), std::move(endPingPongCallback)));
}

// One round climbs to maxValue and falls back to curValue, both on scaled time. The value callback
// therefore sees done twice a round, once at each end, while endPingPongCallback runs once, after
// the fall. The callback is copied into each leg because the next leg or round needs it again.
Engine::Routine RoutineHelper::coPingPongValue(Engine::Component*, double curValue, double maxValue, float v,
                                               bool isLoop, ValueCallback callback,
                                               std::function<void()> endPingPongCallback) {
    do {
        long long frame = Engine::Time::frameCount();
        co_await coValueUp(curValue, maxValue, v, callback, true);
        co_await coValueDown(maxValue, curValue, v, callback, true);
        if (endPingPongCallback) endPingPongCallback();
        // Counters already at their goals end at once; a loop of them must still give the frame back.
        if (isLoop && frame == Engine::Time::frameCount()) co_await Engine::nextFrame();
    } while (isLoop);
}

// Adds v units per second and holds the last step at destValue. The done call comes one frame
// after the goal is first reported: from 0 to 10 with steps of 4, the callback gets 4, 8 and 10
// with false, then 10 with true. v must be positive, since otherwise the value never gets to the
// goal.
Engine::Routine RoutineHelper::coValueUp(double curValue, double destValue, float v, ValueCallback callback,
                                         bool isScaledDeltaTime) {
    for (;;) {
        // The negated test also ends the routine when either value is NaN; a plain >= would be
        // false then and the loop would go on.
        if (!(curValue < destValue)) {
            if (callback) callback(destValue, true);
            co_return;
        }
        double step = static_cast<double>(frameDelta(isScaledDeltaTime) * v);
        curValue = curValue + step > destValue ? destValue : curValue + step;
        if (callback) callback(curValue, false);
        co_await Engine::nextFrame();
    }
}

// Mirror of coValueUp: v is still given as a positive speed and is subtracted here. From 10 to 0
// with steps of 4 the callback gets 6, 2 and 0 with false, then 0 with true.
Engine::Routine RoutineHelper::coValueDown(double curValue, double destValue, float v, ValueCallback callback,
                                           bool isScaledDeltaTime) {
    for (;;) {
        if (!(curValue > destValue)) {
            if (callback) callback(destValue, true);
            co_return;
        }
        double step = static_cast<double>(frameDelta(isScaledDeltaTime) * v);
        curValue = curValue - step < destValue ? destValue : curValue - step;
        if (callback) callback(curValue, false);
        co_await Engine::nextFrame();
    }
}

Engine::Routine RoutineHelper::coValueChange(Engine::Component*, double curValue, double destValue, float v,
                                             ValueCallback callback, bool isScaledDeltaTime) {
    // Equal values take the falling branch, which makes its done call at once without waiting a
    // frame.
    if (curValue < destValue) co_await coValueUp(curValue, destValue, v, std::move(callback), isScaledDeltaTime);
    else co_await coValueDown(curValue, destValue, v, std::move(callback), isScaledDeltaTime);
}

Engine::Routine RoutineHelper::coFadeInAlpha(float fadeInTime, AlphaCallback callback) {
    float elapsed = 0;
    for (;;) {
        // This test comes before the division below, so a fade time of 0 makes only the done call
        // and never divides by zero.
        if (!(elapsed < fadeInTime)) {
            if (callback) callback(0.0f, true);
            co_return;
        }
        // Time is added before the first report, so the callback starts below 1 once a frame has
        // length. A fade of 1 second at 0.25 a frame reports 0.75, 0.5, 0.25 and 0 with false,
        // then 0 with true on the next frame.
        elapsed += Engine::Time::deltaTime();
        if (callback) callback(std::max(1.0f - elapsed / fadeInTime, 0.0f), false);
        co_await Engine::nextFrame();
    }
}

Engine::Routine RoutineHelper::coFadeOutAlpha(float fadeOutTime, AlphaCallback callback) {
    float elapsed = 0;
    for (;;) {
        if (!(elapsed < fadeOutTime)) {
            if (callback) callback(1.0f, true);
            co_return;
        }
        // As in coFadeInAlpha the first frame counts at once: 1 second at 0.25 a frame reports
        // 0.25, 0.5, 0.75 and 1 with false, then 1 with true.
        elapsed += Engine::Time::deltaTime();
        if (callback) callback(std::min(elapsed / fadeOutTime, 1.0f), false);
        co_await Engine::nextFrame();
    }
}

Engine::RoutineHandle RoutineHelper::pingPongAlpha(Engine::Component* host, float pingPongTime, AlphaCallback callback) {
    Console::check(host != nullptr, "host is null");
    if (!host) return {};
    // The routine loops until it is stopped, so the caller has to keep the returned handle to end
    // it.
    return host->startRoutine(coPingPongAlpha(host, pingPongTime, std::move(callback)));
}

// Each round takes the alpha from 1 down to 0 and back up to 1, with pingPongTime for each half.
// The callback sees done at both ends, so done does not mean that the routine is over.
Engine::Routine RoutineHelper::coPingPongAlpha(Engine::Component*, float pingPongTime, AlphaCallback callback) {
    for (;;) {
        long long frame = Engine::Time::frameCount();
        co_await coFadeInAlpha(pingPongTime, callback);
        co_await coFadeOutAlpha(pingPongTime, callback);
        // With no time to fade, both fades end at once; give the frame back so the loop cannot spin in one.
        if (frame == Engine::Time::frameCount()) co_await Engine::nextFrame();
    }
}

Engine::Routine RoutineHelper::coWaitUnscaleDeltaTimeWait(float waitTime) {
    float elapsed = 0;
    while (elapsed < waitTime) {
        // The current frame's delta counts before the first wait, and the end falls on a whole
        // frame: 0.05 seconds at 0.02 a frame takes three frames.
        elapsed += Engine::Time::unscaledDeltaTime();
        co_await Engine::nextFrame();
    }
}

// There is no done flag; the call that passes b is the last one. From 0 to 10, a quarter of the
// way gives 2.5 and reports 2. A runTime of 0 or less skips the loop, so the callback is not
// called at all, not even with b.
Engine::Routine RoutineHelper::coLerp(float runTime, int a, int b, bool isScaledDeltaTime,
                                      std::function<void(int)> callback) {
    float elapsed = 0;
    while (elapsed < runTime) {
        elapsed += frameDelta(isScaledDeltaTime);
        float t = std::min(elapsed / runTime, 1.0f);
        float value = t * static_cast<float>(b) + (1.0f - t) * static_cast<float>(a);
        // Truncated toward zero; kept inside int so a value at the very end of the range cannot overflow.
        int out = value >= 2147483520.0f ? INT_MAX : (value <= -2147483648.0f ? INT_MIN : static_cast<int>(value));
        // A float holds whole numbers exactly only up to 16777216, so a goal of 16777217 would
        // come out one short; the last step hands out b itself.
        if (t >= 1.0f) out = b;
        if (callback) callback(out);
        co_await Engine::nextFrame();
    }
}

Engine::Routine RoutineHelper::coLerpVector3(float runTime, Engine::Vector3 a, Engine::Vector3 b,
                                             bool isScaledDeltaTime, std::function<void(Engine::Vector3)> callback) {
    float elapsed = 0;
    while (elapsed < runTime) {
        elapsed += frameDelta(isScaledDeltaTime);
        float t = std::clamp(elapsed / runTime, 0.0f, 1.0f);
        // The end passes b itself, because a + (b - a) can differ from b by rounding. As in
        // coLerp, a runTime of 0 or less makes no call.
        if (callback) callback(t >= 1.0f ? b : a + (b - a) * t);
        co_await Engine::nextFrame();
    }
}

// The callback stays in the coroutine's frame for the whole delay, so whatever it captures by
// reference or pointer must live that long.
Engine::Routine RoutineHelper::coDelayAction(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    if (ignoreTimeScale) co_await Engine::waitForSecondsRealtime(delay);
    else co_await Engine::waitForSeconds(delay);
    if (callback) callback();
}

Engine::Routine RoutineHelper::coCoolTime(int64_t coolTime, std::function<void(bool done, int remaining)> callback) {
    Engine::DateTime goal(coolTime);
    bool loop = true;
    while (loop) {
        // The remainder is read from the clock anew on each tick, so late ticks do not add up to
        // an error. With 2.5 seconds left the reports are 2, 1 and 0, then the done call. The
        // waits follow game time but the goal follows the device clock, so the count can skip
        // numbers after a pause.
        double seconds = (goal - SystemHelper::localNow()).totalSeconds();
        // Clamped before the cast, since converting a double outside the range of int is
        // undefined. A goal already past is reported once, as a negative number if it lies a
        // second or more back.
        int remaining = static_cast<int>(std::clamp(std::trunc(seconds), -2147483648.0, 2147483647.0));
        if (remaining <= 0) loop = false;
        if (callback) callback(false, remaining);
        co_await Engine::waitForSeconds(1.0);
    }
    if (callback) callback(true, 0);
}

Engine::Routine RoutineHelper::coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed,
                                             std::function<void()> callback) {
    Engine::Camera* camera = Engine::Camera::main();
    // Held through a Ref and fetched again after each wait, because the camera can be destroyed
    // between frames. If it is missing at the start or goes away later, the routine ends without
    // calling back.
    Engine::Ref<Engine::Transform> cameraTransform(camera ? camera->transform() : nullptr);
    Console::check(!cameraTransform.empty(), "main camera is null");
    if (cameraTransform.empty()) co_return;
    const Engine::Vector3 start = cameraTransform->position();
    for (int i = 0; i < shakeCount; ++i) {
        Engine::Transform* t = cameraTransform.get();
        if (!t) co_return;  // the camera went away mid-shake
        float r1 = Engine::Random::range(-1.0f, 1.0f);
        float r2 = Engine::Random::range(-1.0f, 1.0f);
        float r3 = std::clamp(Engine::Random::range(0.0f, 1.0f), 0.0f, 1.0f);
        Engine::Vector3 right = t->right() * r1;
        // Blends from a point on the right axis to one on the up axis by r3: r1 = 1, r2 = 1 and r3
        // = 0.5 give half of each. A blend of two vectors no longer than 1 is no longer than 1,
        // which keeps the offset within shakeWeight.
        Engine::Vector3 offset = (right + (t->up() * r2 - right) * r3) * shakeWeight;
        Engine::Vector3 target = start + offset;
        // Each leg begins where the last one ended, while its target is measured from start, so
        // the offsets do not pile up into a drift.
        Engine::Vector3 from = t->position();
        // Without speed the move is a jump; an endless move would never give the camera back.
        float duration = shakeSpeed > 0 ? offset.magnitude() / shakeSpeed : 0.0f;
        float elapsed = 0;
        if (!(duration > 0)) t->setPosition(target);
        while (elapsed < duration) {
            elapsed += Engine::Time::smoothDeltaTime();
            float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
            if (Engine::Transform* live = cameraTransform.get()) live->setPosition(from + (target - from) * k);
            else co_return;
            co_await Engine::nextFrame();
        }
    }
    // Returns to the position saved before the first leg, so a move made by other code during the
    // shake is overwritten.
    if (Engine::Transform* t = cameraTransform.get()) t->setPosition(start);
    if (callback) callback();
}

}  // namespace Corvex
