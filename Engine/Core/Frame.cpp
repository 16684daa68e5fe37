/*
 * Runs a frame as a fixed sequence of phases over one process-wide state. Frame::run sets the
 * phase, calls World and RoutineRunner for component work, and lets runHooks call the registered
 * hooks of the phases that take them. Work from other threads arrives through post, whose queue is
 * the one part guarded by a mutex; work for the end of the frame arrives through atFlush.
 * Exceptions from hooks and queued work are logged, so the remaining phases still run.
 */
#include "Engine/Core/Frame.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

struct HookEntry {
    int id;
    eFramePhase phase;
    int order;
    std::string name;
    // Shared so that a phase can hold the hook while it runs (the entry may move) without copying it.
    std::shared_ptr<const Frame::Hook> hook;
    bool removed = false;
    bool engine = false;  // kept by the engine reset
};

struct FrameState {
    std::vector<HookEntry> hooks;  // sorted by (order, id)
    std::vector<int> idScratch;    // reused by runHooks, so a steady frame allocates nothing
    int nextId = 1;
    // runHooks calls in progress. Entries are erased from hooks only while this is 0; until then a
    // removal just marks them.
    int running = 0;
    bool removedAny = false;
    eFramePhase phase = eFramePhase::Idle;
    double fixedAccumulator = 0.0;
    int maxFixedSteps = 8;
    std::vector<Frame::Hook> flushWork;
    std::mutex postMutex;
    std::vector<Frame::Hook> posted;
};

FrameState& frame() {
    static FrameState s;
    return s;
}

// These are the phases for which Frame::run calls runHooks, so the two must change together: a
// hook accepted for another phase would never be called.
bool takesHooks(eFramePhase p) {
    switch (p) {
        case eFramePhase::Input:
        case eFramePhase::EarlyUpdate:
        case eFramePhase::FixedStep:
        case eFramePhase::AfterUpdate:
        case eFramePhase::AfterLateUpdate:
        case eFramePhase::Render: return true;
        default: return false;
    }
}

void guarded(const Frame::Hook& fn, const std::string& what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::exception(what + " threw: " + e.what());
    } catch (...) {
        Log::exception(what + " threw an unknown exception");
    }
}

std::string hookName(int id) {
    for (const HookEntry& h : frame().hooks)
        if (h.id == id && !h.name.empty()) return "frame hook " + h.name;
    return "frame hook";
}

void runHooks(eFramePhase p) {
    auto& s = frame();
    s.phase = p;
    ++s.running;
    // Only hooks present when the phase began, each once: a hook may add hooks (which shifts the sorted list)
    // or remove them, so the phase's hooks are taken by id first and looked up again before each call.
    std::vector<int> ids;
    ids.swap(s.idScratch);  // a nested phase finds the scratch empty and makes its own
    ids.clear();
    for (const HookEntry& h : s.hooks)
        if (h.phase == p && !h.removed) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(s.hooks.begin(), s.hooks.end(), [id](const HookEntry& h) { return h.id == id; });
        if (it == s.hooks.end() || it->removed) continue;
        std::shared_ptr<const Frame::Hook> fn = it->hook;
        // The name is only put together when a hook fails.
        try {
            (*fn)();
        } catch (const std::exception& e) {
            Log::exception(hookName(id) + " threw: " + e.what());
        } catch (...) {
            Log::exception(hookName(id) + " threw an unknown exception");
        }
    }
    ids.clear();
    // Gives the buffer back for the next phase. If a nested phase has already left one there, the
    // larger of the two is kept.
    if (s.idScratch.capacity() < ids.capacity()) s.idScratch.swap(ids);
    --s.running;
    if (s.running == 0 && s.removedAny) {
        std::erase_if(s.hooks, [](const HookEntry& h) { return h.removed; });
        s.removedAny = false;
    }
}

// The queue is swapped out under the lock and run without it, so posted work may itself post
// without deadlocking. What it posts waits for the next frame.
void runPosted() {
    auto& s = frame();
    std::vector<Frame::Hook> work;
    {
        std::lock_guard lock(s.postMutex);
        work.swap(s.posted);
    }
    for (auto& w : work) guarded(w, "posted work");
}

void runFlushWork() {
    // Sixteen rounds is the limit, so work that keeps queuing more cannot hang the frame; what is
    // left then runs in the next frame's flush.
    auto& s = frame();
    // Flush work may ask for more; it runs in the same flush.
    for (int round = 0; round < 16 && !s.flushWork.empty(); ++round) {
        auto work = std::move(s.flushWork);
        s.flushWork.clear();
        for (auto& w : work) guarded(w, "end-of-frame work");
        World::flushDestroyed();
    }
}

}  // namespace

int Frame::addHook(eFramePhase phase, Hook hook, int order, std::string name) {
    return addHookEntry(phase, std::move(hook), order, std::move(name), false);
}

int Frame::addEngineHook(eFramePhase phase, Hook hook, int order, std::string name) {
    return addHookEntry(phase, std::move(hook), order, std::move(name), true);
}

