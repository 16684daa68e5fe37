/*
 * Keeps tweens in numbered slots and drives them frame by frame. create fills a slot and returns a
 * handle made of slot and generation; update advances the running tweens in creation order, and
 * advance turns elapsed time into loops, values and callbacks. Killing only marks a tween and
 * raises a dead count; sweep frees the slots later, but not while an update is walking the list.
 * Tweens created during an update wait in a pending list until it ends. All of this shares one
 * State, which also maps target keys to slots.
 */
#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {
namespace {

// The core sits behind a pointer, so a TweenCore reference stays good when the slots vector grows
// during a callback. The generation goes up each time the slot is freed, which makes older handles
// fail in find.
struct Slot {
    std::unique_ptr<TweenCore> core;
    std::uint32_t generation = 1;
};

struct State {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> running;  // creation order
    std::vector<std::uint32_t> pending;  // made during an update; they join after it
    // Filled at creation and cleaned in sweep, so killed tweens can still be listed here for a
    // while. Tweens with key 0 are left out.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byTarget;
    // Killed cores not yet freed. Each kill must add exactly one, since sweep does nothing at
    // zero.
    int dead = 0;
    int updating = 0;
    bool installed = false;
    float timeScale = 1.0f;
    Ease defaultEase = Ease::OutQuad;
};

State& state() {
    static State s;
    return s;
}

// Loop ends called back one by one in a frame; more are skipped in one go.
constexpr int kLoopsPerFrame = 1000;

// A throwing callback is logged and ends its tween; the rest of the frame goes on.
bool call(TweenCore& c, const TweenCallback& cb) {
    // True means the tween is still alive and the caller may go on; an empty callback only reports
    // that.
    if (!cb || c.killed) return !c.killed;
    try {
        cb();
    } catch (const std::exception& e) {
        Log::exception(std::string("Tween callback failed: ") + e.what());
        // The callback may have killed its own tween before throwing, and it must not be counted
        // twice.
        if (!c.killed) {
            c.killed = true;
            c.playing = false;
            ++state().dead;
        }
    } catch (...) {
        Log::exception("Tween callback failed");
        if (!c.killed) {
            c.killed = true;
            c.playing = false;
            ++state().dead;
        }
    }
    return !c.killed;
}

// Unlike killCore this does not run onKill; it serves targets that are gone and reset.
void silentKill(TweenCore& c) {
    if (c.killed) return;
    c.killed = true;
    c.playing = false;
    ++state().dead;
}

// -1 stands for endless; a loop count of 0 plays once, like 1.
int maxLoops(const TweenCore& c) { return c.loops < 0 ? -1 : std::max(c.loops, 1); }

void applyAt(TweenCore& c, int loopIndex, float position) {
    if (!c.value) return;
    float t = c.duration > 0.0f ? position / c.duration : 1.0f;
    // Odd loops run backwards: 0.5 s into a 2 s loop, t is 0.25 in loop 0 and 0.75 in loop 1. The
    // flip comes before the ease, so the way back retraces the same curve.
    if (c.loopType == LoopType::Yoyo && (loopIndex & 1)) t = 1.0f - t;
    int step = c.loopType == LoopType::Incremental ? loopIndex : 0;
    c.value->apply(c.easeAt(t), step);
}

// The start value is read here and not at creation, so it includes changes made during the delay.
// False means onStart ended the tween and the caller must stop.
bool startCore(TweenCore& c) {
    c.started = true;
    if (c.value) c.value->capture(c.relative);
    return call(c, c.onStart);
}

void finish(TweenCore& c) {
    // Set before onComplete runs, so a kill with completion from inside that callback does not
    // complete the tween again.
    c.complete = true;
    c.position = c.duration;
    if (!call(c, c.onComplete)) return;
    if (c.autoKill) {
        TweenManager::killCore(c, false);
    } else {
        c.playing = false;
    }
}

// Each round of the loop either writes a position inside the current loop and returns, or closes
// one loop and carries the rest over. With a duration of 1, position 0.9 and d 0.3 give 1.2, so
// loop 0 is written at its end and loop 1 at 0.2.
void advance(TweenCore& c, float dt) {
    if (c.killed || !c.playing || c.complete) return;
    if (!c.target.isAlive()) {
        silentKill(c);
        return;
    }
    float d = dt * c.timeScale * state().timeScale;
    // The negated test catches NaN as well. With a step of 0 a tween past its delay still starts
    // and gets its onUpdate.
    if (!(d > 0.0f) || std::isinf(d)) d = 0.0f;
    if (!c.delayDone) {
        c.delayElapsed += d;
        if (c.delayElapsed < c.delay) return;
        // Time beyond the delay counts towards the tween: delay 0.5, elapsed 0.4 and a step of 0.3
        // leave 0.2 to play.
        d = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
        c.delayDone = true;
    }
    if (!c.started && !startCore(c)) return;
    c.position += d;
    const int total = maxLoops(c);
    for (int rounds = 1;; ++rounds) {
        if (c.duration > 0.0f && c.position < c.duration) {
            applyAt(c, c.completedLoops, c.position);
            call(c, c.onUpdate);
            return;
        }
        // Taken before the count goes up: with the new count a Yoyo loop would be flipped and an
        // Incremental one would be a whole change ahead.
        int loopIndex = c.completedLoops;
        ++c.completedLoops;
        applyAt(c, loopIndex, c.duration);
        bool last = total >= 0 && c.completedLoops >= total;
        if (!call(c, c.onUpdate)) return;
        if (!call(c, c.onStepComplete)) return;
        // A callback may have destroyed the target; a long frame must not go on into more loops of it.
        if (!c.target.isAlive()) {
            silentKill(c);
            return;
        }
        if (last) {
            finish(c);
            return;
        }
        c.position -= c.duration;
        if (c.duration <= 0.0f) {
            // A zero-length endless tween steps one loop a frame.
            c.position = 0.0f;
            return;
        }
        if (rounds >= kLoopsPerFrame && c.position >= c.duration) {
            // A very short loop in a long frame (where the subtraction may not even change the position): the
            // whole loops left are skipped, counted but not called back, up to the last one of a finite tween.
            const double left = std::floor(static_cast<double>(c.position) / static_cast<double>(c.duration));
            // With 5000 loops and 1000 done, room is 3999. If the position holds at least that
            // many, the count becomes 4999 and the position one full duration, so the next round
            // ends the last loop with its callbacks. For an endless tween, room keeps the count
            // from overflowing.
            const int room = total >= 0 ? std::max(0, total - c.completedLoops - 1)
                                        : std::numeric_limits<int>::max() - c.completedLoops - 1;
            if (left >= static_cast<double>(room)) {
                c.completedLoops += room;
                c.position = total >= 0 ? c.duration : std::fmod(c.position, c.duration);
            } else {
                c.completedLoops += static_cast<int>(left);
                c.position = std::fmod(c.position, c.duration);
            }
        }
    }
}

void sweep();

// Frees killed tweens once they make up half the list, so killing stays cheap outside updates.
void sweepIfCrowded() {
    State& s = state();
    // 65 dead out of 129 running are swept, 65 out of 130 are not.
    if (s.dead > 64 && static_cast<size_t>(s.dead) * 2 > s.running.size()) sweep();
}

void sweep() {
    State& s = state();
    // advance holds a reference to the core it works on and update walks running by index, so
    // nothing may be freed until the update ends.
    if (s.dead == 0 || s.updating) return;
    auto keep = s.running.begin();
    for (auto it = s.running.begin(); it != s.running.end(); ++it) {
        Slot& slot = s.slots[*it];
        if (slot.core && !slot.core->killed) {
            *keep++ = *it;
            continue;
        }
        if (slot.core && slot.core->target.key != 0) {
            auto f = s.byTarget.find(slot.core->target.key);
            if (f != s.byTarget.end()) {
                auto& v = f->second;
                v.erase(std::remove(v.begin(), v.end(), *it), v.end());
                if (v.empty()) s.byTarget.erase(f);
            }
        }
        slot.core.reset();
        ++slot.generation;
        // find treats generation 0 as an empty handle, so a counter that wraps round skips it.
        if (slot.generation == 0) slot.generation = 1;
        s.freeSlots.push_back(*it);
    }
    s.running.erase(keep, s.running.end());
    s.dead = 0;
}

// Runs fn on each live tween of a key and returns how many it was run on, whether or not fn
// changed them.
template <class Fn>
int forTarget(std::uint64_t key, Fn fn) {
    if (key == 0) return 0;
    State& s = state();
    auto f = s.byTarget.find(key);
    if (f == s.byTarget.end()) return 0;
    std::vector<std::uint32_t> slots = f->second;  // callbacks may add or kill tweens
    int n = 0;
    for (std::uint32_t i : slots) {
        TweenCore* c = s.slots[i].core.get();
        if (!c || c->killed) continue;
        fn(*c);
        ++n;
    }
    sweepIfCrowded();
    return n;
}

}  // namespace

