// The HUD's aquarium and hatchery buttons, the scene UI roots of both field scenes and how the windows show
// and hide their main canvas.
#include <gtest/gtest.h>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Msg/GameMsg.h"
#include "Scripts/Scenes/AquariumScene.h"
#include "Scripts/Scenes/HatcheryScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"
#include "Scripts/UI/UISingleGame/UISingleGameBottom.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

class FieldSceneUITest : public TestSupport::LaunchFixture {
protected:
    FieldSceneUITest() : LaunchFixture("fieldsceneui") {}

    // Gives null when no single game is current or its UI is not a UISingleGame, so the tests
    // assert on it first. It looks the HUD up on each call because every return from a field scene
    // needs the present one.
    static UISingleGameBottom* bottom() {
        SingleGame* game = singleGame();
        auto* hud = game ? dynamic_cast<UISingleGame*>(game->ui()) : nullptr;
        return hud ? hud->uiSingleGameBottom() : nullptr;
    }
    static void pressBack() {
        Engine::Input::injectKey(Engine::KeyCode::Escape, true);
        frame();
        Engine::Input::injectKey(Engine::KeyCode::Escape, false);
        frame();
    }
    // A plain function without arguments, so it can be handed to runUntil as the condition.
    static bool loaded() { return GameUILoadingManager::instance()->loadingCount() == 0; }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

TEST_F(FieldSceneUITest, TheHudButtonsLoadBothScenesWithTheirUIRootsAndTheBackKeyReturns) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));

    ASSERT_NE(bottom(), nullptr);
    // Calls the button's handler itself, so no touch has to land on the HUD.
    bottom()->onOpenAquarium();
    ASSERT_TRUE(runUntil([] { return currentScene<AquariumScene>() != nullptr; }, 600));
    ASSERT_TRUE(runUntil(loaded, 600));
    AquariumScene* aquarium = currentScene<AquariumScene>();
    auto* aquariumUi = aquarium->getUI<UIAquariumScene>();
    ASSERT_NE(aquariumUi, nullptr);
    ASSERT_NE(aquariumUi->mainCanvas(), nullptr);
    // The main canvas sits below another canvas. Hiding it can therefore leave the rest of the
    // scene UI alone.
    EXPECT_FALSE(aquariumUi->mainCanvas()->isRootCanvas());
    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Aquarium);

    ASSERT_NE(bottom(), nullptr);
    bottom()->onOpenHatchery();
    ASSERT_TRUE(runUntil([] { return currentScene<HatcheryScene>() != nullptr; }, 600));
    ASSERT_TRUE(runUntil(loaded, 600));
    EXPECT_NE(currentScene<HatcheryScene>()->getUI<UIHatcheryScene>(), nullptr);
    pressBack();
    ASSERT_TRUE(runUntil(atIdle, 1500));
    EXPECT_EQ(GameSceneManager::instance()->prevSceneName(), eScene::Hatchery);
}

// The show/hide message reaches the scene UI when no fishing game is current. A faded hide and a faded show
// work on the same object (the main canvas's), so a show that comes during a hide's fade keeps the canvas on,
// and the scene UI's own object (which the windows share) is never faded.
TEST_F(FieldSceneUITest, TheMainCanvasFadesOnItsOwnObjectBothWays) {
    ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
    ASSERT_TRUE(runUntil(atIdle, 1500));
    ASSERT_NE(bottom(), nullptr);
    bottom()->onOpenAquarium();
    ASSERT_TRUE(runUntil([] { return currentScene<AquariumScene>() != nullptr; }, 600));
    ASSERT_TRUE(runUntil(loaded, 600));
    auto* ui = currentScene<AquariumScene>()->getUI<UIAquariumScene>();
    ASSERT_NE(ui, nullptr);
    Engine::Canvas* main = ui->mainCanvas();
    ASSERT_NE(main, nullptr);

    // The first argument is show or hide, the second asks for a fade. Without a fade the canvas is
    // off at once, with no frame run in between.
    MsgUISetActiveMainPanel(false, false);
    EXPECT_FALSE(main->enabled());
    // A faded show turns the canvas on at once and starts from alpha 0. No frame has run yet, so
    // the group is still at that start when it is read below.
    MsgUISetActiveMainPanel(true, true);
    EXPECT_TRUE(main->enabled());
    auto* group = main->object()->getComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha(), 0.01f);
    frames(30);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);

    // Three frames leave the hide partly done: the alpha is below 1, but the canvas has not been
    // switched off yet.
    MsgUISetActiveMainPanel(false, true);
    frames(3);
    EXPECT_LT(group->alpha(), 1.0f);
    // The show must take over from the running hide. If the hide still reached its end, it would
    // switch the canvas off within the next 30 frames and the check below would fail.
    MsgUISetActiveMainPanel(true, true);
    frames(30);
    EXPECT_TRUE(main->enabled());
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    // The scene UI's own object need not have a group. If it has one, the fades so far must have
    // left it at full alpha.
    auto* own = ui->object()->getComponent<Engine::CanvasGroup>();
    if (own) {
        EXPECT_NEAR(own->alpha(), 1.0f, 1e-4f);
    }

    // Left to run out, the same faded hide does end with the canvas switched off.
    MsgUISetActiveMainPanel(false, true);
    frames(30);
    EXPECT_FALSE(main->enabled());
}

}  // namespace
