// The single game's HUD root as its template lays it out: every panel it points at is there, and showing and
// hiding the main panel, the fishing-time parts and the move-time parts reaches the bars and the widgets.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"
#include "Scripts/UI/UIEventTime/UIEventTime.h"
#include "Scripts/UI/UINoAdsBubble/UINoAdsBubble.h"
#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"
#include "Scripts/UI/UITitle/UITitle.h"
#include "tests/Scripts/UIHud/HudFixture.h"

namespace {

using HudTest::HudFixture;

class SingleGameHudTest : public HudFixture {
protected:
    // Serves twice: as the file's place below the templates folder and as the key the template is
    // registered and placed under.
    static constexpr const char* kHudPath = "UI/UISingleGame/UISingleGame";

    void SetUp() override {
        HudFixture::SetUp();
        const std::filesystem::path file = TestSupport::sourceDir() + "/Content/Templates/" + kHudPath + ".json";
        // The template has to be registered before a test can place it. Each load error is
        // reported as a failure of its own without stopping the loop, so one run shows them all.
        const auto report = Engine::TemplateLoader::loadTexts({{kHudPath, HudTest::readFile(file)}});
        for (const auto& e : report.errors) ADD_FAILURE() << e.message;
        user().userTutorial().completeAll();
    }
    // The HUD root placed under the canvas, current as the game's HUD, initialised.
    UISingleGame* placeHud() {
        // Returns null when the template can't be placed, so each test asserts the result before
        // using it. The HUD is made the game's current one before it is initialised.
        UISingleGame* ui = place<UISingleGame>(kHudPath);
        if (!ui) return nullptr;
        game->setUI(ui);
        ui->initialize();
        return ui;
    }
    // Looks at the whole parent chain, so an object counts as inactive when a parent is off, and
    // null counts as inactive too. The tests therefore assert that a part is active first, so that
    // a later false means it was hidden and not missing.
    static bool active(const Engine::Object* o) { return o && o->activeInHierarchy(); }
};

TEST_F(SingleGameHudTest, TheHudRootFindsEveryPanelAndWidgetItsTemplatePlaces) {
    // The capture starts before the HUD is placed, so messages logged during placing are in it.
    Engine::LogCapture log;
    // Placed without initialising, so what is checked here comes from the template alone.
    UISingleGame* ui = place<UISingleGame>(kHudPath);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(log.contains("is null")) << "a reference of the HUD root is missing";
    EXPECT_NE(ui->uiSingleGameTop(), nullptr);
    EXPECT_NE(ui->uiSingleGameBottom(), nullptr);
    EXPECT_NE(ui->uiTitle(), nullptr);
    EXPECT_NE(ui->uiAreaTitle(), nullptr);
    EXPECT_NE(ui->uiTipWordBubble(), nullptr);
    EXPECT_NE(ui->uiNoAdsBubble(), nullptr);
    EXPECT_NE(ui->uiEventTime(), nullptr);
    for (Corvex::UIPanel* widget : {ui->uiCastingPowerGauge(), ui->uiMoveTouchPanel(), ui->uiWaterDepth(),
                                    ui->uiRadarButton(), ui->uiMoveGuide()})
        EXPECT_NE(widget, nullptr);
    EXPECT_NE(ui->mainCanvasGroup(), nullptr);
    // The bars sit on the screen's edges: the top bar's top on the canvas top, the bottom bar's on its bottom.
    const auto top = Engine::RectTransform::of(ui->uiSingleGameTop()->object())->worldCorners();
    // Corner 0 is a lower one and corner 1 an upper one, so the checks below compare the top bar's
    // upper edge with the canvas height of 1280 and the bottom bar's lower edge with 0.
    const auto bottom = Engine::RectTransform::of(ui->uiSingleGameBottom()->object())->worldCorners();
    EXPECT_NEAR(top[1].y, 1280.0f, 0.5f);
    EXPECT_NEAR(bottom[0].y, 0.0f, 0.5f);
}

TEST_F(SingleGameHudTest, TheMainPanelStartsHiddenAndFadesInAndOutWithTheButtonHighlightTheChestRowAndTheNoAdsBubble) {
    UISingleGame* ui = placeHud();
    ASSERT_NE(ui, nullptr);
    Engine::CanvasGroup* main = ui->mainCanvasGroup();
    UIPlayChestNotificator* chests = ui->uiSingleGameTop()->uiPlayChestNotificator();
    UIFishingButton* button = ui->uiSingleGameBottom()->uiFishingButton();
    ASSERT_TRUE(main && chests && button);
    EXPECT_FLOAT_EQ(main->alpha(), 0.0f);
    EXPECT_FALSE(ui->uiNoAdsBubble()->isShown());

    // With the second argument true the change is a fade: the highlight is on at once, while the
    // alpha needs the following 0.3 seconds to reach 1.
    ui->setActiveMainPanel(true, true);
    EXPECT_TRUE(active(button->m_objEffect.get()));
    run(0.3);
    EXPECT_FLOAT_EQ(main->alpha(), 1.0f);
    EXPECT_TRUE(chests->canvasGroup()->interactable());
    EXPECT_FLOAT_EQ(chests->canvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(ui->uiNoAdsBubble()->isShown());

    ui->setActiveMainPanel(false, true);
    // Going out, the chest row stops taking input immediately, before the picture has faded,
    // whereas the highlight waits for the end of the fade.
    EXPECT_FALSE(chests->canvasGroup()->interactable());
    EXPECT_TRUE(active(button->m_objEffect.get()));  // off once the fade is over
    run(0.3);
    EXPECT_FLOAT_EQ(main->alpha(), 0.0f);
    EXPECT_FALSE(active(button->m_objEffect.get()));
    EXPECT_FALSE(ui->uiNoAdsBubble()->isShown());
}

TEST_F(SingleGameHudTest, FishingHidesTheTipBubbleAndTheWindowButtonsAndMovingAlsoHidesTheFishingButton) {
    UISingleGame* ui = placeHud();
    ASSERT_NE(ui, nullptr);
    // Passing false skips the fade, so the states can be checked right after each call without
    // running frames.
    ui->setActiveMainPanel(true, false);
    UISingleGameBottom* bottom = ui->uiSingleGameBottom();
    UISingleGameTop* top = ui->uiSingleGameTop();
    Engine::Object* tip = ui->uiTipWordBubble()->object();
    Engine::Object* button = bottom->uiFishingButton()->object();
    // These must be on beforehand, or the checks for hidden parts below would prove nothing.
    ASSERT_TRUE(active(bottom->m_objWindowButtons.get()));
    ASSERT_TRUE(active(top->m_uiSingleGameInfo->object()));
    ASSERT_TRUE(active(button));

    ui->setActiveMainPanelByFishing(false, false);
    EXPECT_FALSE(active(tip));
    EXPECT_FALSE(active(bottom->m_objWindowButtons.get()));
    EXPECT_FALSE(active(top->m_uiSingleGameInfo->object()));
    EXPECT_TRUE(active(button));  // the cast goes on through it
    EXPECT_FALSE(ui->uiNoAdsBubble()->isShown());
    // Brings everything back, so the move case below starts from a full HUD and its hidden parts
    // are its own doing.
    ui->setActiveMainPanelByFishing(true, false);
    EXPECT_TRUE(active(tip));
    EXPECT_TRUE(active(bottom->m_objWindowButtons.get()));
    EXPECT_TRUE(active(top->m_uiSingleGameInfo->object()));
    EXPECT_TRUE(active(ui->uiMoveGuide()->object()));
    EXPECT_TRUE(ui->uiNoAdsBubble()->isShown());

    ui->setActiveMainPanelByMove(false, false);
    EXPECT_FALSE(active(button));
    EXPECT_FALSE(active(ui->uiMoveGuide()->object()));
    EXPECT_FALSE(active(bottom->m_objWindowButtons.get()));
    ui->setActiveMainPanelByMove(true, false);
    EXPECT_TRUE(active(button));
    EXPECT_TRUE(active(ui->uiMoveGuide()->object()));
    EXPECT_TRUE(active(bottom->m_objWindowButtons.get()));
}

// The intro's title banner hides itself at the end of its animation, in game time (a frozen game keeps it).
TEST_F(SingleGameHudTest, TheTitleBannerHidesAtTheEndOfItsAnimation) {
    UISingleGame* ui = placeHud();
    ASSERT_NE(ui, nullptr);
    Engine::Object* title = ui->uiTitle();
    ASSERT_NE(title, nullptr);
    // Read from the component, so the waits below follow the banner's own length if it is changed.
    const double length = title->getComponent<UITitle>()->m_animationTime;
    // Keeps the later wait of length minus 0.5 positive and long enough to mean something.
    ASSERT_GT(length, 1.0);
    title->setActive(true);
    Engine::Time::setTimeScale(0.0f);
    // Longer than the whole animation, but with the time scale at 0 no game time passes, so the
    // banner must still be there.
    run(length + 1.0);
    EXPECT_TRUE(title->activeSelf());
    Engine::Time::setTimeScale(1.0f);
    // Game time now counts from zero. With a length of 3, this stops at 2.5 with the banner still
    // up, and the next second reaches 3.5, past the end.
    run(length - 0.5);
    EXPECT_TRUE(title->activeSelf());
    run(1.0);
    EXPECT_FALSE(title->activeSelf());
}

}  // namespace
