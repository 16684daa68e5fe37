// The step base and the manager: delays and fades on real time, time stop kept and restored, completion
// stored once, chains, the skip question, and the back key held while a step runs.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameWindowFlow.h"
#include "Scripts/Services/ITutorialState.h"
#include "Scripts/Tutorial/TapTutorial.h"
#include "Scripts/Tutorial/TutorialBindings.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "tests/Scripts/Tutorial/TutorialFixture.h"
#include "tests/Scripts/UI/UIWindowFixture.h"

namespace {

constexpr int kFirst = 1;  // a tap step that stops time, with skip, chained to 2 (the move step)

class TutorialStepTest : public TutorialFixture {
protected:
    // Gives -1 for a step without a canvas group, a value outside the 0 to 1 range of a fade, so a
    // missing group fails the comparisons instead of being dereferenced. The step itself must not
    // be null.
    static float alpha(Tutorial* t) { return t->m_canvasGroup.get() ? t->m_canvasGroup->alpha() : -1.0f; }
    // A tap step taken through to its close.
    static void tapThrough(TapTutorial* tap) {
        // A failed assertion here returns from this helper alone; the calling test carries on and
        // reports its own checks as well.
        ASSERT_NE(tap, nullptr);
        // The row is copied before the tap, so that closeFully can still read its timings without
        // going through a step that has closed.
        TutorialRow row = *tap->tutorialRow();
        openFully(row);
        tap->onClick();
        closeFully(row);
    }
};

TEST_F(TutorialStepTest, TheStepWaitsItsOpenDelayOnRealTimeThenBeginsWhileStillFadingIn) {
    Tutorial* step = run(kFirst);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);  // the row stops time; the delay still runs
    frames(6);
    EXPECT_TRUE(step->isDelay());
    EXPECT_FALSE(step->isBegun());
    // During the delay the step is on screen but fully transparent; the fade has not started.
    EXPECT_EQ(alpha(step), 0.0f);
    seconds(0.3);  // just past the 0.3 s delay
    EXPECT_FALSE(step->isDelay());
    // Begun and tweening hold together here: the step begins when its fade-in starts, not when it
    // ends.
    EXPECT_TRUE(step->isBegun());
    EXPECT_TRUE(step->isTweening());
    EXPECT_GT(alpha(step), 0.0f);
    EXPECT_LT(alpha(step), 1.0f);
    // Enough for the rest of the fade, so alpha has to arrive at exactly 1 with the tween over.
    seconds(0.45);
    EXPECT_FALSE(step->isTweening());
    EXPECT_FLOAT_EQ(alpha(step), 1.0f);
}

// The screens ask the registry, where the manager stands from the moment it is made.
TEST_F(TutorialStepTest, TheScreensSeeARunningStepThroughTheRegistry) {
    const ITutorialState* state = &manager();
    // Checked before any step runs: the registry entry comes with the manager, not with a running
    // step.
    ASSERT_EQ(GameServices::tutorial(), state);
    EXPECT_FALSE(state->isRunning());
    ASSERT_NE(run(kFirst), nullptr);
    EXPECT_TRUE(state->isRunning());
    manager().Dispose();
    frames(1);
    EXPECT_FALSE(state->isRunning());
}

TEST_F(TutorialStepTest, ARunningStepHoldsTheBackKeyFromTheWindowsOnceTheBindingsAreInstalled) {
    ASSERT_NE(run(kFirst), nullptr);
    EXPECT_FALSE(GameWindowFlow::backKeyHeld());  // nothing installed: the windows take the back key
    installTutorialBackKeyHold();
    // Registering twice must not stack holds, or one removal would leave the back key held.
    installTutorialBackKeyHold();  // a second registration installs the one hold again
    EXPECT_EQ(ServiceSlot<IBackKeyHold>::installedCount(), 1);
    EXPECT_TRUE(GameWindowFlow::backKeyHeld());
    manager().Dispose();
    frames(1);
    EXPECT_FALSE(GameWindowFlow::backKeyHeld());
    // The hold outlives the step it was asked about: a second step is covered without another
    // registration.
    ASSERT_NE(run(kFirst), nullptr);
    EXPECT_TRUE(GameWindowFlow::backKeyHeld());
    // The game's reset takes the hold out until the next registration.
    gameProcessResetting().invoke();
    // The step started above is still there, so the released back key below comes from the missing
    // hold and not from the step ending.
    EXPECT_EQ(ServiceSlot<IBackKeyHold>::installedCount(), 0);
    EXPECT_FALSE(GameWindowFlow::backKeyHeld());
}

