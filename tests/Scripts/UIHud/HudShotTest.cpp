// The whole single-game HUD in a 720x1280 portrait frame, drawn through the software renderer into a PNG
// (TIDECREST_SHOT_DIR, else the temporary folder) so the picture can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Render/SpriteAtlasLoader.h"
#include "Engine/UI/Image.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItem.h"
#include "Scripts/UI/UISurvival/UISurvivalButton.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatus.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatusContent.h"
#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"
#include "Scripts/UI/UITriggerText/UITriggerTextPanel.h"
#include "tests/Scripts/UIHud/HudFixture.h"

namespace {

using HudTest::HudFixture;

// The generated pictures of the build, as the game loads them.
class HudShotTest : public HudFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, then the resource directory is pointed at the build's
        // output before loadAll runs, since the atlases are found through it.
        HudFixture::SetUp();
        Engine::Paths::setResourceDir(TestSupport::binaryDir() + "/Resources");
        Engine::SpriteAtlasLoader::loadAll();
    }
    void TearDown() override {
        // Undone in reverse: the atlases go before the fixture they were loaded on top of.
        Engine::SpriteAtlasLoader::clear();
        HudFixture::TearDown();
    }
};

// Adds a plain coloured band across the canvas. The anchors span the bottom edge from 0 to 1, so a
// width delta of 0 means the full canvas width, while h is the whole height because both anchors
// share the same y. The pivot sits on the band's lower edge, so y is the distance from the canvas
// bottom to that edge: y 640 with h 640 covers 640 to 1280.
void backdrop(Engine::Object* canvas, const char* name, float y, float h, Engine::Color color) {
    Engine::Object* o = Engine::Object::create(name, canvas);
    Engine::RectTransform* r = Engine::RectTransform::ensure(o);
    r->setAnchorMin({0, 0});
    r->setAnchorMax({1, 0});
    r->setPivot({0.5f, 0});
    r->setSizeDelta({0, h});
    r->setAnchoredPosition({0, y});
    o->addComponent<Engine::Image>()->setColor(color);
}

TEST_F(HudShotTest, WholeHudOverTheSea) {
    user().userTutorial().completeAll();
    user().userSeasonPass().start();
    int uid = 0;
    user().userChest().acquireChest(1, uid, 0, 0);
    user().userChest().acquireChest(2, uid, 0, 0);
    for (int id : {1, 2, 3}) user().userCarry().addFish(id);
    // The two bands overlap by 20 units, 640 to 660, so no gap can show at the horizon.
    backdrop(canvas, "Sky", 640, 640, {0.55f, 0.78f, 0.93f, 1});
    backdrop(canvas, "Sea", 0, 660, {0.08f, 0.32f, 0.55f, 1});
    auto* status = place<UISurvivalPlayingStatus>(kSurvivalPlayingStatusTemplatePath);
    auto* tip = place<UITipWordBubble>(kTipWordBubbleTemplatePath);
    auto* title = place<UIAreaTitle>(kAreaTitleTemplatePath);
    auto* texts = place<UITriggerTextPanel>(kTriggerTextPanelTemplatePath);
    ASSERT_TRUE(status && tip && title && texts);
    // The top and bottom pointers are used only after this call, which puts the bars in place.
    placeBars();
    title->initialize();
    title->run(eAreaType::Port);
    SummonManager::instance()->summon(1);
    bottom->m_survivalButton->startSurvival({1, 2, 3});
    if (auto* r = Engine::RectTransform::ensure(tip->object())) r->setAnchoredPosition({-40, -220});
    run(5.6);  // the tip bubble has faded in
    // Popped after the long wait, with one more second to run, so the text is caught soon after it
    // appears.
    texts->pop(eTriggerText::Gold, "+1,250 Gold");
    run(1.0);

    Engine::SoftwareRenderer::renderFrame();
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    // getenv gives null for an unset variable, so dir is checked before a string is built from it.
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/single_game_hud.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    // Compared with the model's own chest collection, not a fixed number, so the row must agree
    // with the player's data.
    EXPECT_EQ(top->uiPlayChestNotificator()->itemCount(), static_cast<int>(user().userChest().getEnumerator().size()));
    EXPECT_NE(status->content(), nullptr);
}

}  // namespace
