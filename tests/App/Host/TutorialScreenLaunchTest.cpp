// The first steps as a new player sees them on the real HUD and windows: each box shows its step's text, the
// move step's arrow points into the area that steers the boat (pressing where it points moves the boat on),
// and the first catch's step highlights the keep button of the catch-result window and goes on when pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/UI/Button.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Tutorial/ClickTutorial.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Tutorial/MoveTutorial.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Corvex/UI/UIPanel.h"
#include "tests/App/Host/CatchLaunchFixture.h"

namespace {


class TutorialScreenLaunchTest : public TestSupport::CatchLaunchFixture {
protected:
    TutorialScreenLaunchTest() : CatchLaunchFixture("tutorialscreen") {}

    static TutorialManager& tutorials() { return TutorialManager::instance(); }
    static int running() { return tutorials().runningId(); }
    static void waitFor(int id) {
        ASSERT_TRUE(runUntil(
            [id] {
                Tutorial* t = tutorials().current();
                return running() == id && t && t->isBegun() && !t->isTweening();
            },
            600))
            << "step " << id << " never showed";
        for (int i = 0; i < 24; ++i) frame();
    }
    // The text of the step's box, or none when the step shows no box.
    static const Engine::Text* boxText(Tutorial* step) {
        Engine::Object* box = step ? step->object()->findChild("Box") : nullptr;
        if (!box || !box->activeInHierarchy()) return nullptr;
        Engine::Object* text = box->findChild("Text");
        return text ? text->getComponent<Engine::Text>() : nullptr;
    }
    static Engine::Vector2 screenPoint(Engine::Object* o) {
        const Engine::Vector3 p = o->transform()->position();
        return {p.x, p.y};
    }
    static UISuccessWindow* successWindow() {
        return GameUIManager::instance()->getWindowByPath<UISuccessWindow>(eWindow::SuccessWindow);
    }
    static std::string shotPath(const char* name) {
        const char* dir = std::getenv("TIDECREST_SHOT_DIR");
        return (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/" + name;
    }
};

TEST_F(TutorialScreenLaunchTest, TheMoveStepShowsItsTextAndPressingWhereItsArrowPointsMovesTheBoatOn) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    waitFor(1);
    Engine::Input::injectTap({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f});
    ASSERT_TRUE(runUntil([] { return running() == 2; }, 120));
    waitFor(2);

    auto* step = dynamic_cast<MoveTutorial*>(tutorials().current());
    ASSERT_NE(step, nullptr);
    const Engine::Text* text = boxText(step);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), StringHelper::get(step->tutorialRow()->descId));
    EXPECT_FALSE(text->text().empty());

    // The arrow sits inside the boat's move panel, on the half of the screen that steers right.
    auto* ui = dynamic_cast<UIFishingGameBase*>(singleGame()->GameBase::ui());
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->uiMoveTouchPanel(), nullptr);
    auto* panel = ui->uiMoveTouchPanel()->object()->getComponent<Engine::RectTransform>();
    ASSERT_NE(panel, nullptr);
    Engine::Object* arrow = step->m_objRight.get();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->activeInHierarchy());
    const Engine::Vector2 at = screenPoint(arrow);
    EXPECT_TRUE(panel->containsWorldPoint({at.x, at.y, 0.0f})) << at.x << "," << at.y;
    EXPECT_GT(at.x, Engine::Screen::width() * 0.5f);

    Engine::SoftwareRenderer::renderFrame();
    EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(shotPath("tutorial_move_step.png")));

    // A finger held on the arrow takes the boat the step's distance; the step completes once.
    Player* player = singleGame()->player();
    ASSERT_NE(player, nullptr);
    Engine::Input::injectTouchDown(0, at);
    const bool moved = runUntil([player] { return running() != 2 || player->position().x >= 2.0f; }, 900);
    Engine::Input::injectTouchUp(0, at);
    frame();
    EXPECT_TRUE(moved);
    EXPECT_GE(player->position().x, 2.0f);
    ASSERT_TRUE(runUntil([] { return running() != 2; }, 120));
    EXPECT_TRUE(User::instance().userTutorial().isCompleted(2));
}