float TweenCore::easeAt(float t) const {
    if (customEase) {
        // A custom curve is asked only for 0 to 1, and a NaN or infinite result counts as 0 so
        // that it does not reach the value.
        float v = customEase(std::clamp(t, 0.0f, 1.0f));
        return std::isfinite(v) ? v : 0.0f;
    }
    return Easing::evaluate(ease, t, overshoot, period);
}

Tween TweenManager::create(std::unique_ptr<TweenValue> value, float duration, TweenTarget target) {
    State& s = state();
    if (!s.installed) {
        // Tweens advance after the components' updates, on the frame's scaled and unscaled time.
        s.installed = true;
        Frame::addEngineHook(eFramePhase::AfterUpdate, [] { update(Time::deltaTime(), Time::unscaledDeltaTime()); }, 0, "tweens");
    }
    auto core = std::make_unique<TweenCore>();
    core->value = std::move(value);
    // Any unusable duration becomes 0, which advance treats as a loop that ends at once.
    core->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    core->ease = s.defaultEase;
    core->target = std::move(target);
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    // Entered even while the tween is pending, so a kill by target also reaches tweens made
    // earlier in the same update.
    if (core->target.key != 0) s.byTarget[core->target.key].push_back(index);
    slot.core = std::move(core);
    (s.updating ? s.pending : s.running).push_back(index);
    return Tween(index, slot.generation);
}

