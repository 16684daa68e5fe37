/*
 * Runs coroutines as tasks tied to a host component. start() runs a routine up to its first wait;
 * each wait then records in the task its kind, its condition and the frame it began in, and
 * runPass() resumes the tasks whose wait is over. An awaited child shares its parent's task, whose
 * leaf is the routine to resume next. Stopping marks a task at once, but its frames outlive a step
 * that is still running, and compact() drops it from the list only when no pass is under way.
 */
#include "Engine/Core/Routine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

// Game and real clocks are sums of float steps; this keeps 90 steps of 1/60 s equal to 1.5 s.
constexpr double kTimeSlack = 1e-5;

// Tasks are held by pointer, so a RoutineTask keeps its address when the vector grows during a
// resume. passDepth counts nested work that relies on list positions staying put.
struct RunnerState {
    std::vector<std::unique_ptr<RoutineTask>> tasks;  // ascending ids, start order
    uint64_t nextId = 1;
    int passDepth = 0;
    bool inEndPass = false;
    bool needsCompact = false;
};

RunnerState& runner() {
    // Never destroyed, like the world it serves (see World::state).
    static RunnerState& s = *new RunnerState;
    return s;
}

// The binary search relies on ids rising through the list: start() appends with a growing id and
// compact() keeps the order. It can return a stopped task that is not yet removed, so callers
// check that themselves. Id 0 is never issued and finds nothing.
RoutineTask* findTask(uint64_t id) {
    auto& tasks = runner().tasks;
    auto it = std::lower_bound(tasks.begin(), tasks.end(), id,
                               [](const std::unique_ptr<RoutineTask>& t, uint64_t v) { return t->id < v; });
    if (it == tasks.end() || (*it)->id != id) return nullptr;
    return it->get();
}

std::string describeHost(const RoutineTask& t) {
    Component* c = t.host.get();
    if (!c) return "a destroyed host";
    std::string s(c->typeName());
    if (c->object()) s += " on '" + c->object()->name() + "'";
    return s;
}

void releaseHost(RoutineTask& t);

// Frees the coroutine frames of a task that is not running now.
void destroyFrames(RoutineTask& t) {
    if (t.root) {
        // Cleared before destroy(), because destructors in the frame can call back into the runner
        // and must not find a handle that is already being destroyed.
        Routine::Handle root = std::exchange(t.root, {});
        t.leaf = {};
        root.destroy();  // also destroys every awaited child, which the frames own
    }
    t.predicate = nullptr;
    t.operation = AsyncOperation::none();
}

// Marked stopped first, so a nested stop from a destructor leaves the task alone. A coroutine may
// not be destroyed while it is executing, so when a routine stops itself the frames stay until
// resumeTask() gets control back.
void finishTask(RoutineTask& t) {
    t.stopped = true;
    releaseHost(t);
    if (!t.resuming) destroyFrames(t);
    runner().needsCompact = true;
}

// Resumes the task's innermost routine and deals with how it came back.
void resumeTask(RoutineTask& t) {
    t.resuming = true;
    t.leaf.resume();
    t.resuming = false;
    if (t.stopped) {
        destroyFrames(t);
        return;
    }
    if (t.root.done()) {
        // Logged before finishTask(), which drops the host reference that the message needs and
        // destroys the promise that holds the exception.
        if (auto e = t.root.promise().exception) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                Log::exception("routine of " + describeHost(t) + " ended by an exception: " + ex.what());
            } catch (...) {
                Log::exception("routine of " + describeHost(t) + " ended by an unknown exception");
            }
        }
        finishTask(t);
    }
}

bool evaluate(RoutineTask& t, bool& result) {
    try {
        result = t.predicate ? t.predicate() : true;
        return true;
    } catch (const std::exception& ex) {
        Log::exception("routine wait of " + describeHost(t) + " threw: " + ex.what());
    } catch (...) {
        Log::exception("routine wait of " + describeHost(t) + " threw an unknown exception");
    }
    return false;
}

