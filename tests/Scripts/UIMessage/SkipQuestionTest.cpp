// The skip button of a tutorial step opens the warning question for real, and the question answers it:
// yes completes the step's group and reloads, no (or a touch outside) shows the step again with time as before.
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/UI/Window/UIImageMessageWindow/UIImageMessageWindow.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UIMessage/MessageWindowFixture.h"

namespace {

constexpr int kFirst = 1;  // a tap step that stops time, with skip, in group 1 (steps 1 to 5)

class SkipQuestionTest : public MessageWindowFixture {
protected:
    Tutorial* shownStep() {
        Tutorial* step = run(kFirst);
        if (step) openFully(*step->tutorialRow());
        return step;
    }
    UIImageMessageWindow* askSkip(Tutorial* step) {
        EXPECT_NE(step->m_objSkip.get(), nullptr);
        if (!step->m_objSkip.get()) return nullptr;
        tapAt(centreOf(step->m_objSkip.get()));
        return opened<UIImageMessageWindow>(eWindow::ImageMessageWindow);
    }
    static float alpha(Tutorial* step) {
        Engine::CanvasGroup* group = step->m_canvasGroup.get();
        return group ? group->alpha() : -1.0f;
    }
};

TEST_F(SkipQuestionTest, YesSkipsTheGroupAndReloads) {
    Tutorial* step = shownStep();
    ASSERT_NE(step, nullptr);
    UIImageMessageWindow* question = askSkip(step);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(step->isOpenSkipWindow());
    EXPECT_EQ(question->m_desc->text(), StringHelper::get(2522));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    tap(question->m_btnYes.get());
    seconds(0.5);
    for (int id : {1, 2, 3, 4, 5}) EXPECT_TRUE(user().userTutorial().isCompleted(id)) << id;
    EXPECT_FALSE(user().userTutorial().isCompleted(200));
    EXPECT_TRUE(logged("EventTutorialSkip_1"));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(manager().isRunning());
    EXPECT_FALSE(windows->isOpenedByPath(eWindow::ImageMessageWindow));
}

TEST_F(SkipQuestionTest, NoOrATouchOutsideShowsTheStepAgain) {
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "no");
        Tutorial* step = shownStep();
        ASSERT_NE(step, nullptr);
        UIImageMessageWindow* question = askSkip(step);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(alpha(step), 0.0f);
        if (outside) tapAt(kOutside);
        else tap(question->m_btnNo.get());
        seconds(0.5);
        EXPECT_FALSE(windows->isOpenedByPath(eWindow::ImageMessageWindow));
        EXPECT_FALSE(step->isOpenSkipWindow());
        EXPECT_EQ(alpha(step), 1.0f);
        // The step stops time itself; that holds again.
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(manager().current(), step);
        EXPECT_FALSE(user().userTutorial().isCompleted(kFirst));
        EXPECT_EQ(reloads, 0);
        manager().Dispose();
        frames(1);
    }
}

}  // namespace
