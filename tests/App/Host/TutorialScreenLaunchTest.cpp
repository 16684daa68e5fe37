// The first steps as a new player sees them on the real HUD: each box shows its step's text, and the move
// step's arrow points into the area that steers the boat, so pressing where it points moves the boat on.
#include <gtest/gtest.h>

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
#include "Scripts/Fishing/Player.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Tutorial/MoveTutorial.h"
#include "Scripts/Tutorial/Tutorial.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserTutorial.h"
#include "Corvex/UI/UIPanel.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

class TutorialScreenLaunchTest : public TestSupport::LaunchFixture {
protected:
    TutorialScreenLaunchTest() : LaunchFixture("tutorialscreen") {}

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

}  // namespace
