/*
 * Steps the frame loop by hand through Driver and checks the order of hooks, component callbacks,
 * routines and posted work, the advance of time, and the application and screen settings.
 * Participants append labels to g_order, which turns a frame into a list that can be compared.
 * FrameTest keeps the ids of the hooks it registers and removes them in TearDown, so that none of
 * them reaches the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

// Global so that components, the routine and hooks can all write to it without being handed a
// reference. SetUp empties it, and tests empty it again after frames they do not want to compare.
std::vector<std::string> g_order;

class Stepper : public Component {
public:
    void fixedUpdate() override {
        g_order.push_back("fixedUpdate");
        ++fixedSteps;
    }
    void update() override { g_order.push_back("update"); }
    void lateUpdate() override { g_order.push_back("lateUpdate"); }
    void onDestroy() override { g_order.push_back("onDestroy"); }
    int fixedSteps = 0;
};

// Never returns; it writes one mark after the updates and one at the end of the same frame, then
// waits for the next.
Routine coMark() {
    while (true) {
        co_await nextFrame();
        g_order.push_back("routine");
        co_await endOfFrame();
        g_order.push_back("endOfFrame");
    }
}

// Registers hooks for a test and removes them after it.
class FrameTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        g_order.clear();
    }
    void TearDown() override {
        for (int id : m_hooks) Frame::removeHook(id);
        TestSupport::EngineFixture::TearDown();
    }
    void hook(eFramePhase phase, std::string label, int order = 0) {
        // The label is captured by value because the hook runs long after this call has returned.
        // A lower order runs earlier within a phase.
        m_hooks.push_back(Frame::addHook(phase, [label] { g_order.push_back(label); }, order));
    }
    std::vector<int> m_hooks;
};

}  // namespace

TEST_F(FrameTest, PhasesRunInFrameOrder) {
    // Registered in an order unlike that of the frame, so the expected list cannot come from the
    // order of registration.
    hook(eFramePhase::Render, "render");
    hook(eFramePhase::AfterLateUpdate, "afterLate");
    hook(eFramePhase::AfterUpdate, "tweens");
    hook(eFramePhase::FixedStep, "physics");
    hook(eFramePhase::EarlyUpdate, "early");
    hook(eFramePhase::Input, "input");
    hook(eFramePhase::Input, "input-first", -1);
    auto* s = Object::create("s")->addComponent<Stepper>();
    s->startRoutine(coMark());
    // A first frame gets the start-up of the component and the routine out of the way; the list is
    // then emptied and the next frame is the one compared.
    Driver::step(0.02f);
    g_order.clear();
    Frame::post([] { g_order.push_back("posted"); });
    // Destroyed before the frame, yet the component still gets all its callbacks: onDestroy comes
    // after endOfFrame and before render.
    Object::destroy(s->object());
    Driver::step(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"input-first", "input", "early", "posted", "fixedUpdate", "physics",
                                                 "update", "tweens", "routine", "lateUpdate", "afterLate",
                                                 "endOfFrame", "onDestroy", "render"}));
}

TEST_F(FrameTest, FixedStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float dt;
        int frames;
        int expectSteps;
    };
    // The expected steps are the scaled time divided by 0.02. Ten frames of 0.05 make 0.5 seconds
    // and so 25 steps, which needs the half step left over in a frame to carry into the next. Ten
    // frames of 0.02 at half speed make 0.1 seconds and 5 steps.
    const Case cases[] = {
        {1.0f, 0.02f, 10, 10},
        {1.0f, 0.05f, 10, 25},
        {0.5f, 0.02f, 10, 5},
        {0.0f, 0.02f, 10, 0},
        {1.0f, 0.01f, 10, 5},
    };
    for (const auto& k : cases) {
        // Each case must count from a fresh clock, or time left from the case before could add a
        // step.
        Driver::reset();
        auto* s = Object::create("s")->addComponent<Stepper>();
        Time::setTimeScale(k.timeScale);
        Driver::run(k.frames, k.dt);
        EXPECT_EQ(s->fixedSteps, k.expectSteps) << "scale " << k.timeScale << " dt " << k.dt;
    }
}

TEST_F(FrameTest, HookThatThrowsIsLoggedAndFrameGoesOn) {
    LogCapture log;
    m_hooks.push_back(Frame::addHook(eFramePhase::AfterUpdate, [] { throw std::runtime_error("tween broke"); }, 0, "tweens"));
    hook(eFramePhase::Render, "render");
    Driver::step();
    EXPECT_TRUE(log.contains(LogType::Exception, "tween broke"));
    EXPECT_EQ(g_order, (std::vector<std::string>{"render"}));
    // An id of 0 means that the hook was not registered.
    EXPECT_EQ(Frame::addHook(eFramePhase::Update, [] {}), 0) << "components own the update phase";
}

TEST_F(FrameTest, TimeAndSettings) {
    // Unscaled time takes the full 3 * 0.5 = 1.5 seconds, while game time reaches only 1.0, a
    // third of a second for each frame.
    Driver::run(3, 0.5f);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::time(), 1.0, 1e-6) << "a frame counts at most maximumDeltaTime";
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.5);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.5);

    Application::setTargetFrameRate(60);
    Application::setNeverSleep(true);
    Application::setMultiTouchEnabled(false);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::neverSleep());
    EXPECT_FALSE(Application::multiTouchEnabled());

    Screen::setSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
    // The area starts at 40 on a screen 1280 high, so its height of 2000 is cut to 1240.
    Screen::setSafeArea(Rect(0, 40, 720, 2000));
    EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 720, 1240)) << "kept inside the screen";

    Application::quit();
    // The return value is the number of frames run, which is 0 when quitting was asked for
    // beforehand. The reset withdraws that request, so the later call runs all 7.
    EXPECT_EQ(Driver::runUntilQuit(100), 0);
    Driver::reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Driver::runUntilQuit(7), 7);
}

TEST_F(FrameTest, HookAddedOrRemovedByAHookNeitherRepeatsNorSkipsTheOthers) {
    struct Case {
        const char* name;
        int addedOrder;  // order of the hook the first one adds
        eFramePhase addedPhase;
        bool removeNext;  // the first hook also removes the one after it
    };
    // The adding hook has order 100, so -50 puts the new hook before the one now running and 500
    // puts it after. Either insertion could upset a loop over the hooks: one by shifting it, the
    // other by being run too early.
    const Case cases[] = {
        {"added before it in another phase", -50, eFramePhase::FixedStep, false},
        {"added before it in the same phase", -50, eFramePhase::Input, false},
        {"added after it", 500, eFramePhase::Input, false},
        {"the next removed", -50, eFramePhase::Render, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_order.clear();
        int added = 0, third = 0;
        bool first = true;
        hook(eFramePhase::Input, "other", 0);
        third = Frame::addHook(eFramePhase::Input, [] { g_order.push_back("third"); }, 200);
        m_hooks.push_back(third);
        // Captures the locals of this loop turn by reference, so the hook must be removed before
        // the turn ends.
        m_hooks.push_back(Frame::addHook(
            eFramePhase::Input,
            [&, c] {
                g_order.push_back("adder");
                if (!first) return;
                first = false;
                const char* label = c.addedPhase == eFramePhase::Input ? "added" : "elsewhere";
                added = Frame::addHook(c.addedPhase, [label] { g_order.push_back(label); }, c.addedOrder);
                m_hooks.push_back(added);
                if (c.removeNext) Frame::removeHook(third);
            },
            100));
        Driver::step();
        std::vector<std::string> inputs;
        // Keeps the labels of the input phase only; "elsewhere" belongs to another phase and would
        // blur the comparison.
        for (auto& e : g_order)
            if (e == "other" || e == "adder" || e == "third" || e == "added") inputs.push_back(e);
        std::vector<std::string> expect = {"other", "adder"};
        if (!c.removeNext) expect.push_back("third");
        EXPECT_EQ(inputs, expect) << "each hook once; a hook added during its phase waits for the next one";
        // Done here and not left to TearDown because of the captured locals. In the last case the
        // third hook is already gone, and its id is removed a second time.
        for (int id : m_hooks) Frame::removeHook(id);
        m_hooks.clear();
    }
}
