#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/Window/UIDailyReserveWindow/UIDailyReserveWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserDailyReserve.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/Scripts/UIReward/RewardFixture.h"

namespace {

using eReserveType = UIDailyReserveWindow::eReserveType;

// The sample chain: row 1 gives 300 gold (reward 21), row 2 two of option item 6 (reward 22), ..., row 7 one
// of option item 8 and leads back to row 1. The reserve time is 04:00.
class DailyReserveScreenTest : public RewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        user().userTutorial().complete(300);
    }
    void TearDown() override {
        restoreRow();
        RewardFixture::TearDown();
    }
    void restoreRow() {
        if (m_changedRow) m_changedRow->nextId = m_savedNextId;
        m_changedRow = nullptr;
    }
    // A touch on the dimmed outside, above the panel.
    void tapOutside() {
        Engine::Input::injectTap({360.0f, 60.0f});
        frames(2);
    }
    UIDailyReserveWindow* open() {
        manager->openDailyReserveWindow();
        return openedWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow);
    }
    // The record as a player at row `id` has it: taken or not, with a reserve that has run out or none.
    void setReserve(int id, bool taken, bool reserved) {
        UserDailyReserve& reserve = user().userDailyReserve();
        while (reserve.curTableId() != id) reserve.reserve();
        reserve.setIsGetReward(taken);
        reserve.setReserveEndTime(reserved ? text(now() - Engine::TimeSpan::fromMinutes(1)) : "");
    }
    // Makes the chain end after row `id` (its next id changed for this test only).
    void endChainAt(int id, int nextId) {
        m_changedRow = const_cast<DailyReserveRow*>(
            GameTableManager::instance().getRow<DailyReserveRow>(eTable::DailyReserve, id));
        ASSERT_NE(m_changedRow, nullptr);
        m_savedNextId = m_changedRow->nextId;
        m_changedRow->nextId = nextId;
    }
    // The daily reserve's analytics, as "parameter=value".
    std::vector<std::string> reserveEvents() const {
        std::vector<std::string> out;
        for (const auto& e : m_services.record().events)
            if (e.name == "EventReserve") out.push_back(e.parameterName + "=" + e.parameterValue);
        return out;
    }
    static bool shown(const Engine::Ref<Engine::Text>& text) { return text && text->object()->activeInHierarchy(); }
    static bool shown(const Engine::Ref<Engine::Button>& button) { return button && button->object()->activeInHierarchy(); }
    void closeAll() {
        frames(30);
        manager->removeAllNavigation();
        frames(2);
        ASSERT_EQ(manager->windowCount(), 0);
    }

private:
    DailyReserveRow* m_changedRow = nullptr;
    int m_savedNextId = 0;
};

TEST_F(DailyReserveScreenTest, EachLayoutShowsItsTitleItsLineItsButtonAndItsReward) {
    struct Case {
        const char* shot;
        int row;
        bool taken;
        bool reserved;
        eReserveType type;
        const char* title;
        bool firstLine, arrivedLine, reserveLine;
        const char* icon;
        const char* name;
        const char* count;
        bool goldIcon;
    };
    const Case cases[] = {
        // A new player: row 1's gold.
        {"reward_daily_reserve_first", 1, false, false, eReserveType::AcquireFirst, "Daily Reward", true, false, false,
         "icon_gold_01", "Gold", "300", true},
        // A reserve that has run out at row 2: its two sinkers.
        {"reward_daily_reserve_acquire", 2, false, true, eReserveType::Acquire, "Daily Reward", false, true, false,
         "icon_option_0006", "Shrimp Bait", "x2", false},
        // Row 2 taken, nothing reserved: row 3's 800 gold to reserve.
        {"reward_daily_reserve_reserve", 2, true, false, eReserveType::Reserve, "Reserve Tomorrow's Reward", false, false,
         true, "icon_gold_02", "Gold", "800", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        setReserve(c.row, c.taken, c.reserved);
        UIDailyReserveWindow* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->reserveType(), c.type);
        EXPECT_EQ(textOf(window->m_textTitle), c.title);
        EXPECT_EQ(shown(window->m_textFirstAcquiredDesc), c.firstLine);
        EXPECT_EQ(shown(window->m_textRewardReserve), c.arrivedLine);
        EXPECT_EQ(shown(window->m_textDesc), c.reserveLine);
        EXPECT_EQ(shown(window->m_btnAqcuire), c.type != eReserveType::Reserve);
        EXPECT_EQ(shown(window->m_btnReserve), c.type == eReserveType::Reserve);
        EXPECT_EQ(spriteOf(window->m_imgItemIcon), c.icon);
        EXPECT_EQ(textOf(window->m_textName), c.name);
        EXPECT_EQ(textOf(window->m_textRewardCount), c.count);
        EXPECT_EQ(activeOf(window->m_objGoldMiniIcon), c.goldIcon);
        // Neither the back key nor a touch outside closes it.
        EXPECT_TRUE(window->useBlockEscapeKey());
        EXPECT_TRUE(window->useBlur());
        shot(c.shot);
        tapOutside();
        EXPECT_TRUE(manager->isOpenedByPath(eWindow::DailyReserveWindow));
        closeAll();
    }
}

