// The free rewards as a returning player meets them in the launched game: the daily reserve from the idle
// popup chain (the first reward taken, tomorrow's reserved, and taken the next morning in a later session),
// and the update gift on a day of its dates (granted once, not offered again after a relaunch).
#include <gtest/gtest.h>

#include <memory>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Scenes/LogoScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Window/UIDailyReserveWindow/UIDailyReserveWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/Window/UIUpdateRewardWindow/UIUpdateRewardWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTutorial.h"
#include "Scripts/User/UserUpdateReward.h"
#include "tests/App/Host/LaunchFixture.h"

namespace {

using eReserveType = UIDailyReserveWindow::eReserveType;

class RewardWindowLaunchTest : public TestSupport::LaunchFixture {
protected:
    RewardWindowLaunchTest() : LaunchFixture("reward-windows") {}
    void SetUp() override {
        resetGameProcessState();
        LaunchFixture::SetUp();
    }
    void TearDown() override {
        resetGameProcessState();
        LaunchFixture::TearDown();
    }

    // The device clock from this moment on (also across the relaunches that follow).
    void startClockAt(int y, int mo, int d, int h, int mi) {
        setDeviceClock(std::make_shared<Engine::StartedClockSource>(
            *Engine::DateTime::fromParts(y, mo, d, h, mi, 0, 0, Engine::DateTimeKind::Utc)));
        Engine::TrustedClock::reset();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A player past the tutorials who has seen the comic, on the first map, at the single game's idle.
    static void launchToIdle(bool firstLaunch) {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil([] { return currentScene<LogoScene>() && currentScene<LogoScene>()->isPlayerLoaded(); }, 30));
        if (firstLaunch) {
            User::instance().userMap().setCurMapId(1);
            User::instance().userTutorial().completeAll();
            User::instance().userInfo().setIsShowCartoon(true);
        }
        ASSERT_TRUE(runUntil(atIdle, 1500));
    }
    // The same data folder, the player model read back from it.
    static void relaunch() {
        Engine::Driver::reset();
        resetGameProcessState();
        Engine::Preferences::resetShared();
        GameHost::registerContent();
    }
    static GameUIManager* ui() { return GameUIManager::initialized() ? GameUIManager::instance() : nullptr; }
    template <class W>
    static W* window(const char* path) {
        return ui() ? ui()->getWindowByPath<W>(path) : nullptr;
    }
    // Open and done fading in.
    template <class W>
    static W* waitForWindow(const char* path, int maxFrames) {
        W* found = nullptr;
        runUntil([&] { return (found = window<W>(path)) != nullptr && !found->isScreenBlocked(); }, maxFrames);
        return found;
    }
    static void waitClosed(const char* path) {
        ASSERT_TRUE(runUntil([path] { return !ui() || !ui()->isOpenedByPath(path); }, 120)) << path;
    }
    // A finger on the middle of the object, as the screen sees it.
    static void tap(Engine::Object* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const Engine::Vector3 at = target->transform()->position();
        Engine::Input::injectTap({at.x, at.y});
        frames(2);
    }
    static Engine::Object* child(UIGameWindow* window, const char* path) {
        Engine::Transform* t = window ? window->object()->transform()->find(path) : nullptr;
        return t ? t->object() : nullptr;
    }
};

TEST_F(RewardWindowLaunchTest, TheIdleChainOffersTheFirstRewardThenTomorrowsAndTheNextSessionTheReservedOne) {
    launchToIdle(true);
    ASSERT_FALSE(HasFatalFailure());
    const long long gold = User::instance().userCurrency().gold();
    UIDailyReserveWindow* reserveWindow = waitForWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow, 600);
    ASSERT_NE(reserveWindow, nullptr);
    EXPECT_EQ(reserveWindow->reserveType(), eReserveType::AcquireFirst);