// Whether the task's wait is over in this pass; false and stops the task when its predicate throws.
bool ready(RoutineTask& t, bool endPass, int64_t frame) {
    // A wait begun in the normal pass of frame 10 ends in the end pass of frame 10; one begun
    // during that end pass lasts until frame 11's, so a loop on endOfFrame() runs once per frame.
    if (endPass) return t.kind == WaitKind::eEndOfFrame && (t.frame < frame || !t.inEndPass);
    // Other waits last until a later frame, even waitForSeconds(0) or a condition that already
    // holds.
    if (t.kind == WaitKind::eEndOfFrame || t.frame >= frame) return false;
    switch (t.kind) {
        case WaitKind::eNextFrame: return true;
        case WaitKind::eSeconds: return static_cast<double>(Time::time()) + kTimeSlack >= t.until;
        case WaitKind::eSecondsRealtime:
            return static_cast<double>(Time::realtimeSinceStartup()) + kTimeSlack >= t.until;
        case WaitKind::eUntil:
        case WaitKind::eWhile: {
            bool value = false;
            if (!evaluate(t, value)) {
                finishTask(t);
                return false;
            }
            return t.kind == WaitKind::eUntil ? value : !value;
        }
        case WaitKind::eOperation: return t.operation.isDone();
        // An empty handle has id 0, which is not running, so waiting on it ends in the next
        // frame's pass.
        case WaitKind::eRoutine: return !RoutineRunner::running(t.otherId);
        case WaitKind::eEndOfFrame: return false;
    }
    return false;
}

// Runs only at depth 0, since erasing during a pass would shift the indexes its loop uses and free
// tasks still referenced up the stack.
void compact() {
    auto& s = runner();
    if (s.passDepth > 0 || !s.needsCompact) return;
    std::erase_if(s.tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->stopped && !t->resuming; });
    s.needsCompact = false;
}

// Lowers the host's count once per task: the reference is empty afterwards. A destroyed host has
// no count left to adjust.
void releaseHost(RoutineTask& t) {
    if (Component* c = t.host.get()) RoutineRunner::countHost(c, -1);
    t.host.reset();
}

}  // namespace

// --- Routine -------------------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// When a child ends, its parent continues within the same resume. A root has no continuation, so
// control returns to resumeTask().
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    auto& p = child->m_handle.promise();
    // Passing the task down lets a wait inside the child record itself there, at whatever depth,
    // with the parent resumed once the child ends.
    p.task = parent.promise().task;
    p.continuation = parent;
    return child->m_handle;
}

// Rethrows the child's exception at the parent's co_await, where the parent can catch it.
void RoutineChildAwaiter::await_resume() {
    if (child->m_handle) {
        if (auto e = child->m_handle.promise().exception) std::rethrow_exception(e);
    }
}

Wait Routine::promise_type::await_transform(const AsyncOperation& operation) {
    Wait w;
    w.kind = WaitKind::eOperation;
    w.operation = operation;
    return w;
}

Wait Routine::promise_type::await_transform(const RoutineHandle& handle) {
    Wait w;
    w.kind = WaitKind::eRoutine;
    w.routineId = handle.id();
    return w;
}

// --- waits ---------------------------------------------------------------------------------------------------

void Wait::await_suspend(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    if (!t) return;  // never started on a host; nothing will resume it
    // The routine that waits becomes the leaf, so the next resume enters it directly and not
    // through its parents.
    t->leaf = h;
    t->kind = kind;
    t->frame = Time::frameCount();
    t->inEndPass = runner().inEndPass;
    t->predicate = std::move(predicate);
    t->operation = operation;
    t->otherId = routineId;
    // Stored as a deadline: 1.5 seconds requested at time 10 gives 11.5.
    if (kind == WaitKind::eSeconds) t->until = static_cast<double>(Time::time()) + seconds;
    if (kind == WaitKind::eSecondsRealtime) t->until = static_cast<double>(Time::realtimeSinceStartup()) + seconds;
}

Wait nextFrame() { return Wait{}; }

Wait waitForSeconds(double seconds) {
    Wait w;
    w.kind = WaitKind::eSeconds;
    w.seconds = seconds;
    return w;
}

Wait waitForSecondsRealtime(double seconds) {
    Wait w;
    w.kind = WaitKind::eSecondsRealtime;
    w.seconds = seconds;
    return w;
}

Wait waitUntil(std::function<bool()> predicate) {
    Wait w;
    w.kind = WaitKind::eUntil;
    w.predicate = std::move(predicate);
    return w;
}

Wait waitWhile(std::function<bool()> predicate) {
    Wait w;
    w.kind = WaitKind::eWhile;
    w.predicate = std::move(predicate);
    return w;
}

