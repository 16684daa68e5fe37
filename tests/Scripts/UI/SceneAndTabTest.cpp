/*
 * Tests pieces of the UI around the windows: camera blur as windows open and close, the hand-over
 * of a scene's root canvas, the continue step of the tracking scene, canvas scaling, UI events
 * that end at once, and window tabs. The window tests go through the fixture's manager and let
 * time pass with run(). Blur is observed from outside through an event subscription that notes
 * each requested state in order. Components whose fields must be set before they wake are built on
 * inactive objects that are switched on last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Scene/CanvasMatchWidthOrHeight.h"
#include "Scripts/UI/Scene/UIAppTrackerScene.h"
#include "Scripts/UI/Scene/UILogoScene.h"
#include "Scripts/UI/UIEvent/UIAlphaEvent.h"
#include "Scripts/UI/UIEvent/UIDelayEvent.h"
#include "Scripts/UI/UITab/UICatalogTab.h"
#include "Scripts/UI/UITab/UICatalogTabItem.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/UITab/UIWindowTabItem.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCatalog.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/AppTrackerFlowStandIn.h"

namespace {

using namespace UIWindowTest;

// Holds the active flag of each blur event in order of arrival. It lives outside the fixture
// because the handler captures nothing, so SetUp must empty it for each test.
std::vector<bool> g_blur;

class SceneAndTabTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        g_blur.clear();
        // The subscription lasts as long as the returned object, hence the member.
        blur = Corvex::Events::EventManager::subscribe<CameraSetBlurEventArgs>(
            eCameraEvent::SetBlur, [](const CameraSetBlurEventArgs& b) { g_blur.push_back(b.active); });
    }
    void TearDown() override {
        // Ended before the base tears down, so blur events raised while windows are dismantled no
        // longer reach the list.
        blur.reset();
        Fixture::TearDown();
    }
    Corvex::Events::EventSubscription blur;
};

TEST_F(SceneAndTabTest, BlurStaysOnOnlyWhenTheWindowReturnedToAlsoBlurs) {
    for (const char* path : {eWindow::ChestInfoWindow, eWindow::AquariumTipWindow, eWindow::ToastWindow})
        addTemplate(path);
    UIGameWindowCreateData chest, tip;
    manager->openChestInfoWindow(chest);
    run(0.4f);
    manager->openAquariumTipWindow(tip);
    run(0.4f);
    // Each blurring window asks for blur itself, even when it is already on, which gives two
    // entries and not one.
    EXPECT_EQ(g_blur, (std::vector<bool>{true, true}));
    window(eWindow::AquariumTipWindow)->onClose();
    run(0.4f);
    EXPECT_EQ(g_blur, (std::vector<bool>{true, true}));  // back to a blurring window
    // The toast lasts 0.1 s, so a full second covers its opening and closing; neither may add an
    // entry.
    manager->openToastWindow("t", nullptr, 0.1f);
    run(1.0f);
    EXPECT_EQ(g_blur, (std::vector<bool>{true, true}));  // the toast does not blur
    window(eWindow::ChestInfoWindow)->onClose();
    // No frame is run after the last close: the switch-off has to be sent from within onClose.
    EXPECT_EQ(g_blur, (std::vector<bool>{true, true, false}));
}

TEST_F(SceneAndTabTest, SceneUIRootHandsOverItsRootCanvas) {
    addTemplate(eWindow::ReviewWindow);
    // The scene has an empty builder, so the canvas below is the one object with the root tag made
    // for it here.
    Engine::Scenes::registerScene("Logo", [] {});
    Engine::Scenes::loadScene("Logo");
    // One frame lets the scene change take effect before objects are created; otherwise they could
    // belong to the scene being left.
    Engine::Driver::step(kFrame);
    Engine::Object* canvas = Engine::Object::create("LogoCanvas");
    canvas->setTag(GameUIManager::kRootCanvasTag);
    Engine::RectTransform::ensure(canvas);
    canvas->addComponent<Engine::Canvas>();
    Engine::Object* root = Engine::Object::create("UILogoScene");
    root->addComponent<UILogoScene>()->initialize();
    UIGameWindowCreateData data;
    // Opening a window afterwards shows which canvas the manager now uses: the window must hang
    // under the new one.
    manager->openReviewWindow(data);
    ASSERT_NE(window(eWindow::ReviewWindow), nullptr);
    EXPECT_EQ(window(eWindow::ReviewWindow)->object()->parent(), canvas);
}

TEST_F(SceneAndTabTest, AppTrackerContinueStartsTheAdsWaitsForThemThenEntersTheSingleGame) {
    AppTrackerFlowStandIn flow;
    flow.noAds = true;
    flow.adsReady = false;
    Engine::Object* o = Engine::Object::create("UIAppTrackerScene");
    // Kept inactive until the button is assigned, so the scene doesn't wake without it.
    o->setActive(false);
    auto* scene = o->addComponent<UIAppTrackerScene>();
    scene->m_btnContinue = Engine::Object::create("Continue", o)->addComponent<Engine::Button>();
    o->setActive(true);
    scene->onOpenAppTrackingAlert();
    // The button is locked as soon as the step begins, which prevents a second press from starting
    // it again.
    EXPECT_FALSE(scene->m_btnContinue.get()->interactable());
    EXPECT_EQ(flow.adsStartedWithNoAds, (std::vector<bool>{true}));
    // The ads aren't ready, so half a second of waiting must not load the game.
    run(0.5f);
    EXPECT_EQ(flow.singleGameLoads, 0);
    flow.adsReady = true;
    run(0.1f);
    EXPECT_EQ(flow.singleGameLoads, 1);
    // More time with the ads still ready must not load it a second time.
    run(0.5f);
    EXPECT_EQ(flow.singleGameLoads, 1);
}

TEST_F(SceneAndTabTest, CanvasMatchesHeightOnlyOnWideScreens) {
    // Height divided by width decides: 1080 / 1920 = 0.5625 is below 0.6 and gives 1, while 1920 /
    // 1080 is far above it and gives 0. The limit itself counts as not wide, and a zero width
    // gives 0.
    EXPECT_EQ(CanvasMatchWidthOrHeight::matchFor(1920, 1080), 1.0f);
    EXPECT_EQ(CanvasMatchWidthOrHeight::matchFor(1080, 1920), 0.0f);
    EXPECT_EQ(CanvasMatchWidthOrHeight::matchFor(1000, 600), 0.0f);  // exactly 0.6
    EXPECT_EQ(CanvasMatchWidthOrHeight::matchFor(0, 600), 0.0f);
    Engine::Screen::setSize(1920, 1080);
    Engine::Object* o = Engine::Object::create("Canvas2");
    o->setActive(false);
    auto* scaler = o->addComponent<Engine::CanvasScaler>();
    o->addComponent<CanvasMatchWidthOrHeight>();
    // The match value is applied on activation, from the screen size set above; no frame is
    // needed.
    o->setActive(true);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

TEST_F(SceneAndTabTest, AlphaWithoutCanvasGroupAndZeroDelayEndAtOnce) {
    int ended = 0;
    UIAlphaEvent alpha;
    alpha.initialize();
    // With no group to fade, the 0.3 s duration is skipped, but the end callback still runs so
    // that whatever waits on it continues.
    alpha.run(std::make_shared<UIAlphaEventArgs>(nullptr, static_cast<Engine::CanvasGroup*>(nullptr), 0.0f, 1.0f,
                                                 0.3f, 0.0f, [&] { ++ended; }));
    EXPECT_FALSE(alpha.isRunning());
    EXPECT_EQ(ended, 1);
    UIDelayEvent delay;
    delay.initialize();
    delay.run(std::make_shared<UIDelayEventArgs>(nullptr, 0.0f, [&] { ++ended; }));
    EXPECT_FALSE(delay.isRunning());
    EXPECT_EQ(ended, 2);
}

TEST_F(SceneAndTabTest, WindowTabSelectsOncePerIdAndFadesPagesOnUnscaledTime) {
    // Game time stands still, so any fade that finishes below must be running on unscaled time.
    Engine::Time::setTimeScale(0.0f);
    Engine::Object* bar = Engine::Object::create("Tabs");
    // The bar stays off until all its items exist and are wired, as the tab collects them from its
    // children.
    bar->setActive(false);
    Engine::RectTransform::ensure(bar);
    std::vector<UIWindowTabItem*> items;
    std::vector<Engine::Object*> pages;
    for (int id = 0; id < 2; ++id) {
        Engine::Object* o = Engine::Object::create("Tab" + std::to_string(id), bar);
        Engine::RectTransform::ensure(o);
        Engine::Object* page = Engine::Object::create("Page", o);
        // A resting position other than zero, so the later check can tell a page that returned to
        // its own place from one moved to the origin.
        Engine::RectTransform::ensure(page)->setAnchoredPosition({0.0f, 100.0f});
        Engine::Object* label = Engine::Object::create("Label", o);
        Engine::RectTransform::ensure(label);
        Engine::Object* marker = Engine::Object::create("Marker", o);
        auto* item = o->addComponent<UIWindowTabItem>();
        item->m_id = id;
        item->m_objTabWindow = page;
        item->m_textTabName = label->addComponent<Engine::Text>();
        item->m_uiMarker = Engine::RectTransform::ensure(marker);
        items.push_back(item);
        pages.push_back(page);
    }
    auto* tab = bar->addComponent<UIWindowTab>();
    bar->setActive(true);
    EXPECT_EQ(tab->tabItems().size(), 2u);
    tab->initialize();
    tab->setTab(1);
    run(0.6f);
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_FLOAT_EQ(pages[1]->getComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::RectTransform::ensure(pages[1])->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(items[1]->m_textTabName.get()->color().a, 1.0f);
    // The label of an unselected tab is dimmed to 0.3 instead of being hidden.
    EXPECT_NEAR(items[0]->m_textTabName.get()->color().a, 0.3f, 1e-4f);
    // Again: nothing changes.
    tab->setTab(1);
    EXPECT_FLOAT_EQ(pages[1]->getComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(tab->selectTabItemId(), 1);
}

}  // namespace
