#pragma once
// The frame loop and the places where engine layers plug into it.
//
// One frame, in order:
//   1. time advances (Time::advance)
//   2. eInput          hooks: input devices, pointer routing, back key
//   3. eEarlyUpdate    hooks, then work posted with Frame::post (network completions, async loads)
//   4. start           of components not started yet (created before this point)
//      fixed steps     while the 0.02 s accumulator of scaled time allows (at most maxFixedSteps):
//                        fixedUpdate of components, then eFixedStep hooks (physics)
//   5. update          start of components added since, then update of every active component in
//                      creation order; components added during this pass start next frame
//   6. eAfterUpdate    hooks (tweens)
//   7. routines        waiting for the next frame, game time, real time, predicates, operations
//   8. lateUpdate      of every active component
//   9. eAfterLateUpdate hooks (layout, canvases)
//  10. routines        waiting for the end of the frame
//  11. destroy flush   (and a scene switch asked for during the frame)
//  12. eRender        hooks
//
// Hooks run in ascending `order`, then in the order they were added. A hook that throws is logged and the
// frame goes on. Adding or removing hooks from inside a hook is allowed; a hook added during its own phase
// first runs in the next frame.
//
// Hooks and the engine reset (Driver::reset, Engine::resetProcessState): an engine subsystem installs its
// hook once per process with addEngineHook (guarded by its own "installed" flag) and the hook acts only on
// that subsystem's state, which the reset clears; such hooks are kept. Every other hook (the game host's,
// a test's) is dropped by the reset: whoever needs one after a reset adds it again.
#include <functional>
#include <string>

namespace Engine {

enum class eFramePhase {
    Idle,  // outside a frame
    Input,
    EarlyUpdate,
    FixedStep,
    Update,
    AfterUpdate,
    Routines,
    LateUpdate,
    AfterLateUpdate,
    EndOfFrame,
    Flush,
    Render,
};

class Frame {
public:
    using Hook = std::function<void()>;

    // Registers a hook for one of Input, EarlyUpdate, FixedStep, AfterUpdate, AfterLateUpdate, Render.
    // Returns an id for removeHook (0 for a phase that takes no hooks).
    static int addHook(eFramePhase phase, Hook hook, int order = 0, std::string name = {});
    // The same for an engine subsystem's own hook, which the engine reset keeps (see above).
    static int addEngineHook(eFramePhase phase, Hook hook, int order = 0, std::string name = {});
    static void removeHook(int id);
    static size_t hookCount();

    // Runs `work` on the main thread in the EarlyUpdate phase of the next frame. Safe from any thread.
    static void post(Hook work);

    // Where the running frame is (Idle outside one).
    static eFramePhase phase();
    static bool inFrame() { return phase() != eFramePhase::Idle; }

    // Cap on fixed steps per frame, so a long frame cannot spiral.
    static void setMaxFixedSteps(int steps);
    static int maxFixedSteps();

    // Work for the destroy-flush phase of this frame, or at once outside a frame (scene switches).
    static void atFlush(Hook work);

private:
    friend class Driver;
    static int addHookEntry(eFramePhase phase, Hook hook, int order, std::string name, bool engine);
    // One whole frame with the given unscaled delta and real time since start-up.
    static void run(float unscaledDelta, double realtime);
    // Drops posted work, flush work, the fixed-step accumulator and every hook not added by addEngineHook
    // (engine reset).
    static void resetState();
};

}  // namespace Engine
