#pragma once
// Runs the started routines: resumes each one when its wait is over, in start order. Used by Component and
// the frame loop; game code starts routines through Component::startRoutine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Component;

struct RoutineTask {
    uint64_t id = 0;
    Ref<Component> host;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, the one that is waiting
    WaitKind kind = WaitKind::eNextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    AsyncOperation operation = AsyncOperation::none();
    uint64_t otherId = 0;
    int64_t frame = 0;          // frame in which the wait began
    bool inEndPass = false;     // the wait began during the end-of-frame pass
    bool resuming = false;
    bool stopped = false;
};

class RoutineRunner {
public:
    static RoutineHandle start(Component* host, Routine routine);
    static void stop(RoutineHandle handle);
    static void stopAll(const Component* host);
    // Stops the routine only when `host` hosts it.
    static void stopOwned(const Component* host, RoutineHandle handle);
    static bool running(uint64_t id);

    // One pass over the waiting routines: the frame's pass (next frame, game and real time, predicates,
    // operations, other routines) or the end-of-frame pass.
    static void runPass(bool endOfFramePass);
    // Stops every routine (engine reset).
    static void clear();
    static size_t count();
    // Keeps the host's count of running routines (lets stopAll skip hosts without any).
    static void countHost(Component* host, int delta);
};

}  // namespace Engine
