// Each kind of step and what completes it: taps after their delay, the back key, the focus circle, the
// highlighted button, the mating wait, the stopped reeling scene, and the kinds that need the single game.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "Scripts/Table/GuideTables.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/Scheduler/Schedule.h"
#include "Scripts/Tutorial/ClickTutorial.h"
#include "Scripts/Tutorial/FocusTapTutorial.h"
#include "Scripts/Tutorial/MateWaitTutorial.h"
#include "Scripts/Tutorial/MoveTutorial.h"
#include "Scripts/Tutorial/ObserveFishTutorial.h"
#include "Scripts/Tutorial/ReelingTutorial.h"
#include "Scripts/Tutorial/TapTutorial.h"
#include "Scripts/UI/Window/UIWindowBlock.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/Tutorial/TutorialFixture.h"

namespace {

constexpr int kTap = 4;          // tap, no skip, chained to 5
constexpr int kFocusNone = 5;    // focus tap with tag "null"
constexpr int kFocusBait = 800;  // focus tap on "TutorialUseBaitButton"
constexpr int kClickCarry = 300; // click on "TutorialCarryButton", chained to 301
constexpr int kReeling = 200;    // chained to 201
constexpr int kMateWait = 1303;  // chained to 1304
constexpr int kMove = 2;
constexpr int kObserve = 3;

class TutorialKindsTest : public TutorialFixture {
protected:
    // A UI object with a tag and a rect of the given size at a world position.
    static Engine::RectTransform* target(const std::string& tag, Engine::Vector2 size, Engine::Vector3 at) {
        Engine::Object* o = Engine::Object::create(tag, rootObject());
        o->setTag(tag);
        Engine::RectTransform* rect = Engine::RectTransform::ensure(o);
        rect->setSizeDelta(size);
        o->transform()->setPosition(at);
        return rect;
    }
    static Engine::Object* rootObject() {
        GameUIManager* w = GameUIManager::instance();
        return w->getRootCanvas() ? w->getRootCanvas()->object() : nullptr;
    }
    static void releaseBackKey() {
        Engine::Input::injectKey(Engine::KeyCode::Escape, true);
        frames(1);
        Engine::Input::injectKey(Engine::KeyCode::Escape, false);
        frames(1);
    }
    static Engine::Vector3 scaleOf(Tutorial* t) { return t->blockCircle()->transform()->localScale(); }
};

TEST_F(TutorialKindsTest, ATapCountsOnlyAfterItsDelayAndOnlyOnce) {
    auto* tap = runAs<TapTutorial>(kTap);
    ASSERT_NE(tap, nullptr);
    const TutorialRow row = *tap->tutorialRow();
    seconds(row.openDelayTime + 0.05);
    ASSERT_TRUE(tap->isBegun());
    Engine::PointerEventData touch;
    tap->m_block->onPointerUp(touch);  // within 0.3 s of the start
    EXPECT_FALSE(tap->isCompleted());
    seconds(TapTutorial::kTapDelay);
    tap->m_block->onPointerUp(touch);
    EXPECT_TRUE(tap->isCompleted());
    EXPECT_TRUE(tap->isClosing());
    tap->m_block->onPointerUp(touch);  // during the fade-out
    EXPECT_EQ(completeEvents(kTap), 1);
    closeFully(row);
    EXPECT_EQ(runningId(), 5);
}

TEST_F(TutorialKindsTest, TheBackKeyTapsOnlyAfterTheDelay) {
    auto* tap = runAs<TapTutorial>(kTap);
    ASSERT_NE(tap, nullptr);
    seconds(tap->tutorialRow()->openDelayTime + 0.05);
    releaseBackKey();
    EXPECT_FALSE(tap->isCompleted());
    seconds(TapTutorial::kTapDelay);
    releaseBackKey();
    EXPECT_TRUE(tap->isCompleted());
}

TEST_F(TutorialKindsTest, TheBackKeyIsIgnoredWhileTheSkipQuestionIsOpen) {
    // A step with skip whose question stays open: a window is registered under its path.
    Engine::Templates::registerTemplate(eWindow::ImageMessageWindow, [] {
        Engine::Object* o = Engine::Object::create("UIImageMessageWindow");
        Engine::RectTransform::ensure(o);
        auto* w = o->addComponent<UIGameWindow>();
        w->m_windowTransform = Engine::RectTransform::ensure(Engine::Object::create("Panel", o));
        w->m_screenBlock = Engine::Object::create("ScreenBlock", o);
        return o;
    });
    auto* tap = runAs<TapTutorial>(1);
    ASSERT_NE(tap, nullptr);
    openFully(*tap->tutorialRow());
    tap->onSkipAll();
    ASSERT_TRUE(tap->isOpenSkipWindow());
    releaseBackKey();
    tap->onClick();
    EXPECT_FALSE(tap->isCompleted());
    tap->onSkipAnswer(false);
    releaseBackKey();
    EXPECT_TRUE(tap->isCompleted());
    Engine::Templates::unregisterTemplate(eWindow::ImageMessageWindow);
}

TEST_F(TutorialKindsTest, TheFocusCircleSettlesOnTheTargetOrStaysAwayWithoutOne) {
    target("TutorialUseBaitButton", {100, 50}, {40, 60, 0});
    struct Case {
        int id;
        bool focused;
    };
    for (Case c : {Case{kFocusBait, true}, Case{kFocusNone, false}}) {
        SCOPED_TRACE(c.id);
        user().userTutorial().initialize();
        auto* step = runAs<FocusTapTutorial>(c.id);
        ASSERT_NE(step, nullptr);
        const TutorialRow row = *step->tutorialRow();
        seconds(row.openDelayTime + 0.05);
        if (c.focused) {
            EXPECT_GT(scaleOf(step).x, 1.5f * 100.0f);  // shrinking from three times the size
            openFully(row);
            EXPECT_NEAR(scaleOf(step).x, 150.0f, 0.01f);
            EXPECT_NEAR(scaleOf(step).y, 75.0f, 0.01f);
            const Engine::Vector3 at = step->blockCircle()->transform()->position();
            EXPECT_NEAR(at.x, 40.0f, 0.01f);
            EXPECT_NEAR(at.y, 60.0f, 0.01f);
        } else {
            openFully(row);
            EXPECT_EQ(scaleOf(step).x, 0.0f);
        }
        step->onClick();
        EXPECT_TRUE(step->isCompleted());
        manager().Dispose();
        frames(1);
    }
}

TEST_F(TutorialKindsTest, PressingTheHighlightedButtonCompletesTheClickStepAndRunsTheButtonsOwnAction) {
    Engine::RectTransform* rect = target("TutorialCarryButton", {200, 80}, {0, 0, 0});
    auto* button = rect->object()->addComponent<Engine::Button>();
    int ownPresses = 0;
    button->onClick().addListener([&ownPresses] { ++ownPresses; });
    auto* step = runAs<ClickTutorial>(kClickCarry);
    ASSERT_NE(step, nullptr);
    // The button draws and takes touches above the step.
    auto* canvas = rect->object()->getComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 1);
    EXPECT_NE(rect->object()->getComponent<Engine::GraphicRaycaster>(), nullptr);
    const TutorialRow row = *step->tutorialRow();
    openFully(row);
    EXPECT_FALSE(step->m_objBlock->activeSelf());  // the full-screen block went when the circle settled
    button->press();
    button->press();
    EXPECT_EQ(ownPresses, 2);
    EXPECT_EQ(completeEvents(kClickCarry), 1);
    closeFully(row);
    EXPECT_EQ(runningId(), 301);
    frames(1);
    // What the step added to the button went with it.
    EXPECT_EQ(rect->object()->getComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(rect->object()->getComponent<Engine::GraphicRaycaster>(), nullptr);
}

TEST_F(TutorialKindsTest, TheClickStepsTextMovesOffTheButtonItNames) {
    // Step 400's box sits low on the screen; a button there would draw over the text that names it.
    struct Case {
        Engine::Vector3 at;
        bool moved;
    };
    for (Case c : {Case{{360, 330, 0}, true}, Case{{360, 1100, 0}, false}}) {
        SCOPED_TRACE(c.at.y);
        user().userTutorial().initialize();
        Engine::RectTransform* rect = target("TutorialRodUpgrade", {240, 90}, c.at);
        rect->object()->addComponent<Engine::Button>();
        auto* step = runAs<ClickTutorial>(400);
        ASSERT_NE(step, nullptr);
        ASSERT_NE(step->m_textBox.get(), nullptr);
        const float before = step->m_textBox->anchoredPosition().y;
        openFully(*step->tutorialRow());
        EXPECT_EQ(step->m_textBox->anchoredPosition().y, c.moved ? -before : before);
        const auto corners = step->m_textBox->worldCorners();
        EXPECT_FALSE(corners[0].y < c.at.y + 45 && c.at.y - 45 < corners[2].y) << "the text still covers the button";
        manager().Dispose();
        Engine::Object::destroyImmediate(rect->object());
        frames(1);
    }
}

TEST_F(TutorialKindsTest, AButtonsOwnCanvasIsKeptAndGetsItsSettingsBack) {
    Engine::RectTransform* rect = target("TutorialCarryButton", {200, 80}, {0, 0, 0});
    rect->object()->addComponent<Engine::Button>();
    auto* own = rect->object()->addComponent<Engine::Canvas>();
    own->setOverrideSorting(false);
    own->setSortingOrder(7);
    auto* step = runAs<ClickTutorial>(kClickCarry);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(own->sortingOrder(), 1);
    manager().Dispose();
    frames(1);
    ASSERT_EQ(rect->object()->getComponent<Engine::Canvas>(), own);
    EXPECT_FALSE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 7);
}

