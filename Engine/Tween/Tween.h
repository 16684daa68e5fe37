#pragma once
// A handle to a running tween. Setters chain; a handle to a tween that ended or was killed does nothing
// and reads as inactive.
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Tween/Ease.h"

namespace Engine {

class AnimationCurve;


enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;
    Tween(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    bool isValid() const { return m_generation != 0; }
    // Alive: not yet killed (a completed tween with auto-kill off stays alive).
    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    bool isStarted() const;

    Tween& setEase(Ease ease);
    Tween& setEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // An animation curve as the ease: progress 0..1 in, the curve's value out (no keys: 0).
    Tween& setEase(const AnimationCurve& curve);
    Tween& setEase(std::function<float(float)> ease);
    Tween& setDelay(float seconds);
    // loops: 1 plays once, -1 loops forever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled tweens advance on real frame time and keep running at time scale 0.
    Tween& setUnscaledTime(bool unscaled = true);
    Tween& setTimeScale(float scale);
    // The end value is added to the value read at start.
    Tween& setRelative(bool relative = true);
    // With auto-kill off a completed tween stays paused at its end and can be restarted.
    Tween& setAutoKill(bool autoKill);
    Tween& setId(int id);

    Tween& onStart(TweenCallback callback);
    Tween& onUpdate(TweenCallback callback);
    Tween& onStepComplete(TweenCallback callback);
    Tween& onComplete(TweenCallback callback);
    Tween& onKill(TweenCallback callback);

    void play();
    void pause();
    void togglePause();
    // Back to the start (and its delay) and plays.
    void restart(bool includeDelay = true);
    // Jumps to the end, calls the completion and ends; ignored for endless loops.
    void complete();
    // Ends at once; with `complete` it first jumps to the end and calls the completion.
    void kill(bool complete = false);
    // Moves to a time inside the whole run (all loops) and stays paused unless `andPlay`.
    void gotoTime(float seconds, bool andPlay = false);
    // Moves to a fraction 0..1 of one loop.
    void gotoFraction(float fraction, bool andPlay = false);

    float duration() const;
    float delay() const;
    float elapsed() const;  // inside the current loop
    float timeScale() const;
    int completedLoops() const;
    int loops() const;
    int id() const;

    bool operator==(const Tween& o) const { return m_slot == o.m_slot && m_generation == o.m_generation; }
    std::uint32_t slot() const { return m_slot; }
    std::uint32_t generation() const { return m_generation; }

private:
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Engine
