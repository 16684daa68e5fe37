/*
 * Drives the window manager and its windows through fades, countdowns, the back key and reuse,
 * with time advanced by hand through run(). Openers go through the manager, which keeps the open
 * windows, tells the HUD to hide or show, and dims or hides the window beneath. The tests then
 * read the window's alpha, its screen block and the recorded HUD calls at chosen moments. Those
 * moments matter: most checks sit just before or just after the end of a 0.3 s fade or of a
 * countdown.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/PointerEventData.h"
#include "Scripts/UI/eWindow.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/support/GameWindowFlowStandIns.h"

namespace {

using namespace UIWindowTest;

class GameWindowTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        for (const char* path : {eWindow::ToastWindow, eWindow::GoldToastWindow, eWindow::ReviewWindow,
                                 eWindow::ShopWindow, eWindow::PauseWindow, eWindow::FishInfoWindow})
            addTemplate(path);
    }
    float panelAlpha(UIGameWindow* w) const {
        return w->windowTransform()->object()->getComponent<Engine::CanvasGroup>()->alpha();
    }
};

TEST_F(GameWindowTest, ToastClosesByItsCountdownOnUnscaledTimeAndCallsBackOnce) {
    // Game time stands still for the whole test, so any progress of the fade or the countdown
    // comes from unscaled time.
    Engine::Time::setTimeScale(0.0f);
    int closed = 0;
    manager->openToastWindow("hello", [&] { ++closed; }, 1.0f);
    UIGameWindow* toast = window(eWindow::ToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isScreenBlocked());  // the fade-in swallows touches
    run(0.35f);
    EXPECT_FALSE(toast->isScreenBlocked());
    EXPECT_FLOAT_EQ(panelAlpha(toast), 1.0f);
    // The countdown starts after the 0.3 s fade-in: still open at 1.2 s.
    run(0.85f);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::ToastWindow));
    // Fade-in and countdown end at 0.3 + 1.0 = 1.3 s, so at 1.4 s the close has begun but is not
    // over.
    run(0.2f);  // 1.4 s: fading out
    EXPECT_TRUE(toast->isScreenBlocked());
    // A touch outside during the fade-out changes nothing.
    toast->onClose();
    run(0.4f);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ToastWindow));
    EXPECT_EQ(closed, 1);
    // Extra time after the close, to catch a callback that would run a second time.
    run(1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(GameWindowTest, SecondOpenerCallForAnOpenWindowIsRefusedButOtherToastsShow) {
    int first = 0, second = 0;
    manager->openToastWindow("one", [&] { ++first; }, 0.5f);
    UIGameWindow* toast = window(eWindow::ToastWindow);
    manager->openToastWindow("two", [&] { ++second; }, 0.5f);
    // The refused call leaves the open toast alone: same instance, same text, and its callback is
    // never taken over, which is why second stays 0.
    EXPECT_EQ(window(eWindow::ToastWindow), toast);
    EXPECT_EQ(manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow)->m_desc.get()->text(), "one");
    manager->openGoldToastWindow("gold", 10, nullptr, 0.5f);
    EXPECT_EQ(manager->windowCount(), 2);
    run(2.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(GameWindowTest, HudIsHiddenWhileAnyWindowIsOpenAndShownWithAFadeWhenTheLastStartsClosing) {
    UIGameWindowCreateData review;
    manager->openReviewWindow(review);
    // A call holds the shown flag and then the fade flag: hiding is done without a fade.
    EXPECT_EQ(hud->calls, (std::vector<HudCall>{{false, false}}));
    run(0.5f);
    manager->openToastWindow("toast", nullptr, 0.2f);
    run(2.0f);  // the toast came and went over the review window
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ToastWindow));
    // Each opening sends its own hide, but the toast's closing sends nothing, because the review
    // window is still open.
    EXPECT_EQ(hud->calls, (std::vector<HudCall>{{false, false}, {false, false}}));

    UIGameWindow* last = window(eWindow::ReviewWindow);
    last->onClose();
    // Shown as the close starts, before the fade-out has ended.
    EXPECT_EQ(hud->calls.back(), (HudCall{true, true}));
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::ReviewWindow));
    run(0.5f);
    EXPECT_EQ(manager->windowCount(), 0);
    // No further call comes when the window is finally removed; the HUD was told once, at the
    // start of the close.
    EXPECT_EQ(hud->calls.size(), 3u);
}

TEST_F(GameWindowTest, ToastDimsTheWindowBeneathAndBringsItBack) {
    UIGameWindowCreateData fish;
    manager->openFishInfoWindow(fish);
    run(0.5f);
    UIGameWindow* beneath = window(eWindow::FishInfoWindow);
    manager->openToastWindow("toast", nullptr, 0.5f);
    run(0.3f);
    // The window beneath is dimmed to 0.05, not hidden, so its object stays active.
    EXPECT_NEAR(panelAlpha(beneath), 0.05f, 1e-4f);
    run(0.5f);  // countdown over: closing
    // The toast is due to close at 0.3 + 0.5 = 0.8 s; this covers its fade-out and the return of
    // the window beneath.
    run(0.35f);
    EXPECT_FLOAT_EQ(panelAlpha(beneath), 1.0f);
    EXPECT_TRUE(beneath->object()->activeSelf());
}

TEST_F(GameWindowTest, BackKeyClosesTheTopWindowOnlyAndNotWhileItFades) {
    UIGameWindowCreateData review;
    manager->openReviewWindow(review);
    run(0.5f);
    // A countdown of 60 s keeps the toast from closing by itself, so only the back key can end it.
    manager->openToastWindow("toast", nullptr, 60.0f);
    pressBack();  // the toast's fade-in is running
    // The key pressed during the fade is dropped, not kept for later: the toast is still open once
    // the fade is done.
    run(0.4f);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::ToastWindow));
    pressBack();
    run(0.4f);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ToastWindow));
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::ReviewWindow));

    // Blocked while a loading screen or a tutorial runs.
    {
        BackKeyHoldStandIn loading(true);
        BackKeyHoldStandIn tutorial(false);  // one holding part is enough, whichever was installed last
        pressBack();
        run(0.4f);
        EXPECT_TRUE(manager->isOpenedByPath(eWindow::ReviewWindow));
    }
    pressBack();
    run(0.4f);
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(GameWindowTest, PauseWindowOpensWithoutFadeAndIgnoresBackKeyAndOutsideTouch) {
    UIGameWindowCreateData data;
    UIGameWindow* pause = manager->openPauseWindow(data);
    ASSERT_NE(pause, nullptr);
    // Asked right after opening, with no frame run: no fade was started at all.
    EXPECT_FALSE(pause->isEventRunning());
    pressBack();
    run(0.5f);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::PauseWindow));
    ASSERT_NE(pause->m_windowBlock.get(), nullptr);
    Engine::PointerEventData touch;
    pause->m_windowBlock.get()->onPointerUp(touch);
    run(0.5f);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::PauseWindow));
    // While the window is open a second call gives null, not the open window.
    EXPECT_EQ(manager->openPauseWindow(data), nullptr);
}

TEST_F(GameWindowTest, SceneChangeDisposesOpenAndRecycledWindows) {
    UIGameWindowCreateData shop;
    manager->openShopWindow(shop);
    UIGameWindow* kept = window(eWindow::ShopWindow);
    ASSERT_NE(kept, nullptr);
    run(0.5f);
    kept->onClose();
    run(0.5f);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::ShopWindow));
    EXPECT_FALSE(kept->object()->activeSelf());  // hidden and kept

    // Reused: the same instance, on top of its siblings, fading in again.
    UIGameWindowCreateData again;
    manager->openShopWindow(again);
    EXPECT_EQ(window(eWindow::ShopWindow), kept);
    // Reuse still initializes the window with the new create data, so the count goes to 2 on the
    // same instance.
    EXPECT_EQ(initializedCount(eWindow::ShopWindow), 2);
    EXPECT_TRUE(kept->isEventRunning());
    run(0.5f);
    kept->onClose();
    run(0.5f);
    // Held as references because both objects are about to be destroyed; a reference then reads
    // null where a raw pointer would dangle.
    Engine::Ref<Engine::Object> keptRef(kept->object());

    manager->openToastWindow("toast", nullptr, 5.0f);
    Engine::Ref<Engine::Object> toastRef(window(eWindow::ToastWindow)->object());
    manager->Dispose();
    // Destruction is checked after a frame has run.
    Engine::Driver::step(kFrame);
    EXPECT_EQ(manager->windowCount(), 0);
    EXPECT_EQ(keptRef.get(), nullptr);
    EXPECT_EQ(toastRef.get(), nullptr);
    // The next window is a fresh instance.
    UIGameWindowCreateData fresh;
    manager->openShopWindow(fresh);
    ASSERT_NE(window(eWindow::ShopWindow), nullptr);
    // Back to 1: the earlier two initializations belonged to the disposed instance.
    EXPECT_EQ(initializedCount(eWindow::ShopWindow), 1);
}

TEST_F(GameWindowTest, WindowsHiddenMidFadeOrCountdownCarryOnWhenShownAgain) {
    addTemplate(eWindow::SuccessWindow);
    UIGameWindowCreateData review;
    manager->openReviewWindow(review);
    int toastClosed = 0;
    manager->openToastWindow("toast", [&] { ++toastClosed; }, 1.0f);
    run(0.1f);  // both still fading in
    UIGameWindowCreateData success;
    manager->openSuccessWindow(success);  // hides the toast beneath at once
    UIGameWindow* toast = window(eWindow::ToastWindow);
    EXPECT_FALSE(toast->object()->activeSelf());
    // Far longer than the toast's fade-in and 1.0 s countdown together, yet it stays open: a
    // hidden window's timers stand still.
    run(3.0f);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::ToastWindow));
    window(eWindow::SuccessWindow)->onCloseImmediate();
    EXPECT_TRUE(toast->object()->activeSelf());
    // About 0.2 s of fade-in and 1.0 s of countdown remain, which leaves 0.8 s for the fade-out.
    run(2.0f);  // the rest of its fade-in, its countdown and its fade-out
    EXPECT_EQ(toastClosed, 1);
    UIGameWindow* beneath = window(eWindow::ReviewWindow);
    ASSERT_NE(beneath, nullptr);
    // The review window was also caught at 0.1 s of its fade-in; it must not stay blocked or half
    // transparent.
    EXPECT_FALSE(beneath->isScreenBlocked());
    EXPECT_FLOAT_EQ(panelAlpha(beneath), 1.0f);
    pressBack();
    run(0.4f);
    EXPECT_EQ(manager->windowCount(), 0);
}

TEST_F(GameWindowTest, MissingTemplateLogsAndOpensNothing) {
    Engine::LogCapture log;
    UIGameWindowCreateData data;
    manager->openCarryWindow(data);
    EXPECT_EQ(manager->windowCount(), 0);
    EXPECT_TRUE(log.contains("Failed openWindow, UI/Window/UICarryWindow/UICarryWindow is not found"));
    // A failed opening must not hide the HUD, as no window would ever close to bring it back.
    EXPECT_EQ(hud->calls.size(), 0u);
}

TEST_F(GameWindowTest, FadeOpenDelayKeepsTheWindowHiddenThenFadesIn) {
    addTemplate(eWindow::LeviathanPackageWindow);
    manager->openLeviathanPackageWindow(1.0f);
    UIGameWindow* w = window(eWindow::LeviathanPackageWindow);
    ASSERT_NE(w, nullptr);
    run(0.9f);
    EXPECT_FLOAT_EQ(panelAlpha(w), 0.0f);
    // Touches are blocked during the delay as well, although nothing can be seen yet.
    EXPECT_TRUE(w->isScreenBlocked());
    // At 1.4 s in all, 0.4 s have passed since the delay ended, enough for the fade.
    run(0.5f);
    EXPECT_FLOAT_EQ(panelAlpha(w), 1.0f);
    EXPECT_FALSE(w->isScreenBlocked());
}

}  // namespace