// A target that is not there would hold the tutorial, and the game under it, for good: the step completes
// with an error line and the chain goes on.
TEST_F(TutorialKindsTest, AClickStepWhoseButtonIsNotOnScreenCompletesWithAnErrorLineAndTheChainGoesOn) {
    struct Case {
        const char* what;
        bool inClosedWindow;  // the button exists, in a window that is not open
    };
    for (Case c : {Case{"no button at all", false}, Case{"a button in a window that is not open", true}}) {
        SCOPED_TRACE(c.what);
        user().userTutorial().initialize();
        Engine::Object* window = nullptr;
        if (c.inClosedWindow) {
            window = Engine::Object::create("ClosedWindow", rootObject());
            window->setActive(false);
            Engine::Object* o = Engine::Object::create("Keep", window);
            o->setTag("TutorialCarryButton");
            Engine::RectTransform::ensure(o)->setSizeDelta({200, 80});
            o->addComponent<Engine::Button>();
        }
        Engine::LogCapture capture;
        auto* step = runAs<ClickTutorial>(kClickCarry);
        ASSERT_NE(step, nullptr);
        const TutorialRow row = *step->tutorialRow();
        openFully(row);
        EXPECT_FALSE(step->isCompleted());  // the button may still be on its way
        seconds(ClickTutorial::kTargetWait);
        EXPECT_TRUE(step->isCompleted());
        EXPECT_EQ(completeEvents(kClickCarry), 1);
        EXPECT_TRUE(capture.contains(Engine::LogType::Error, "Tutorial 300: the button tagged TutorialCarryButton is not on screen"))
            << c.what;
        closeFully(row);
        EXPECT_EQ(runningId(), 301);
        manager().Dispose();
        frames(1);
        if (window) Engine::Object::destroyImmediate(window);
        m_services.clear();
    }
}

