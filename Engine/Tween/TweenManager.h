#pragma once
// Runs every tween. The frame loop calls update once a frame after the components' updates; tests may call
// it directly with chosen frame times.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenTarget.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

struct TweenCore;

class TweenManager {
public:
    // A new tween of `value` over `duration` seconds; it starts playing on the next update.
    static Tween create(std::unique_ptr<TweenValue> value, float duration, TweenTarget target = {});

    // A value by getter and setter, from the value read at start to `end`.
    template <class T>
    static Tween to(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                    TweenTarget target = {}) {
        return create(std::make_unique<TweenValueOf<T>>(std::move(getter), std::move(setter), end), duration,
                      std::move(target));
    }
    // From a fixed start to `end`; the setter gets the start at the first update.
    template <class T>
    static Tween fromTo(std::function<void(const T&)> setter, T from, T end, float duration, TweenTarget target = {}) {
        auto v = std::make_unique<TweenValueOf<T>>(nullptr, std::move(setter), end);
        v->setFrom(from);
        return create(std::move(v), duration, std::move(target));
    }

    // One frame: scaled tweens advance by deltaTime, unscaled ones by unscaledDeltaTime (both times the
    // manager's and the tween's own time scale).
    static void update(float deltaTime, float unscaledDeltaTime);

    // Every tween of the target ends. Without `complete` values stay where they are and no completion runs.
    static int kill(std::uint64_t targetKey, bool complete = false);
    static int kill(const TweenTarget& target, bool complete = false) { return kill(target.key, complete); }
    static int killById(int id, bool complete = false);
    static int killAll(bool complete = false);
    static int complete(std::uint64_t targetKey);
    static int pause(std::uint64_t targetKey);
    static int play(std::uint64_t targetKey);
    static int restart(std::uint64_t targetKey);
    static bool isTweening(std::uint64_t targetKey);
    static int tweensOf(std::uint64_t targetKey);
    static int activeCount();

    static void setTimeScale(float scale);
    static float timeScale();
    // The ease new tweens get.
    static void setDefaultEase(Ease ease);
    static Ease defaultEase();

    // Drops every tween without callbacks and restores the defaults (tests, scene teardown).
    static void reset();

    // Handle access (Tween's methods).
    static TweenCore* find(const Tween& handle);
    static void killCore(TweenCore& core, bool complete);
    static void completeCore(TweenCore& core);
    static void gotoCore(TweenCore& core, float seconds);
    static void restartCore(TweenCore& core, bool includeDelay);
};

}  // namespace Engine