// The step the first catch opens had no target and locked the game for good: it now rings the keep button
// of the catch-result window, and pressing it keeps the fish and goes on through the next steps.
TEST_F(TutorialScreenLaunchTest, TheFirstCatchsStepHighlightsTheKeepButtonAndPressingItGoesOn) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
    // The steps before the first catch are done (the launch test walks them); the comic seen.
    User::instance().userMap().setCurMapId(1);
    for (int id : {1, 2, 3, 4, 5, 200, 201}) User::instance().userTutorial().complete(id);
    User::instance().userInfo().setIsShowCartoon(true);
    ASSERT_TRUE(runUntil(atIdle, 1500));
    ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 120));

    SinglePlayerController* c = controller();
    Player* rig = singleGame()->player();
    ASSERT_NE(rig, nullptr);
    PlayerHook* hook = rig->playerHook();
    ASSERT_NE(hook, nullptr);
    constexpr int kChargeFrames = 30;
    constexpr float kDrift = 1.5f;
    for (int casts = 0; casts < 4 && !hook->hangedFish(); ++casts) {
        Fish* fish = landableFish(hook->position().x);
        ASSERT_NE(fish, nullptr);
        const float power = std::min(SinglePlayerController::kFullCharge, SinglePlayerController::kChargeRate * kChargeFrames / 60.0f);
        Engine::Vector3 boat = rig->position();
        boat.x = fish->transform()->position().x + kDrift - 5.0f - c->status().length * power;
        rig->setPosition(boat);
        rig->resetEndCastingPointDummy();
        hold(eUIButtonInputEvent::Casting, kChargeFrames);
        ASSERT_TRUE(runUntil([] { return inState(State::Reeling); }, 600));
        if (runUntil([hook] { return hook->hangedFish() != nullptr; }, 600)) break;
        hold(eUIButtonInputEvent::Reeeling, 1800, State::Idle);
        ASSERT_TRUE(runUntil([] { return inState(State::Idle); }, 300));
    }
    ASSERT_NE(hook->hangedFish(), nullptr);
    hold(eUIButtonInputEvent::Reeeling, 1800, State::ReelingFinish);
    ASSERT_TRUE(runUntil([] { return successWindow() != nullptr; }, 180));

    // Step 300 over the window: its button is the window's keep button, its box says what to do.
    waitFor(300);
    auto* step = dynamic_cast<ClickTutorial*>(tutorials().current());
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->isCompleted()) << "the step found no button";
    ASSERT_NE(step->button(), nullptr);
    UISuccessWindow* window = successWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(step->button()->object()->isChildOf(window->object()));
    const Engine::Text* text = boxText(step);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), StringHelper::get(step->tutorialRow()->descId));
    Engine::SoftwareRenderer::renderFrame();
    EXPECT_TRUE(Engine::SoftwareRenderer::captureScreenshot(shotPath("tutorial_keep_step.png")));

    const int carried = User::instance().userCarry().count();
    step->button()->press();
    ASSERT_TRUE(runUntil([] { return running() != 300; }, 240));
    EXPECT_TRUE(User::instance().userTutorial().isCompleted(300));
    EXPECT_EQ(User::instance().userCarry().count(), carried + 1);
    // The two steps after it take a tap each, then the game is the player's.
    for (int id : {301, 302}) {
        waitFor(id);
        Engine::Input::injectTap({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f});
        ASSERT_TRUE(runUntil([id] { return running() != id; }, 240)) << id;
    }
    ASSERT_TRUE(runUntil([] { return !tutorials().isRunning(); }, 240));
    EXPECT_TRUE(User::instance().userTutorial().isCompleted(302));
}

}  // namespace