TEST_F(TutorialStepTest, ATimeStopStepRestoresTheTimeScaleItFound) {
    struct Case {
        float before;
        float afterClose;
    };
    // The second case is the telling one: a step that finds time already stopped has to leave it
    // at 0, so closing must not simply set the scale to 1.
    for (Case c : {Case{1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.before);
        // Clears the completion stored by the pass before; a completed step does not start again
        // unless it is forced.
        user().userTutorial().initialize();
        // Set before the step starts, because the scale found at that moment is the one it gives
        // back.
        Engine::Time::setTimeScale(c.before);
        auto* tap = runAs<TapTutorial>(kFirst);
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        tapThrough(tap);
        // The next step (the move step, which does not stop time) has begun: the scale is what step 1 left.
        EXPECT_EQ(runningId(), 2);
        EXPECT_EQ(Engine::Time::timeScale(), c.afterClose);
        // Ends step 2, which the chain started, so that the next pass begins with nothing running.
        manager().Dispose();
        frames(1);
    }
}

TEST_F(TutorialStepTest, ACompletedStepIsStoredOnceAndChainsToItsNextStepOnce) {
    auto* tap = runAs<TapTutorial>(kFirst);
    ASSERT_NE(tap, nullptr);
    openFully(*tap->tutorialRow());
    tap->onClick();
    tap->onClick();  // during the fade-out
    // Completing and closing directly, on top of the two taps, covers every way in to the same
    // ending; the event must still be counted once and the chain followed once.
    tap->complete();
    tap->close();
    EXPECT_TRUE(user().userTutorial().isCompleted(kFirst));
    EXPECT_TRUE(hasStored(eUserDataKey::Tutorial));
    EXPECT_EQ(completeEvents(kFirst), 1);
    // The fade-out has not been run yet, so the step and its row can still be read here.
    closeFully(*tap->tutorialRow());
    EXPECT_EQ(runningId(), 2);
    // A chain followed twice would show up as a second step on screen.
    EXPECT_EQ(stepsOnScreen(), 1);
    // The stored record says so after a reload of the module.
    auto record = stored<UserTutorialData>(eUserDataKey::Tutorial);
    ASSERT_NE(record, nullptr);
    auto cleared = std::find_if(record->tutorialDatas.begin(), record->tutorialDatas.end(),
                                [](const auto& d) { return d.tableId == kFirst; });
    ASSERT_NE(cleared, record->tutorialDatas.end());
    EXPECT_TRUE(cleared->isClear);
}

TEST_F(TutorialStepTest, WhichStartsStartAStep) {
    struct Case {
        const char* name;
        int id;
        bool forceRun;
        bool completeFirst;
        bool completeAllFirst;
        bool starts;
    };
    // Forcing overrides only a stored completion. It does not help id 0 or an id without a row,
    // since there is nothing to build a step from.
    const Case cases[] = {
        {"a fresh step", 300, false, false, false, true},
        {"a completed step", 300, false, true, false, false},
        {"a completed step, forced", 300, true, true, false, true},
        {"after everything was skipped", 900, false, false, true, false},
        {"id 0", 0, true, false, false, false},
        {"an id without a row", 12345, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty record; otherwise the completions of step 300 and the
        // completed-all state would leak into the cases after them.
        user().userTutorial().initialize();
        if (c.completeFirst) user().userTutorial().complete(c.id);
        if (c.completeAllFirst) user().userTutorial().completeAll();
        Tutorial* step = run(c.id, c.forceRun);
        EXPECT_EQ(step != nullptr, c.starts);
        if (step) {
            EXPECT_EQ(step->tutorialId(), c.id);
        }
        manager().Dispose();
        frames(1);
    }
}

TEST_F(TutorialStepTest, TheSameStepIsNotStartedTwiceWhileItRuns) {
    Tutorial* first = run(kFirst);
    ASSERT_NE(first, nullptr);
    // The second start hands back the running instance, not null, so a caller cannot take it for a
    // refusal.
    EXPECT_EQ(run(kFirst), first);
    frames(1);
    EXPECT_EQ(stepsOnScreen(), 1);
}

TEST_F(TutorialStepTest, ClosingAStepWhoseNextIsCompletedEndsTheChain) {
    // Step 2 is stored as completed before step 1 closes, so the chain finds a next step that may
    // not start and stops there.
    user().userTutorial().complete(2);
    tapThrough(runAs<TapTutorial>(kFirst));
    EXPECT_FALSE(manager().isRunning());
    EXPECT_EQ(stepsOnScreen(), 0);
    // Game time runs again.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(TutorialStepTest, TheSkipButtonShowsOnlyWhereTheRowAsksForIt) {
    Tutorial* withSkip = run(kFirst);  // useSkip
    ASSERT_NE(withSkip, nullptr);
    ASSERT_NE(withSkip->m_objSkip.get(), nullptr);
    EXPECT_TRUE(withSkip->m_objSkip->activeSelf());
    // No frame is run before the next start: a disposed step must not stand in the way of another
    // one in the same frame.
    manager().Dispose();
    Tutorial* without = run(4);  // no skip
    ASSERT_NE(without, nullptr);
    // Without skip the button object is still present on the step, only switched off.
    EXPECT_FALSE(without->m_objSkip->activeSelf());
}

// Adds a template for the question window, so that onSkipAll can really open it. The test of a
// question that cannot open uses the plain fixture instead.
class TutorialSkipTest : public TutorialStepTest {
protected:
    void SetUp() override {
        TutorialStepTest::SetUp();
        Engine::Templates::registerTemplate(eWindow::ImageMessageWindow,
                                            [] { return UIWindowTest::makeWindow(eWindow::ImageMessageWindow); });
    }
    void TearDown() override {
        // Taken out before the base teardown, so that the template does not reach tests that
        // expect it to be missing.
        Engine::Templates::unregisterTemplate(eWindow::ImageMessageWindow);
        TutorialStepTest::TearDown();
    }
    // Returns step 1 fully open with the skip question asked, or null when the step did not start,
    // so callers must check the result.
    Tutorial* openedWithQuestion() {
        Tutorial* step = run(kFirst);
        if (!step) return nullptr;
        openFully(*step->tutorialRow());
        step->onSkipAll();
        return step;
    }
};

TEST_F(TutorialSkipTest, AnsweringNoShowsTheStepAgainWithTimeAsBefore) {
    for (float before : {1.0f, 0.0f}) {
        SCOPED_TRACE(before);
        Tutorial* step = run(kFirst);
        ASSERT_NE(step, nullptr);
        openFully(*step->tutorialRow());
        // The step itself stopped time; a caller may set it running again before the question.
        Engine::Time::setTimeScale(before);
        step->onSkipAll();
        EXPECT_TRUE(step->isOpenSkipWindow());
        EXPECT_TRUE(windows->isOpenedByPath(eWindow::ImageMessageWindow));
        // Asking stops time whatever the scale was, and hides the step behind the question.
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(alpha(step), 0.0f);
        step->onSkipAnswer(false);
        EXPECT_FALSE(step->isOpenSkipWindow());
        // The scale returns to the one found when the question was asked: 1 stays 1, and 0 stays
        // 0.
        EXPECT_EQ(Engine::Time::timeScale(), before);
        EXPECT_EQ(alpha(step), 1.0f);
        // As No completes nothing, the second pass can start step 1 again without clearing the
        // record.
        EXPECT_FALSE(user().userTutorial().isCompleted(kFirst));
        EXPECT_EQ(reloads, 0);
        windows->removeAllNavigation();
        manager().Dispose();
        frames(1);
    }
}

TEST_F(TutorialSkipTest, AnsweringYesCompletesTheGroupNamesTheStepAndReloads) {
    Tutorial* step = openedWithQuestion();
    ASSERT_NE(step, nullptr);
    step->onSkipAnswer(true);
    // Yes completes the whole group of the running step, ids 1 to 5, while step 200 outside it
    // stays open.
    for (int id : {1, 2, 3, 4, 5}) EXPECT_TRUE(user().userTutorial().isCompleted(id)) << id;
    EXPECT_FALSE(user().userTutorial().isCompleted(200));
    EXPECT_TRUE(logged("EventTutorialSkip_1"));
    EXPECT_EQ(reloads, 1);
    // The manager stops running at once; the step's object is counted only after a frame has
    // passed.
    EXPECT_FALSE(manager().isRunning());
    frames(1);
    EXPECT_EQ(stepsOnScreen(), 0);
}

TEST_F(TutorialStepTest, ASkipQuestionThatCannotOpenLeavesTheStepAsItWas) {
    // The question's window cannot be made.
    Engine::Templates::unregisterTemplate(eWindow::ImageMessageWindow);
    Tutorial* step = run(kFirst);
    ASSERT_NE(step, nullptr);
    openFully(*step->tutorialRow());
    Engine::LogCapture capture;
    step->onSkipAll();
    // The flag must fall back when opening fails, or the step would wait for an answer that cannot
    // come.
    EXPECT_FALSE(step->isOpenSkipWindow());
    EXPECT_EQ(alpha(step), 1.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);  // the step's own time stop
    EXPECT_TRUE(capture.contains("skip question did not open"));
}

TEST_F(TutorialStepTest, SkipAllCompletesEveryStepAndNothingStartsAfterwards) {
    run(kFirst);
    manager().skipAll();
    EXPECT_TRUE(user().userTutorial().isAllCompleted());
    EXPECT_TRUE(logged("EventTutorialSkip_1"));
    EXPECT_EQ(reloads, 1);
    manager().Dispose();
    // Step 1400 was never run or completed by itself; it is refused because everything counts as
    // completed.
    EXPECT_EQ(run(1400), nullptr);
}

TEST_F(TutorialStepTest, TheDisposeEventRunsOnceWhenTheStepGoes) {
    Tutorial* step = run(kFirst);
    ASSERT_NE(step, nullptr);
    int runs = 0;
    step->m_disposeEvent.addListener([&runs] { ++runs; });
    manager().Dispose();
    // A second disposal, made straight on the step, must not invoke the listeners again.
    step->Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager().isRunning());
}

}  // namespace