Wait endOfFrame() {
    Wait w;
    w.kind = WaitKind::eEndOfFrame;
    return w;
}

bool RoutineHandle::running() const { return m_id != 0 && RoutineRunner::running(m_id); }

// --- runner --------------------------------------------------------------------------------------------------

RoutineHandle RoutineRunner::start(Component* host, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (!host || host->m_tornDown || !host->object() || !host->object()->activeInHierarchy()) {
        Log::warning(std::string("routine not started: host ") + (host ? std::string(host->typeName()) : "null") +
                     " is not active");
        return {};
    }
    auto& s = runner();
    auto task = std::make_unique<RoutineTask>();
    task->id = s.nextId++;
    task->host = Ref<Component>(host);
    task->root = routine.release();
    task->leaf = task->root;
    task->root.promise().task = task.get();
    task->frame = Time::frameCount();
    // Must come before the first step, because stopAll() skips a host whose count is zero and the
    // step may call it.
    countHost(host, +1);
    RoutineTask* t = task.get();
    uint64_t id = t->id;
    s.tasks.push_back(std::move(task));
    // The first step runs now. The task stays in place while it runs; removal waits for compact().
    ++s.passDepth;
    resumeTask(*t);
    --s.passDepth;
    compact();
    return RoutineHandle(id);
}

void RoutineRunner::stop(RoutineHandle handle) {
    if (handle.empty()) return;
    RoutineTask* t = findTask(handle.id());
    if (!t || t->stopped) return;
    // Keeps a nested compact(), reached through a destructor in the frame, from freeing `t` before
    // finishTask() is done with it.
    ++runner().passDepth;
    finishTask(*t);
    --runner().passDepth;
    compact();
}

// Ignores a handle whose task belongs to another host.
void RoutineRunner::stopOwned(const Component* host, RoutineHandle handle) {
    RoutineTask* t = findTask(handle.id());
    if (!t || t->stopped || t->host.get() != host) return;
    ++runner().passDepth;
    finishTask(*t);
    --runner().passDepth;
    compact();
}

void RoutineRunner::stopAll(const Component* host) {
    if (!host || host->m_routineCount == 0) return;
    auto& s = runner();
    // Destroying frames runs destructors that may stop or start routines; keep the list in place meanwhile.
    ++s.passDepth;
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask* t = s.tasks[i].get();
        if (!t->stopped && t->host.get() == host) finishTask(*t);
    }
    --s.passDepth;
    compact();
}

// False as soon as the host is destroyed, although the task stays listed until a pass finishes it.
bool RoutineRunner::running(uint64_t id) {
    RoutineTask* t = findTask(id);
    return t && !t->stopped && t->host.get() != nullptr;
}

void RoutineRunner::runPass(bool endOfFramePass) {
    auto& s = runner();
    int64_t frame = Time::frameCount();
    ++s.passDepth;
    bool wasEnd = s.inEndPass;
    s.inEndPass = endOfFramePass;
    // Tasks started during the pass are waiting for a later pass already; the id bound keeps them out.
    uint64_t lastId = s.nextId;
    // Walks by index because a resumed routine can start others and reallocate the vector. If
    // nextId is 8 at the start, task 7 is the last one visited.
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask* t = s.tasks[i].get();
        if (t->id >= lastId) break;
        // A task is already resuming when a routine itself triggers a pass; resuming it again
        // would be undefined.
        if (t->stopped || t->resuming) continue;
        if (!t->host.get()) {
            finishTask(*t);
            continue;
        }
        if (ready(*t, endOfFramePass, frame) && !t->stopped) resumeTask(*t);
    }
    s.inEndPass = wasEnd;
    --s.passDepth;
    compact();
}

// The size is read again on each step, so tasks started by destructors are stopped too. nextId
// keeps counting, so old handles cannot match later tasks.
void RoutineRunner::clear() {
    auto& s = runner();
    ++s.passDepth;
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask* t = s.tasks[i].get();
        if (!t->stopped) finishTask(*t);
    }
    --s.passDepth;
    compact();
}

void RoutineRunner::countHost(Component* host, int delta) {
    host->m_routineCount = std::max(0, host->m_routineCount + delta);
}

// Leaves out stopped tasks that still await removal.
size_t RoutineRunner::count() {
    size_t n = 0;
    for (auto& t : runner().tasks) n += !t->stopped;
    return n;
}

}  // namespace Engine
