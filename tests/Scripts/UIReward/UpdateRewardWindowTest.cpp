/*
 * Checks the dated gift window by setting the clock, opening the window and comparing its rows,
 * period text and row id with the sample gifts. The date picks the gift, so the clock has to be
 * moved before the window is opened. A press on the get button must add the listed items once and
 * record the gift as received; a later press, or one outside the dates, must leave the player's
 * amounts alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIUpdateRewardLayoutGroupItem.h"
#include "Scripts/UI/Window/UIUpdateRewardWindow/UIUpdateRewardWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserUpdateReward.h"
#include "tests/Scripts/UIReward/RewardFixture.h"

namespace {

// The sample gifts: row 1 from 2026-12-01 to 2027-01-31 (3000 gold, 3 bait guards, 3 shrimp baits, 2 lead
// sinkers, a summon ticket, 2 PVP tickets), row 2 from 2027-02-01 to 2027-06-30.
class UpdateRewardWindowTest : public RewardTest::RewardFixture {
protected:
    UIUpdateRewardWindow* open() {
        manager->openUpdateRewardWindow();
        return openedWindow<UIUpdateRewardWindow>(eWindow::UpdateRewardWindow);
    }
    // The defaulted comparison lets two whole lists be compared in one expectation, order of rows
    // included.
    struct Row {
        std::string icon, name, count;
        bool operator==(const Row&) const = default;
    };
    // Row is nested in this class, so argument-dependent lookup finds this friend and a failed
    // comparison prints readable rows instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.icon << "|" << r.name << "|" << r.count; }
    // A null window or list gives an empty result, and items of another type are skipped, so the
    // size counts gift rows only.
    static std::vector<Row> rowsOf(UIUpdateRewardWindow* window) {
        std::vector<Row> rows;
        UIUpdateRewardLayoutGroup* list = window ? window->m_layoutGroup.get() : nullptr;
        if (!list) return rows;
        for (UILayoutGroupItem* item : list->items()) {
            auto* row = dynamic_cast<UIUpdateRewardLayoutGroupItem*>(item);
            if (row) rows.push_back({spriteOf(row->m_icon), textOf(row->m_name), textOf(row->m_count)});
        }
        return rows;
    }
    // Waits up to ten frames and stops as soon as the window is gone. A failed ASSERT leaves only
    // this helper; the calling test carries on with its next line.
    void finishClose() {
        for (int i = 0; i < 10 && manager->isOpenedByPath(eWindow::UpdateRewardWindow); ++i) frame();
        ASSERT_FALSE(manager->isOpenedByPath(eWindow::UpdateRewardWindow));
    }
};

TEST_F(UpdateRewardWindowTest, TheGiftOfTheDayListsItsSixItemsAndGrantsThemOnce) {
    moveTo(at(2026, 12, 15, 9, 0, 0));
    ASSERT_TRUE(user().userUpdateReward().isRewardToBeReceived());
    const long long gold = user().userCurrency().gold();
    // Baselines for the later differences. Option items 1, 6 and 11 are the Bait Guard, Shrimp
    // Bait and Lead Sinker rows below; tickets 2 and 1 are the summon and PVP tickets.
    const int guards = user().userOptionItem().getCount(1), shrimps = user().userOptionItem().getCount(6),
              sinkers = user().userOptionItem().getCount(11);
    const int summons = user().userTicket().getCount(2), pvps = user().userTicket().getCount(1);
    UIUpdateRewardWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->updateRewardId(), 1);
    EXPECT_TRUE(window->useBlur());
    const std::vector<Row> expected = {
        {"icon_gold_02", "Gold", "X 3000"},
        {"icon_option_0001", "Bait Guard I", "X 3"},
        {"icon_option_0006", "Shrimp Bait", "X 3"},
        {"icon_option_0011", "Lead Sinker", "X 2"},
        {"icon_ticket_summon", "Summon Ticket", "X 1"},
        {"icon_ticket_pvp", "PVP Ticket", "X 2"},
    };
    EXPECT_EQ(rowsOf(window), expected);
    EXPECT_EQ(textOf(window->m_period), "Until Jan 31, 2027");
    shot("reward_update_reward");

    tap(find(window, "Panel/GetButton"));
    finishClose();
    EXPECT_EQ(user().userCurrency().gold(), gold + 3000);
    EXPECT_EQ(user().userOptionItem().getCount(1), guards + 3);
    EXPECT_EQ(user().userOptionItem().getCount(6), shrimps + 3);
    EXPECT_EQ(user().userOptionItem().getCount(11), sinkers + 2);
    EXPECT_EQ(user().userTicket().getCount(2), summons + 1);
    EXPECT_EQ(user().userTicket().getCount(1), pvps + 2);
    // Both views of the record must agree: gift 1 is marked as received, and nothing is left to
    // receive on this date.
    EXPECT_TRUE(user().userUpdateReward().isReceived(1));
    EXPECT_FALSE(user().userUpdateReward().isRewardToBeReceived());

    // Opened again (the HUD's button): the same list, and its get button only closes.
    frames(5);
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rowsOf(window).size(), 6u);
    tap(find(window, "Panel/GetButton"));
    finishClose();
    // Still measured from the amounts before the first press, so a second grant would show here as
    // gold + 6000.
    EXPECT_EQ(user().userCurrency().gold(), gold + 3000);
    EXPECT_EQ(user().userOptionItem().getCount(1), guards + 3);
    EXPECT_EQ(user().userTicket().getCount(1), pvps + 2);
}

TEST_F(UpdateRewardWindowTest, TheDatesPickTheRowAndOutsideThemTheWindowGrantsNothing) {
    struct Case {
        int year, month, day;
        int id;
        const char* period;
    };
    // The dates sit on the edges: January 31 still belongs to row 1, February 1 already to row 2,
    // and July 1 is one day past row 2, which gives id 0 and no period text.
    const Case cases[] = {
        {2026, 12, 1, 1, "Until Jan 31, 2027"},   // first day
        {2027, 1, 31, 1, "Until Jan 31, 2027"},   // last day
        {2027, 2, 1, 2, "Until Jun 30, 2027"},
        {2027, 7, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        moveTo(at(c.year, c.month, c.day, 12, 0, 0));
        const long long gold = user().userCurrency().gold();
        UIUpdateRewardWindow* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->updateRewardId(), c.id);
        EXPECT_EQ(textOf(window->m_period), c.period);
        EXPECT_EQ(rowsOf(window).size(), c.id > 0 ? 6u : 0u);
        // With id 0 the window still opens, but without rows, and its get button must close it
        // without adding gold.
        if (c.id == 0) {
            tap(find(window, "Panel/GetButton"));
            finishClose();
            EXPECT_EQ(user().userCurrency().gold(), gold);
            // Holds for the whole run, as the player is shared by the four cases: the earlier
            // gifts were closed without a press, so none may be recorded as received.
            EXPECT_TRUE(user().userUpdateReward().recvUpdateRewardIds().empty());
        } else {
            window->onClose();
            finishClose();
        }
        frames(3);
    }
}

}  // namespace
