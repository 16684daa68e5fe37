// A new player from launch: the first steps lead through a tap, the boat's move, the map tour, the fishing
// button, the cast and the reel; touch reaches the game only as button-input events (taps as screen
// touches). Each step completes once and is stored; a relaunch on the same data starts none of them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/SingleGameParts.h"
#include "Scripts/Tutorial/MoveTutorial.h"
#include "Scripts/Tutorial/ReelingTutorial.h"
#include "Scripts/Tutorial/TapTutorial.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/ServiceRecorder.h"

namespace {

using namespace Corvex::Events;

class TutorialLaunchTest : public TestSupport::LaunchFixture {
protected:
    TutorialLaunchTest() : LaunchFixture("tutorial") {}

    static void launchToIdle() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil(atIdle, 1500));
    }
    static TutorialManager& tutorials() { return TutorialManager::instance(); }
    static int running() { return tutorials().runningId(); }
    static bool begun() {
        Tutorial* t = tutorials().current();
        return t && t->isBegun() && !t->isTweening();
    }
    // Waits for the step to be on screen, and for a tap step's short delay.
    static void waitFor(int id) {
        ASSERT_TRUE(runUntil([id] { return running() == id && begun(); }, 600)) << "step " << id << " never showed";
        for (int i = 0; i < 24; ++i) frame();
    }
    // A finger on the middle of the screen.
    static void tapScreen() {
        Engine::Input::injectTap({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f});
        frame();
        frame();
    }
    static void tapThrough(int id) {
        waitFor(id);
        tapScreen();
        ASSERT_TRUE(runUntil([id] { return running() != id; }, 120)) << "step " << id << " did not take the tap";
    }
    static int controllerState() { return singleGame() ? singleGame()->controllerState() : -1; }
    static void button(eUIButtonInputEvent kind, ePointer pointer, float held) {
        EventManagerEx::Invoke(EventManager::Allocate<UIButtonInputEventArgs>()->Config(kind, pointer, held));
    }
    static void move(ePointer pointer, float held) {
        EventManagerEx::Invoke(EventManager::Allocate<UIBoatMoveButtonInputEventArgs>()->Config(
            eUIButtonInputEvent::Move, pointer, PlayerMoveDirection::Right, held));
    }
    // A charge of 40 frames and a release.
    static void chargeAndCast() {
        button(eUIButtonInputEvent::Casting, ePointer::PointerDown, 0.0f);
        for (int i = 1; i <= 40; ++i) {
            button(eUIButtonInputEvent::Casting, ePointer::PointerHeld, static_cast<float>(i) / 60.0f);
            frame();
        }
        button(eUIButtonInputEvent::Casting, ePointer::PointerUp, 40.0f / 60.0f);
    }
    static long completionsSoFar(const TestSupport::ServiceRecorder& analytics, int id) {
        const std::string name = "EventTutorialComplete_" + std::to_string(id);
        const auto& events = analytics.record().events;
        return static_cast<long>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }
    static bool reelingState() { return controllerState() == static_cast<int>(eSingleControllerState::Reeling); }
};

TEST_F(TutorialLaunchTest, ANewPlayerIsGuidedThroughTheFirstCastAndReelAndARelaunchStartsNoStepAgain) {
    launchToIdle();
    TestSupport::ServiceRecorder analytics;  // answers from here on
    const std::vector<int> firstSteps = {1, 2, 3, 4, 5};

    // Step 1: the welcome, with game time stopped until the tap.
    waitFor(1);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    tapScreen();
    ASSERT_TRUE(runUntil([] { return running() == 2; }, 120));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // Step 2: the boat moves right through the move button's events until it has gone 2 units.
    waitFor(2);
    Player* player = singleGame()->player();
    ASSERT_NE(player, nullptr);
    // The boat at its start: only the right arrow guides.
    auto* moveStep = dynamic_cast<MoveTutorial*>(tutorials().current());
    ASSERT_NE(moveStep, nullptr);
    EXPECT_EQ(player->position().x, 0.0f);
    EXPECT_FALSE(moveStep->m_objLeft->activeSelf());
    EXPECT_TRUE(moveStep->m_objRight->activeSelf());
    move(ePointer::PointerDown, 0.0f);
    for (int i = 1; i <= 600 && running() == 2 && player->position().x < 2.0f; ++i) {
        move(ePointer::PointerHeld, static_cast<float>(i) / 60.0f);
        frame();
    }
    move(ePointer::PointerUp, 0.0f);
    EXPECT_GE(player->position().x, 2.0f);
    EXPECT_EQ(completionsSoFar(analytics, 2), 1);

    // Step 3: the tour once the boat has come to rest; then the two tap steps before the fishing button.
    ASSERT_TRUE(runUntil([] { return running() == 4; }, 900)) << "the tour step never finished";
    EXPECT_LE(player->acceleration(), 0.35f);
    tapThrough(4);
    tapThrough(5);
    ASSERT_TRUE(runUntil([] { return !tutorials().isRunning(); }, 120));
    for (int id : firstSteps) EXPECT_TRUE(User::instance().userTutorial().isCompleted(id)) << id;
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // The cast: charged and released through the fishing button's events; the reel step stops the scene.
    ASSERT_TRUE(runUntil([] { return controllerState() == static_cast<int>(eSingleControllerState::Idle); }, 120));
    chargeAndCast();
    ASSERT_TRUE(runUntil(reelingState, 600)) << "the hook never landed";
    waitFor(200);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    auto* reeling = dynamic_cast<ReelingTutorial*>(tutorials().current());
    ASSERT_NE(reeling, nullptr);
    reeling->m_btnOk->press();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    tapThrough(201);
    ASSERT_TRUE(runUntil([] { return !tutorials().isRunning(); }, 120));

    // The reel: held until the hook is back.
    button(eUIButtonInputEvent::Reeeling, ePointer::PointerDown, 0.0f);
    for (int i = 1; i <= 1800 && reelingState(); ++i) {
        button(eUIButtonInputEvent::Reeeling, ePointer::PointerHeld, static_cast<float>(i) / 60.0f);
        frame();
    }
    button(eUIButtonInputEvent::Reeeling, ePointer::PointerUp, 0.0f);
    EXPECT_FALSE(reelingState()) << "the reel never brought the hook back";

    const std::vector<int> done = {1, 2, 3, 4, 5, 200, 201};
    for (int id : done) EXPECT_EQ(completionsSoFar(analytics, id), 1) << "step " << id;
    EXPECT_FALSE(User::instance().userTutorial().isCompleted(300));

    // The relaunch on the same data: the player's progress is read back; no step of the way starts again,
    // neither at idle nor when the next cast reels.
    Engine::Driver::reset();
    Engine::Preferences::resetShared();
    GameHost::registerContent();
    launchToIdle();
    for (int id : done) EXPECT_TRUE(User::instance().userTutorial().isCompleted(id)) << id;
    EXPECT_FALSE(User::instance().userTutorial().isCompleted(300));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(tutorials().isRunning());
    ASSERT_TRUE(runUntil([] { return controllerState() == static_cast<int>(eSingleControllerState::Idle); }, 120));
    chargeAndCast();
    ASSERT_TRUE(runUntil(reelingState, 600));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(tutorials().isRunning());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The catch-result window's step is the next one the game asks for; it starts.
    tutorials().runTutorial(300, false);
    EXPECT_EQ(running(), 300);
    tutorials().runTutorial(1, false);
    EXPECT_EQ(running(), 300);
}

}  // namespace