TEST_F(TutorialKindsTest, AClickStepTakesAButtonThatShowsWhileItBegins) {
    Engine::Object* window = Engine::Object::create("FadingIn", rootObject());
    window->setActive(false);
    Engine::Object* o = Engine::Object::create("Keep", window);
    o->setTag("TutorialCarryButton");
    Engine::RectTransform::ensure(o)->setSizeDelta({200, 80});
    auto* button = o->addComponent<Engine::Button>();
    auto* step = runAs<ClickTutorial>(kClickCarry);
    ASSERT_NE(step, nullptr);
    openFully(*step->tutorialRow());
    EXPECT_EQ(step->button(), nullptr);
    seconds(ClickTutorial::kTargetWait * 0.5);
    window->setActive(true);  // its buttons show once the window has faded in
    frames(2);
    EXPECT_EQ(step->button(), button);
    seconds(ClickTutorial::kTargetWait);
    EXPECT_FALSE(step->isCompleted());
    button->press();
    EXPECT_TRUE(step->isCompleted());
}

TEST_F(TutorialKindsTest, AClickStepWhoseButtonGoesBeforeItIsPressedCompletesWithAnErrorLine) {
    Engine::Object* window = Engine::Object::create("CatchResult", rootObject());
    Engine::Object* o = Engine::Object::create("Keep", window);
    o->setTag("TutorialCarryButton");
    Engine::RectTransform::ensure(o)->setSizeDelta({200, 80});
    o->addComponent<Engine::Button>();
    Engine::LogCapture capture;
    auto* step = runAs<ClickTutorial>(kClickCarry);
    ASSERT_NE(step, nullptr);
    const TutorialRow row = *step->tutorialRow();
    openFully(row);
    seconds(1.0);
    EXPECT_FALSE(step->isCompleted());  // waiting for the press while the button is there
    window->setActive(false);           // the window closed another way
    frames(2);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "went away before it was pressed"));
    closeFully(row);
    EXPECT_EQ(runningId(), 301);
}