    tap(child(reserveWindow, "Panel/AcquireButton"));
    EXPECT_EQ(User::instance().userCurrency().gold(), gold + 300);
    ASSERT_EQ(reserveWindow, window<UIDailyReserveWindow>(eWindow::DailyReserveWindow));
    EXPECT_EQ(reserveWindow->reserveType(), eReserveType::Reserve);
    EXPECT_EQ(reserveWindow->shownTableId(), 2);
    // The gold toast goes by itself.
    ASSERT_TRUE(runUntil([] { return !ui()->isOpenedByPath(eWindow::GoldToastWindow); }, 180));
    tap(child(reserveWindow, "Panel/ReserveButton"));
    waitClosed(eWindow::DailyReserveWindow);
    UIToastWindow* toast = waitForWindow<UIToastWindow>(eWindow::ToastWindow, 60);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_desc->text(), "Reward reserved! Come back tomorrow to collect it.");
    const UserDailyReserve& reserve = User::instance().userDailyReserve();
    EXPECT_EQ(reserve.curTableId(), 2);
    EXPECT_FALSE(reserve.isGetReward());
    EXPECT_EQ(reserve.reserveEndTime(), "11/17/2026 04:00:00");
    EXPECT_TRUE(User::instance().userInfo().canOpenMoreGameWindow());
    waitClosed(eWindow::ToastWindow);

    // Later the same day: nothing to take yet.
    relaunch();
    startClockAt(2026, 11, 16, 20, 0);
    launchToIdle(false);
    ASSERT_FALSE(HasFatalFailure());
    frames(300);
    EXPECT_FALSE(ui()->isOpenedByPath(eWindow::DailyReserveWindow));

    // The next morning, after four o'clock: row 2's two shrimp baits.
    relaunch();
    startClockAt(2026, 11, 17, 7, 30);
    launchToIdle(false);
    ASSERT_FALSE(HasFatalFailure());
    const int baits = User::instance().userOptionItem().getCount(6);
    reserveWindow = waitForWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow, 600);
    ASSERT_NE(reserveWindow, nullptr);
    EXPECT_EQ(reserveWindow->reserveType(), eReserveType::Acquire);
    EXPECT_EQ(reserveWindow->shownTableId(), 2);
    tap(child(reserveWindow, "Panel/AcquireButton"));
    EXPECT_EQ(User::instance().userOptionItem().getCount(6), baits + 2);
    EXPECT_EQ(reserveWindow->shownTableId(), 3);
}

TEST_F(RewardWindowLaunchTest, TheUpdateGiftOpensOnADayOfItsDatesGrantsItsSixItemsOnceAndNotAgain) {
    startClockAt(2026, 12, 15, 9, 0);
    launchToIdle(true);
    ASSERT_FALSE(HasFatalFailure());
    User& user = User::instance();
    const long long gold = user.userCurrency().gold();
    const int guards = user.userOptionItem().getCount(1), pvps = user.userTicket().getCount(1);
    UIUpdateRewardWindow* gift = waitForWindow<UIUpdateRewardWindow>(eWindow::UpdateRewardWindow, 300);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->updateRewardId(), 1);
    tap(child(gift, "Panel/GetButton"));
    waitClosed(eWindow::UpdateRewardWindow);
    EXPECT_EQ(user.userCurrency().gold(), gold + 3000);
    EXPECT_EQ(user.userOptionItem().getCount(1), guards + 3);
    EXPECT_EQ(user.userTicket().getCount(1), pvps + 2);
    EXPECT_TRUE(user.userUpdateReward().isReceived(1));
    // The daily reserve follows in the idle chain once the gift has gone.
    EXPECT_NE(waitForWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow, 600), nullptr);

    relaunch();
    startClockAt(2026, 12, 15, 10, 0);
    launchToIdle(false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(User::instance().userUpdateReward().isReceived(1));
    frames(300);
    EXPECT_FALSE(ui()->isOpenedByPath(eWindow::UpdateRewardWindow));
    EXPECT_EQ(User::instance().userCurrency().gold(), gold + 3000);
}

}  // namespace
