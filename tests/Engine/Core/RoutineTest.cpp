/*
 * Checks how routines started on a component run, wait, stop and fail as frames are stepped by
 * hand. Most of the small coroutines below report through shared pointers or g_log, so a test can
 * read the result after the coroutine frame is gone, and a use count can show whether that frame
 * was freed. A test starts a routine on a host, which runs its first step at once, then drives the
 * Driver and looks at what moved, so the exact number of frames matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by Host and coPhases so that component callbacks and routine steps land in one ordered
// list. It outlives a test, so SetUp clears it.
std::vector<std::string> g_log;

class Host : public Component {
public:
    void update() override { g_log.push_back("update"); }
    void lateUpdate() override { g_log.push_back("lateUpdate"); }
};

Routine coWaitSeconds(double s, bool realtime, std::shared_ptr<bool> done) {
    if (realtime)
        co_await waitForSecondsRealtime(s);
    else
        co_await waitForSeconds(s);
    *done = true;
}

// Counts before it waits: one for the start plus one for each frame, so two frames give 3. It
// never returns by itself; a test has to stop it.
Routine coSteps(std::shared_ptr<int> steps) {
    while (true) {
        ++*steps;
        co_await nextFrame();
    }
}

Routine coChild(std::shared_ptr<std::vector<std::string>> out, int frames) {
    // A string local whose destructor must run when the routine is stopped midway.
    std::string tag = "child-with-a-long-enough-name-to-allocate";
    for (int i = 0; i < frames; ++i) {
        out->push_back("child" + std::to_string(i));
        co_await nextFrame();
    }
}

Routine coParent(std::shared_ptr<std::vector<std::string>> out, int frames) {
    out->push_back("parent-begin");
    co_await coChild(out, frames);
    out->push_back("parent-end");
}

// The wait comes first so that the throw happens on a resume inside a frame, not during
// startRoutine.
Routine coThrowAfterFrame() {
    co_await nextFrame();
    throw std::runtime_error("line snapped");
}

Routine coCatchChild(std::shared_ptr<std::string> caught) {
    try {
        co_await coThrowAfterFrame();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
}

Routine coPhases(std::shared_ptr<std::vector<std::string>> out) {
    g_log.push_back("routine-first-step");
    co_await nextFrame();
    g_log.push_back("routine-next-frame");
    co_await endOfFrame();
    g_log.push_back("routine-end-of-frame");
    (void)out;
}

Routine coWaitPredicate(std::shared_ptr<int> counter, std::shared_ptr<bool> done) {
    // Both lambdas share ownership of the test's counter and live in the coroutine frame, so they
    // stay valid across the waits.
    auto reached = [counter] { return *counter >= 3; };
    co_await waitUntil(reached);
    auto below = [counter] { return *counter < 5; };
    co_await waitWhile(below);
    *done = true;
}

Routine coWaitOperation(AsyncOperation op, std::shared_ptr<bool> done) {
    co_await op;
    *done = true;
}

Routine coWaitHandle(RoutineHandle h, std::shared_ptr<bool> done) {
    co_await h;
    *done = true;
}

class RoutineTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        g_log.clear();
        host = Object::create("host")->addComponent<Host>();
    }
    Host* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, GameTimeWaitStopsAtScaleZeroRealtimeDoesNot) {
    auto game = std::make_shared<bool>(false);
    auto real = std::make_shared<bool>(false);
    host->startRoutine(coWaitSeconds(1.5, false, game));
    host->startRoutine(coWaitSeconds(1.5, true, real));
    Time::setTimeScale(0.0f);
    Driver::run(120, 0.1f);
    EXPECT_FALSE(*game) << "12 s of real time, no game time";
    EXPECT_TRUE(*real);

    Time::setTimeScale(1.0f);
    // 14 frames of 0.1 s give 1.4 s of game time, short of 1.5; the 15th reaches it. The 120
    // frames at scale zero added nothing.
    Driver::run(14, 0.1f);
    EXPECT_FALSE(*game);
    Driver::run(1, 0.1f);
    EXPECT_TRUE(*game) << "after 1.5 s of game time";
}

TEST_F(RoutineTest, RealtimeFollowsTheClockTheTestSets) {
    auto real = std::make_shared<bool>(false);
    host->startRoutine(coWaitSeconds(1.5, true, real));
    // The second argument is the clock reading: 1.0 is below the 1.5 s wait, 1.6 is past it. The
    // two deltas sum to just 0.032 s, so a wait that added up deltas would still be pending.
    Driver::stepAt(0.016f, 1.0);
    EXPECT_FALSE(*real);
    Driver::stepAt(0.016f, 1.6);
    EXPECT_TRUE(*real);
}

TEST_F(RoutineTest, StopsWithItsHost) {
    struct Case {
        const char* what;
        void (*end)(Host*);
    };
    const Case cases[] = {
        {"destroy", [](Host* h) { Object::destroy(h->object()); }},
        {"destroy component", [](Host* h) { Object::destroy(h); }},
        {"deactivate", [](Host* h) { h->object()->setActive(false); }},
        {"deactivate parent", [](Host* h) { h->object()->parent()->setActive(false); }},
        {"stop all", [](Host* h) { h->stopAllRoutines(); }},
    };
    for (const auto& k : cases) {
        Driver::reset();
        Object* parent = Object::create("parent");
        Host* h = Object::create("host", parent)->addComponent<Host>();
        auto steps = std::make_shared<int>(0);
        auto out = std::make_shared<std::vector<std::string>>();
        RoutineHandle handle = h->startRoutine(coSteps(steps));
        RoutineHandle nested = h->startRoutine(coParent(out, 100));
        Driver::run(2);
        EXPECT_EQ(*steps, 3) << k.what;
        k.end(h);
        Driver::step();
        // Read after one more frame, so an ending that takes effect during that frame is accepted;
        // from here on the count must stand still.
        int after = *steps;
        Driver::run(3);
        EXPECT_EQ(*steps, after) << k.what;
        EXPECT_FALSE(handle.running()) << k.what;
        EXPECT_FALSE(nested.running()) << k.what;
        EXPECT_EQ(RoutineRunner::count(), 0u) << k.what;
        // The frames are freed, the awaited child's included: nothing holds the routines' arguments.
        EXPECT_EQ(steps.use_count(), 1) << k.what;
        EXPECT_EQ(out.use_count(), 1) << k.what;
    }
}

TEST_F(RoutineTest, DeactivatedHostStartsNothing) {
    LogCapture log;
    // An inactive host refuses the routine before its first step, so the count stays 0 and the
    // handle comes back empty.
    host->object()->setActive(false);
    auto steps = std::make_shared<int>(0);
    RoutineHandle h = host->startRoutine(coSteps(steps));
    EXPECT_TRUE(h.empty());
    EXPECT_EQ(*steps, 0);
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

TEST_F(RoutineTest, StopByHandleAndAwaitChildRoutine) {
    auto steps = std::make_shared<int>(0);
    RoutineHandle h = host->startRoutine(coSteps(steps));
    EXPECT_EQ(*steps, 1) << "first step runs at once";
    Driver::step();
    host->stopRoutine(h);
    Driver::run(3);
    EXPECT_EQ(*steps, 2);
    EXPECT_FALSE(h.running());

    auto out = std::make_shared<std::vector<std::string>>();
    RoutineHandle p = host->startRoutine(coParent(out, 2));
    EXPECT_TRUE(p.running());
    Driver::run(3);
    EXPECT_EQ(*out, (std::vector<std::string>{"parent-begin", "child0", "child1", "parent-end"}));
    EXPECT_FALSE(p.running());

    auto done = std::make_shared<bool>(false);
    // coSteps never finishes, so the waiter is released by the stop: awaiting a handle ends when
    // its routine is stopped, not just when it returns.
    RoutineHandle longOne = host->startRoutine(coSteps(steps));
    host->startRoutine(coWaitHandle(longOne, done));
    Driver::run(2);
    EXPECT_FALSE(*done);
    host->stopRoutine(longOne);
    Driver::step();
    EXPECT_TRUE(*done);
}

TEST_F(RoutineTest, ExceptionEndsRoutineAndIsLogged) {
    LogCapture log;
    auto caught = std::make_shared<std::string>();
    RoutineHandle a = host->startRoutine(coThrowAfterFrame());
    RoutineHandle b = host->startRoutine(coCatchChild(caught));
    Driver::run(2);
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
    EXPECT_EQ(*caught, "line snapped") << "a parent can catch what its child threw";
    // Two routines throw but one exception is logged: coCatchChild handles its child's, so just
    // the uncaught one reaches the log, along with the host's name.
    EXPECT_EQ(log.count(LogType::Exception), 1);
    EXPECT_TRUE(log.contains(LogType::Exception, "line snapped"));
    EXPECT_TRUE(log.contains(LogType::Exception, "'host'"));
}

TEST_F(RoutineTest, ResumesAtItsPlaceInTheFrame) {
    // Started between frames: the next frame is the first one.
    host->startRoutine(coPhases(nullptr));
    Driver::run(2);
    // In the first frame nextFrame resumes between update and lateUpdate, and endOfFrame after
    // lateUpdate. The second frame has no routine lines because coPhases has returned.
    EXPECT_EQ(g_log, (std::vector<std::string>{"routine-first-step", "update", "routine-next-frame", "lateUpdate",
                                               "routine-end-of-frame", "update", "lateUpdate"}));
    // Started from an update: its next frame is the following one.
    g_log.clear();
    auto starter = [this] { host->startRoutine(coPhases(nullptr)); };
    // Starts the routine in the middle of a frame; removing the hook after one step keeps it to a
    // single start. No routine-next-frame entry may appear, since nextFrame must not resume in the
    // frame that asked for it.
    int hook = Frame::addHook(eFramePhase::AfterUpdate, starter);
    Driver::step();
    Frame::removeHook(hook);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "routine-first-step", "lateUpdate"}));
}

TEST_F(RoutineTest, PredicatesOperationsAndOtherRoutines) {
    auto counter = std::make_shared<int>(0);
    auto done = std::make_shared<bool>(false);
    host->startRoutine(coWaitPredicate(counter, done));
    // A count of 3 releases waitUntil; at 4 waitWhile still holds, as 4 is below 5. The fifth
    // increment ends it.
    for (int i = 0; i < 4; ++i) {
        ++*counter;
        Driver::step();
    }
    EXPECT_FALSE(*done) << "waiting while below 5";
    ++*counter;
    Driver::step();
    EXPECT_TRUE(*done);

    AsyncOperation op;
    auto opDone = std::make_shared<bool>(false);
    // The routine holds its own copy of the operation, yet completing the test's copy releases it,
    // so copies must share their state.
    host->startRoutine(coWaitOperation(op, opDone));
    Driver::run(3);
    EXPECT_FALSE(*opDone);
    op.setProgress(0.5f);
    op.complete();
    Driver::step();
    EXPECT_TRUE(*opDone);
}

namespace {
// Once the host is destroyed, the second wait never resumes, so the flag stays true; a false flag
// would mean the routine outlived its host.
Routine coDestroyOwnHost(Ref<Object> self, std::shared_ptr<bool> after) {
    co_await nextFrame();
    Object::destroyImmediate(self.get());
    *after = true;  // the frame is still alive until this step returns
    co_await nextFrame();
    *after = false;
}
}  // namespace

TEST_F(RoutineTest, RoutineThatDestroysItsOwnHostEndsCleanly) {
    auto after = std::make_shared<bool>(false);
    Ref<Object> self(host->object());
    host->startRoutine(coDestroyOwnHost(self, after));
    Driver::run(3);
    EXPECT_TRUE(*after);
    EXPECT_EQ(self.get(), nullptr);
    EXPECT_EQ(RoutineRunner::count(), 0u);
}