TEST_F(TutorialKindsTest, AFocusStepWithoutItsTargetCompletesWithAnErrorLineAndRunsItsTapEvent) {
    Engine::LogCapture capture;
    auto* step = runAs<FocusTapTutorial>(kFocusBait);
    ASSERT_NE(step, nullptr);
    int taps = 0;
    step->tapEvent().addListener([&taps] { ++taps; });
    const TutorialRow row = *step->tutorialRow();
    openFully(row);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(scaleOf(step).x, 0.0f);  // no circle ringing nothing
    EXPECT_TRUE(capture.contains(Engine::LogType::Error, "Tutorial 800: no target tagged TutorialUseBaitButton"));
    step->onClick();  // a tap during the fade-out changes nothing
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(completeEvents(kFocusBait), 1);
    closeFully(row);
    EXPECT_FALSE(manager().isRunning());
}

// A box over the game with nothing in it reads as a broken screen: every step's box carries that step's text
// from the string table, or the step shows no box.
TEST_F(TutorialKindsTest, EveryStepShowsItsOwnTextOrNoBox) {
    const auto* table = UserModuleSupport::table<TutorialTable>(eTable::Tutorial);
    ASSERT_NE(table, nullptr);
    int boxes = 0;
    for (const TutorialRow& row : *table) {
        SCOPED_TRACE(row.prefabName);
        Tutorial* step = run(row.id, true);
        ASSERT_NE(step, nullptr);
        frames(2);  // the texts are filled when the copy first runs
        Engine::Object* box = step->object()->findChild("Box");
        if (box && box->activeInHierarchy()) {
            ++boxes;
            Engine::Object* textObject = box->findChild("Text");
            auto* text = textObject ? textObject->getComponent<Engine::Text>() : nullptr;
            ASSERT_NE(text, nullptr);
            ASSERT_GT(row.descId, 0);
            EXPECT_EQ(text->text(), StringHelper::get(row.descId));
            EXPECT_FALSE(text->text().empty());
        }
        manager().Dispose();
        frames(1);
        Engine::Time::setTimeScale(1.0f);
    }
    EXPECT_EQ(boxes, table->rowCount());  // every step of the table has its box and text today
}

TEST_F(TutorialKindsTest, TheReelingStepClosesOnceOnOkOrAfterFiveSecondsOfRealTime) {
    // OK after 2 s: the timer later does nothing.
    auto* step = runAs<ReelingTutorial>(kReeling);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    const TutorialRow row = *step->tutorialRow();
    seconds(row.openDelayTime + 2.0);
    step->m_btnOk->press();
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(step->m_objAnimation->activeSelf());
    seconds(4.0);
    EXPECT_EQ(completeEvents(kReeling), 1);
    EXPECT_EQ(runningId(), 201);
    manager().Dispose();
    frames(1);

    // Untouched: it closes by itself while game time stands still.
    user().userTutorial().initialize();
    step = runAs<ReelingTutorial>(kReeling);
    ASSERT_NE(step, nullptr);
    seconds(row.openDelayTime + ReelingTutorial::kAutoCloseTime - 0.1);
    EXPECT_FALSE(step->isCompleted());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    seconds(0.2);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(completeEvents(kReeling), 2);  // once per run
}

TEST_F(TutorialKindsTest, TheMateWaitStepClosesWhenTheMatingOfSlotOneIsDone) {
    // No mating: at once.
    auto* step = runAs<MateWaitTutorial>(kMateWait);
    ASSERT_NE(step, nullptr);
    seconds(step->tutorialRow()->openDelayTime + 0.05);
    EXPECT_TRUE(step->isCompleted());
    manager().Dispose();
    frames(1);

    user().userTutorial().initialize();
    auto mating = std::make_shared<Schedule>(now(), 600.0);
    ASSERT_TRUE(HatcheryScheduleManager::instance()->createMatingSchedule(MateWaitTutorial::kMatingSlot, mating));
    frames(1);
    step = runAs<MateWaitTutorial>(kMateWait);
    ASSERT_NE(step, nullptr);
    openFully(*step->tutorialRow());
    seconds(1.0);
    EXPECT_FALSE(step->isCompleted());
    mating->Cancel();
    frames(1);
    EXPECT_TRUE(step->isCompleted());
    EXPECT_EQ(completeEvents(kMateWait), 2);  // once per run
}

TEST_F(TutorialKindsTest, TheMoveAndObserveStepsOutsideTheSingleGameNeverCompleteByThemselves) {
    for (int id : {kMove, kObserve}) {
        SCOPED_TRACE(id);
        Tutorial* step = run(id);
        ASSERT_NE(step, nullptr);
        openFully(*step->tutorialRow());
        seconds(2.0);
        EXPECT_FALSE(step->isCompleted());
        EXPECT_TRUE(manager().isRunning());
        manager().Dispose();
        frames(1);
    }
}

}  // namespace