TEST_F(DailyReserveScreenTest, TakingGrantsTodaysRewardAndShowsTomorrowsWhichReservingBooksUntilFourOClock) {
    const long long gold = user().userCurrency().gold();
    UIDailyReserveWindow* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->reserveType(), eReserveType::AcquireFirst);
    Engine::Ref<UIDailyReserveWindow> held(window);
    tap(find(window, "Panel/AcquireButton"));
    // A second press of the same button gives nothing more.
    held->onAcquire();

    const UserDailyReserve& reserve = user().userDailyReserve();
    EXPECT_EQ(user().userCurrency().gold(), gold + 300);
    EXPECT_TRUE(reserve.isGetReward());
    EXPECT_EQ(reserve.reserveEndTime(), "");
    EXPECT_EQ(reserve.curTableId(), 1);
    EXPECT_EQ(toastText(toast(eWindow::GoldToastWindow)), "Gold acquired!");
    // The same window now offers row 2's reward.
    ASSERT_TRUE(held);
    EXPECT_EQ(held->reserveType(), eReserveType::Reserve);
    EXPECT_EQ(held->shownTableId(), 2);
    EXPECT_EQ(textOf(held->m_textTitle), "Reserve Tomorrow's Reward");
    EXPECT_EQ(spriteOf(held->m_imgItemIcon), "icon_option_0006");
    EXPECT_EQ(textOf(held->m_textRewardCount), "x2");
    EXPECT_FALSE(activeOf(held->m_objGoldMiniIcon));
    EXPECT_EQ(textOf(held->m_textName), "Shrimp Bait");
    EXPECT_FALSE(shown(held->m_btnAqcuire));
    ASSERT_TRUE(shown(held->m_btnReserve));

    frames(15);  // the gold toast closes on its own
    user().userInfo().setCanOpenMoreGameWindow(false);
    tap(find(held.get(), "Panel/ReserveButton"));
    EXPECT_EQ(reserve.curTableId(), 2);
    EXPECT_FALSE(reserve.isGetReward());
    EXPECT_EQ(reserve.reserveEndTime(), "03/08/2025 04:00:00");
    for (int i = 0; i < 10 && manager->isOpenedByPath(eWindow::DailyReserveWindow); ++i) frame();
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::DailyReserveWindow));
    EXPECT_EQ(toastText(toast(eWindow::ToastWindow)), "Reward reserved! Come back tomorrow to collect it.");
    EXPECT_TRUE(user().userInfo().canOpenMoreGameWindow());
    EXPECT_EQ(user().userOptionItem().getCount(6), 0);
    EXPECT_EQ(reserveEvents(), (std::vector<std::string>{"GetReserveReward=ReserveId_1", "SetReserveReward=ReserveId_2"}));
    closeAll();

    // Before four o'clock nothing opens; afterwards row 2's reward is there to take.
    EXPECT_EQ(open(), nullptr);
    moveTo(at(2025, 3, 8, 4, 0, 1));
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->reserveType(), eReserveType::Acquire);
    tap(find(window, "Panel/AcquireButton"));
    EXPECT_EQ(user().userOptionItem().getCount(6), 2);
    EXPECT_NE(toast(eWindow::ItemToastWindow), nullptr);
}

// The chain's last row (no next id, or a next id without a row): its reward can still be taken, but there
// is nothing to reserve after it, so the reserve layout never shows a reward that does not exist.
TEST_F(DailyReserveScreenTest, AtTheChainsEndTheLastRewardIsTakenAndNothingIsOfferedToReserve) {
    for (int nextId : {0, 99}) {
        SCOPED_TRACE(nextId);
        endChainAt(7, nextId);
        setReserve(7, false, true);
        UIDailyReserveWindow* window = open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->reserveType(), eReserveType::Acquire);
        EXPECT_EQ(window->shownTableId(), 7);
        const int before = user().userOptionItem().getCount(8);
        tap(find(window, "Panel/AcquireButton"));
        EXPECT_EQ(user().userOptionItem().getCount(8), before + 1);
        EXPECT_TRUE(user().userDailyReserve().isGetReward());
        // The window closes instead of switching to an empty reserve.
        for (int i = 0; i < 10 && manager->isOpenedByPath(eWindow::DailyReserveWindow); ++i) frame();
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::DailyReserveWindow));
        closeAll();
        // Later sessions offer nothing: the last reward is taken and nothing follows it.
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(user().userDailyReserve().curTableId(), 7);

        // Opened on the reserve layout all the same: no reward, no reserve button, and a touch outside closes it.
        UIDailyReserveWindowCreateData data;
        data.reserveType = eReserveType::Reserve;
        data.useBlockTouchToClose = false;
        data.useBlockEscapeKey = true;
        ASSERT_NE(manager->tryOpenWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow, data), nullptr);
        window = openedWindow<UIDailyReserveWindow>(eWindow::DailyReserveWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->shownTableId(), 0);
        EXPECT_FALSE(shown(window->m_btnReserve));
        EXPECT_FALSE(shown(window->m_btnAqcuire));
        window->onReserve();
        EXPECT_EQ(user().userDailyReserve().curTableId(), 7);
        tapOutside();
        frames(10);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::DailyReserveWindow));
        closeAll();
        // Back to the start of the sample chain for the next case.
        user().userDailyReserve().initialize();
        restoreRow();
    }
}

}  // namespace
