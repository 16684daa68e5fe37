#pragma once
// Routines: C++20 coroutines that resume over frames, hosted by a component.
//
//   Engine::Routine coBlink(Engine::Ref<Lamp> lamp, float period) {   // parameters by value
//       while (true) {
//           co_await Engine::waitForSeconds(period);                    // game time: stops at time scale 0
//           if (auto* l = lamp.get()) l->toggle();
//       }
//   }
//   RoutineHandle h = lamp->startRoutine(coBlink(lamp, 0.5f));
//
// Waits: nextFrame(), waitForSeconds(s), waitForSecondsRealtime(s), waitUntil(pred), waitWhile(pred),
// endOfFrame(), `co_await otherRoutine` (runs it to its end inside this one), `co_await asyncOperation`,
// `co_await handle` (a routine started elsewhere). Every wait resumes on a later frame, except endOfFrame()
// asked for before the end-of-frame pass, which resumes in that pass of the same frame.
// Rules (g++ 12): no capturing lambda that is itself a coroutine, and no capturing lambda inside a
// co_await expression; build the predicate first, then `co_await waitUntil(pred)`.
// An exception ends the routine (and the routines awaiting it, unless they catch it) and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/Core/AsyncOperation.h"

namespace Engine {

class Wait;
class RoutineHandle;
struct RoutineChildAwaiter;
struct RoutineOwnedChildAwaiter;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;            // the started routine this frame belongs to
        std::coroutine_handle<> continuation;   // the routine awaiting this one
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        Wait await_transform(Wait wait);
        Wait await_transform(const AsyncOperation& operation);
        Wait await_transform(const RoutineHandle& handle);
        RoutineChildAwaiter await_transform(Routine& child);
        RoutineOwnedChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

private:
    friend class RoutineRunner;
    friend struct RoutineChildAwaiter;
    friend struct RoutineOwnedChildAwaiter;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle release() { return std::exchange(m_handle, {}); }

    Handle m_handle;
};

// `co_await child`: runs the child inside the awaiting routine (symmetric transfer), rethrows what it threw.
struct RoutineChildAwaiter {
    Routine* child;
    bool await_ready() const noexcept { return !child->m_handle || child->m_handle.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
};

// `co_await makeRoutine()`: the same, owning the temporary routine until the await ends.
struct RoutineOwnedChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.m_handle || child.m_handle.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept {
        return RoutineChildAwaiter{&child}.await_suspend(parent);
    }
    void await_resume() { RoutineChildAwaiter{&child}.await_resume(); }
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine& child) { return RoutineChildAwaiter{&child}; }
inline RoutineOwnedChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return RoutineOwnedChildAwaiter{std::move(child)};
}

enum class WaitKind : uint8_t {
    eNextFrame,
    eSeconds,
    eSecondsRealtime,
    eUntil,
    eWhile,
    eEndOfFrame,
    eOperation,
    eRoutine,
};

class Wait {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

    WaitKind kind = WaitKind::eNextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    // Only an operation wait holds one: an AsyncOperation allocates its shared state, and the steady
    // next-frame wait must not.
    // Only an operation wait names one: a fresh AsyncOperation allocates its shared state, and the steady
    // next-frame wait must not.
    AsyncOperation operation = AsyncOperation::none();
    uint64_t routineId = 0;
};

Wait nextFrame();
Wait waitForSeconds(double seconds);
Wait waitForSecondsRealtime(double seconds);
Wait waitUntil(std::function<bool()> predicate);
Wait waitWhile(std::function<bool()> predicate);
Wait endOfFrame();

// A started routine. Copies name the same routine; an empty handle names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : m_id(id) {}

    bool empty() const { return m_id == 0; }
    // Still running: not finished, not stopped, host alive.
    bool running() const;
    uint64_t id() const { return m_id; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t m_id = 0;
};

inline Wait Routine::promise_type::await_transform(Wait wait) { return wait; }

}  // namespace Engine