void TweenManager::update(float deltaTime, float unscaledDeltaTime) {
    State& s = state();
    // A nested call from a callback would advance tweens twice in one frame, so it is ignored.
    if (s.updating) return;
    sweep();
    ++s.updating;
    // Indexes, not iterators: slots may grow while callbacks run.
    for (std::size_t i = 0; i < s.running.size(); ++i) {
        TweenCore* c = s.slots[s.running[i]].core.get();
        if (!c) continue;
        advance(*c, c->unscaled ? unscaledDeltaTime : deltaTime);
    }
    --s.updating;
    if (!s.pending.empty()) {
        // Joined before the closing sweep: pending tweens killed during the update are in the dead
        // count, and sweep looks only through running.
        s.running.insert(s.running.end(), s.pending.begin(), s.pending.end());
        s.pending.clear();
    }
    sweep();
}

TweenCore* TweenManager::find(const Tween& h) {
    State& s = state();
    if (h.generation() == 0 || h.slot() >= s.slots.size()) return nullptr;
    Slot& slot = s.slots[h.slot()];
    // The generation differs once the slot has been freed. A killed tween is hidden at once,
    // although its slot is freed later.
    if (slot.generation != h.generation() || !slot.core || slot.core->killed) return nullptr;
    return slot.core.get();
}

void TweenManager::killCore(TweenCore& c, bool complete) {
    if (c.killed) return;
    // Completing may itself kill the tween, through autoKill or a callback, hence the second check
    // below. Endless tweens have no end to go to and are just killed.
    if (complete && !c.complete && c.loops >= 0) completeCore(c);
    if (c.killed) return;
    bool alive = c.target.isAlive();
    c.killed = true;
    c.playing = false;
    ++state().dead;
    if (alive && c.onKill) {
        // Moved out so that it runs at most once, and called directly because call refuses a tween
        // already marked as killed.
        TweenCallback cb = std::move(c.onKill);
        try {
            cb();
        } catch (const std::exception& e) {
            Log::exception(std::string("Tween callback failed: ") + e.what());
        } catch (...) {
            Log::exception("Tween callback failed");
        }
    }
}

void TweenManager::completeCore(TweenCore& c) {
    if (c.killed || c.complete || c.loops < 0) return;
    if (!c.target.isAlive()) {
        silentKill(c);
        return;
    }
    c.delayDone = true;
    if (!c.started && !startCore(c)) return;
    int total = maxLoops(c);
    c.completedLoops = total;
    // The last loop's index decides the end value: a Yoyo tween of 2 loops ends in loop 1, where t
    // flips to 0, so it finishes back at its start.
    applyAt(c, total - 1, c.duration);
    if (!call(c, c.onUpdate)) return;
    finish(c);
}