int Frame::addHookEntry(eFramePhase phase, Hook hook, int order, std::string name, bool engine) {
    // Ids start at 1, so 0 can stand for a refused hook.
    if (!takesHooks(phase) || !hook) return 0;
    auto& s = frame();
    HookEntry e{s.nextId++, phase, order, std::move(name), std::make_shared<const Hook>(std::move(hook)), false, engine};
    // A new hook has the highest id, so it goes behind those of equal order: with orders 0, 0, 10
    // in the list, a new 0 lands at index 2.
    auto pos = std::upper_bound(s.hooks.begin(), s.hooks.end(), e, [](const HookEntry& a, const HookEntry& b) {
        return a.order != b.order ? a.order < b.order : a.id < b.id;
    });
    int id = e.id;
    s.hooks.insert(pos, std::move(e));
    return id;
}

// During a hook phase the entry is only marked. runHooks skips it from then on and erases it when
// the phase ends, so a hook may remove itself. An unknown id changes nothing.
void Frame::removeHook(int id) {
    auto& s = frame();
    for (auto& h : s.hooks)
        if (h.id == id) {
            h.removed = true;
            s.removedAny = true;
        }
    if (s.running == 0) {
        std::erase_if(s.hooks, [](const HookEntry& h) { return h.removed; });
        s.removedAny = false;
    }
}

size_t Frame::hookCount() {
    size_t n = 0;
    for (auto& h : frame().hooks) n += !h.removed;
    return n;
}

void Frame::post(Hook work) {
    if (!work) return;
    auto& s = frame();
    std::lock_guard lock(s.postMutex);
    s.posted.push_back(std::move(work));
}

eFramePhase Frame::phase() { return frame().phase; }

void Frame::setMaxFixedSteps(int steps) { frame().maxFixedSteps = std::max(1, steps); }

int Frame::maxFixedSteps() { return frame().maxFixedSteps; }

// Outside a frame no flush is coming, so the work runs now. Work queued by a Render hook comes
// after this frame's flush and waits for the next one.
void Frame::atFlush(Hook work) {
    if (!work) return;
    auto& s = frame();
    if (s.phase == eFramePhase::Idle) {
        guarded(work, "end-of-frame work");
        World::flushDestroyed();
        return;
    }
    s.flushWork.push_back(std::move(work));
}

void Frame::run(float unscaledDelta, double realtime) {
    auto& s = frame();
    if (s.phase != eFramePhase::Idle) {
        Log::error("a frame was started from inside a frame; ignored");
        return;
    }
    Time::advance(unscaledDelta, realtime);

    runHooks(eFramePhase::Input);

    runHooks(eFramePhase::EarlyUpdate);
    runPosted();

    s.phase = eFramePhase::FixedStep;
    World::runStarts();  // start comes before a component's first fixed step too
    // Time left over is carried to the next frame. With a step of 0.02 and 0.05 in the
    // accumulator, two steps run and 0.01 stays.
    s.fixedAccumulator += Time::deltaTime();
    float step = Time::fixedDeltaTime();
    int steps = 0;
    // A little slack so that 0.02 s frames give one step each despite float sums.
    while (s.fixedAccumulator + 1e-6 >= step && steps < s.maxFixedSteps) {
        s.fixedAccumulator -= step;
        ++steps;
        Time::advanceFixed(step);
        Time::setInFixedTimeStep(true);
        World::runFixedUpdate();
        runHooks(eFramePhase::FixedStep);
        Time::setInFixedTimeStep(false);
    }
    // At the cap the backlog is dropped, not carried over: 0.5 with steps of 0.02 and a cap of 8
    // uses up 0.16, and the other 0.34 is thrown away.
    if (steps == s.maxFixedSteps && s.fixedAccumulator >= step) s.fixedAccumulator = 0.0;
    // The slack can let a step run up to 1e-6 early, which leaves a tiny negative rest.
    if (s.fixedAccumulator < 0.0) s.fixedAccumulator = 0.0;

    s.phase = eFramePhase::Update;
    World::runStartAndUpdate();

    runHooks(eFramePhase::AfterUpdate);

    s.phase = eFramePhase::Routines;
    RoutineRunner::runPass(false);

    s.phase = eFramePhase::LateUpdate;
    World::runLateUpdate();

    runHooks(eFramePhase::AfterLateUpdate);

    s.phase = eFramePhase::EndOfFrame;
    RoutineRunner::runPass(true);

    s.phase = eFramePhase::Flush;
    // What the frame destroyed goes first, before flush work such as a scene switch runs.
    World::flushDestroyed();
    runFlushWork();

    runHooks(eFramePhase::Render);
    s.phase = eFramePhase::Idle;
}

// May be called while a hook runs: the dropped hooks are then only marked, and the ending phase
// erases them. nextId is kept, so an id from before the reset is not handed out again to a new
// hook.
void Frame::resetState() {
    auto& s = frame();
    for (auto& h : s.hooks)
        if (!h.engine) {
            h.removed = true;
            s.removedAny = true;
        }
    if (s.running == 0) {
        std::erase_if(s.hooks, [](const HookEntry& h) { return h.removed; });
        s.removedAny = false;
    }
    s.fixedAccumulator = 0.0;
    s.flushWork.clear();
    std::lock_guard lock(s.postMutex);
    s.posted.clear();
}

}  // namespace Engine
