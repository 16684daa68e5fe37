/*
 * Implements the handle's calls by looking up the tween's core in TweenManager each time. The
 * handle keeps no pointer, so a lookup that finds nothing turns a setter or command into a no-op
 * and a getter into false or 0. Setters clean their input and write straight into the core.
 * Restarting, completing, killing and seeking are passed to the manager.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine {
namespace {
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

bool Tween::isActive() const { return TweenManager::find(*this) != nullptr; }

// The playing flag may still be set on a completed core, so both flags are tested.
bool Tween::isPlaying() const {
    auto* c = TweenManager::find(*this);
    return c && c->playing && !c->complete;
}

bool Tween::isComplete() const {
    auto* c = TweenManager::find(*this);
    return c && c->complete;
}

bool Tween::isStarted() const {
    auto* c = TweenManager::find(*this);
    return c && c->started;
}

// Choosing a named shape drops a custom function set earlier. The curve and function overloads do
// the reverse without touching the stored shape, overshoot or period.
Tween& Tween::setEase(Ease ease) {
    if (auto* c = TweenManager::find(*this)) {
        c->ease = ease;
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* c = TweenManager::find(*this)) {
        c->ease = ease;
        c->customEase = nullptr;
        // A NaN or infinite argument falls back to its default; period 0 makes Easing::evaluate
        // choose the elastic period itself.
        c->overshoot = finiteOr(overshootOrAmplitude, Easing::kDefaultOvershoot);
        c->period = finiteOr(period, 0.0f);
    }
    return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
    // The function holds its own copy of the curve object, so the caller's curve need not outlive
    // the tween.
    if (auto* c = TweenManager::find(*this)) c->customEase = [curve](float t) { return curve.evaluate(t); };
    return *this;
}

Tween& Tween::setEase(std::function<float(float)> ease) {
    if (auto* c = TweenManager::find(*this)) c->customEase = std::move(ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto* c = TweenManager::find(*this)) {
        // Negative, NaN and infinite delays all become 0.
        c->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
        // Once the tween has started, a new delay is just stored and the wait is not reopened.
        if (!c->started) c->delayDone = c->delay <= 0.0f;
    }
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto* c = TweenManager::find(*this)) {
        // Any negative count becomes -1 and 0 becomes 1, so setLoops(-3) is endless and
        // setLoops(0) plays once.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setUnscaledTime(bool unscaled) {
    if (auto* c = TweenManager::find(*this)) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::setTimeScale(float scale) {
    // Negative, NaN and infinite scales become 0, so a tween cannot be made to run backwards this
    // way.
    if (auto* c = TweenManager::find(*this)) c->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (auto* c = TweenManager::find(*this)) c->relative = relative;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (auto* c = TweenManager::find(*this)) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::setId(int id) {
    if (auto* c = TweenManager::find(*this)) c->id = id;
    return *this;
}

// Each event has one slot: setting a callback again replaces the earlier one, here and in the four
// setters below.
Tween& Tween::onStart(TweenCallback cb) {
    if (auto* c = TweenManager::find(*this)) c->onStart = std::move(cb);
    return *this;
}

Tween& Tween::onUpdate(TweenCallback cb) {
    if (auto* c = TweenManager::find(*this)) c->onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::onStepComplete(TweenCallback cb) {
    if (auto* c = TweenManager::find(*this)) c->onStepComplete = std::move(cb);
    return *this;
}

Tween& Tween::onComplete(TweenCallback cb) {
    if (auto* c = TweenManager::find(*this)) c->onComplete = std::move(cb);
    return *this;
}

Tween& Tween::onKill(TweenCallback cb) {
    if (auto* c = TweenManager::find(*this)) c->onKill = std::move(cb);
    return *this;
}

void Tween::play() {
    // A completed tween ignores play(); restart() is the way to run it again.
    if (auto* c = TweenManager::find(*this); c && !c->complete) c->playing = true;
}

void Tween::pause() {
    if (auto* c = TweenManager::find(*this)) c->playing = false;
}

void Tween::togglePause() {
    if (auto* c = TweenManager::find(*this)) {
        // Pausing works in any state, while resuming is refused once the tween is complete, as in
        // play().
        if (c->playing) c->playing = false;
        else if (!c->complete) c->playing = true;
    }
}

void Tween::restart(bool includeDelay) {
    if (auto* c = TweenManager::find(*this)) TweenManager::restartCore(*c, includeDelay);
}

void Tween::complete() {
    if (auto* c = TweenManager::find(*this)) TweenManager::completeCore(*c);
}

void Tween::kill(bool complete) {
    if (auto* c = TweenManager::find(*this)) TweenManager::killCore(*c, complete);
}

void Tween::gotoTime(float seconds, bool andPlay) {
    auto* c = TweenManager::find(*this);
    if (!c) return;
    TweenManager::gotoCore(*c, seconds);
    // The tween is looked up again because the jump may have ended it, and the first pointer must
    // not be used after that. If the jump completed it, the playing flag is left alone.
    if ((c = TweenManager::find(*this)) != nullptr && !c->complete) c->playing = andPlay;
}

void Tween::gotoFraction(float fraction, bool andPlay) {
    auto* c = TweenManager::find(*this);
    if (!c) return;
    if (!std::isfinite(fraction)) fraction = 0.0f;
    // Scaled by the length of one loop, so 0.25 of a 2 second tween goes to 0.5 s of the whole
    // run, whatever the loop count.
    gotoTime(std::clamp(fraction, 0.0f, 1.0f) * c->duration, andPlay);
}

float Tween::duration() const {
    auto* c = TweenManager::find(*this);
    return c ? c->duration : 0.0f;
}

float Tween::delay() const {
    auto* c = TweenManager::find(*this);
    return c ? c->delay : 0.0f;
}

float Tween::elapsed() const {
    auto* c = TweenManager::find(*this);
    return c ? c->position : 0.0f;
}

float Tween::timeScale() const {
    auto* c = TweenManager::find(*this);
    return c ? c->timeScale : 0.0f;
}

int Tween::completedLoops() const {
    auto* c = TweenManager::find(*this);
    return c ? c->completedLoops : 0;
}

int Tween::loops() const {
    auto* c = TweenManager::find(*this);
    // setLoops never stores 0, so 0 here points to a tween that is gone. For id() below that does
    // not hold, as 0 is also the id of a tween that was given none.
    return c ? c->loops : 0;
}

int Tween::id() const {
    auto* c = TweenManager::find(*this);
    return c ? c->id : 0;
}

}  // namespace Engine