// The time counts across all loops, without the delay: 2.5 s into four loops of 1 s gives 2 loops
// done and position 0.5. With only two loops the same time completes the tween.
void TweenManager::gotoCore(TweenCore& c, float seconds) {
    if (c.killed) return;
    if (!c.target.isAlive()) {
        silentKill(c);
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    c.delayDone = true;
    c.delayElapsed = c.delay;
    if (!c.started && !startCore(c)) return;
    int total = maxLoops(c);
    if (c.duration <= 0.0f) {
        completeCore(c);
        return;
    }
    float loopsDone = std::floor(seconds / c.duration);
    if (total >= 0 && loopsDone >= static_cast<float>(total)) {
        // completeCore ignores a tween that is already complete, so the flag is cleared first.
        c.complete = false;
        completeCore(c);
        return;
    }
    c.complete = false;
    // The cap keeps the conversion to int in range when an endless tween is sent very far.
    c.completedLoops = static_cast<int>(std::min(loopsDone, 1.0e9f));
    c.position = seconds - loopsDone * c.duration;
    applyAt(c, c.completedLoops, c.position);
    call(c, c.onUpdate);
}

// started stays true, so the start value captured the first time is kept and onStart does not run
// again. A tween that has not started yet writes nothing here.
void TweenManager::restartCore(TweenCore& c, bool includeDelay) {
    if (c.killed) return;
    c.position = 0.0f;
    c.completedLoops = 0;
    c.complete = false;
    c.delayElapsed = 0.0f;
    c.delayDone = !includeDelay || c.delay <= 0.0f;
    c.playing = true;
    if (c.started && c.target.isAlive()) applyAt(c, 0, 0.0f);
}

int TweenManager::kill(std::uint64_t key, bool complete) {
    return forTarget(key, [complete](TweenCore& c) { killCore(c, complete); });
}

int TweenManager::killById(int id, bool complete) {
    State& s = state();
    // Ids have no map of their own, so both lists are searched, on a copy because callbacks may
    // add to them.
    std::vector<std::uint32_t> slots = s.running;
    slots.insert(slots.end(), s.pending.begin(), s.pending.end());
    int n = 0;
    for (std::uint32_t i : slots) {
        TweenCore* c = s.slots[i].core.get();
        if (!c || c->killed || c->id != id) continue;
        killCore(*c, complete);
        ++n;
    }
    sweepIfCrowded();
    return n;
}

int TweenManager::killAll(bool complete) {
    State& s = state();
    std::vector<std::uint32_t> slots = s.running;
    slots.insert(slots.end(), s.pending.begin(), s.pending.end());
    int n = 0;
    for (std::uint32_t i : slots) {
        TweenCore* c = s.slots[i].core.get();
        if (!c || c->killed) continue;
        killCore(*c, complete);
        ++n;
    }
    sweepIfCrowded();
    return n;
}

int TweenManager::complete(std::uint64_t key) {
    return forTarget(key, [](TweenCore& c) { completeCore(c); });
}

int TweenManager::pause(std::uint64_t key) {
    return forTarget(key, [](TweenCore& c) { c.playing = false; });
}

int TweenManager::play(std::uint64_t key) {
    return forTarget(key, [](TweenCore& c) {
        // A complete tween is counted but stays stopped; restart runs it again.
        if (!c.complete) c.playing = true;
    });
}

int TweenManager::restart(std::uint64_t key) {
    return forTarget(key, [](TweenCore& c) { restartCore(c, true); });
}

bool TweenManager::isTweening(std::uint64_t key) { return tweensOf(key) > 0; }

int TweenManager::tweensOf(std::uint64_t key) {
    if (key == 0) return 0;
    State& s = state();
    auto f = s.byTarget.find(key);
    if (f == s.byTarget.end()) return 0;
    int n = 0;
    for (std::uint32_t i : f->second) {
        const TweenCore* c = s.slots[i].core.get();
        if (c && !c->killed) ++n;
    }
    return n;
}

int TweenManager::activeCount() {
    State& s = state();
    int n = 0;
    for (auto* list : {&s.running, &s.pending})
        for (std::uint32_t i : *list) {
            const TweenCore* c = s.slots[i].core.get();
            if (c && !c->killed) ++n;
        }
    return n;
}

void TweenManager::setTimeScale(float scale) { state().timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }
float TweenManager::timeScale() { return state().timeScale; }
void TweenManager::setDefaultEase(Ease ease) { state().defaultEase = ease; }
Ease TweenManager::defaultEase() { return state().defaultEase; }

void TweenManager::reset() {
    State& s = state();
    if (s.updating) {
        // From inside a callback: end everything now, free it after the frame.
        for (Slot& slot : s.slots)
            if (slot.core) silentKill(*slot.core);
        return;
    }
    // The slots are kept and only move to the next generation. A cleared vector would begin again
    // at generation 1, and old handles could match new tweens.
    for (Slot& slot : s.slots) {
        if (slot.core) {
            slot.core.reset();
            ++slot.generation;
            if (slot.generation == 0) slot.generation = 1;
        }
    }
    s.freeSlots.clear();
    // Rebuilt from the highest index down, because create takes from the back: three slots give 2,
    // 1, 0, and slot 0 is used next.
    for (std::uint32_t i = 0; i < s.slots.size(); ++i) s.freeSlots.push_back(static_cast<std::uint32_t>(s.slots.size() - 1 - i));
    s.running.clear();
    s.pending.clear();
    s.byTarget.clear();
    s.dead = 0;
    s.timeScale = 1.0f;
    s.defaultEase = Ease::OutQuad;
}

}  // namespace Engine
