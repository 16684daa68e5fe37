/*
 * Drives the gift window from opening to the toast. Each test opens it through the manager with an
 * item id, a count and an optional callback, presses its get button and compares what the player
 * owns with amounts read beforehand, so no test relies on a new player's starting stock. The
 * callback is expected at the press, while the window is still open; the grant and its toast are
 * looked for once the window has gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/Window/UIItemGivementWindow/UIItemGivementWindow.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "Scripts/User/UserTicket.h"
#include "tests/Scripts/UIReward/RewardFixture.h"

namespace {

class ItemGivementWindowTest : public RewardTest::RewardFixture {
protected:
    // Returns after openedWindow has run its five frames, so the window can be pressed at once. A
    // null result means nothing is open under that path, hence the ASSERT_NE after each call.
    UIItemGivementWindow* open(int itemId, int count, std::function<void()> getCallback = nullptr) {
        UIItemGivementWindowCreateData data;
        data.itemId = itemId;
        data.itemCount = count;
        data.title = "Welcome Gift";
        data.getCallback = std::move(getCallback);
        manager->openItemGivementWindow(data);
        return openedWindow<UIItemGivementWindow>(eWindow::ItemGivementWindow);
    }
    Engine::Object* getButton(UIItemGivementWindow* window) { return find(window, "Panel/GetButton"); }
};

TEST_F(ItemGivementWindowTest, TheCallbackRunsAtThePressAndTheTicketsComeWithTheirToastAfterTheClose) {
    const int tickets = user().userTicket().getCount(1);
    UIItemGivementWindow* window = open(3, 2, nullptr);
    ASSERT_NE(window, nullptr);
    // Item 3: the PVP ticket (ticket row 1).
    EXPECT_EQ(textOf(window->m_textTitle), "Welcome Gift");
    EXPECT_EQ(textOf(window->m_textItemName), "PVP Ticket");
    EXPECT_EQ(textOf(window->m_textItemCount), "2");
    EXPECT_EQ(spriteOf(window->m_imgColorIcon), "icon_ticket_pvp");
    EXPECT_EQ(spriteOf(window->m_imgWhiteIcon), "icon_ticket_pvp_white");
    // Outside touches do not close it, the back key does nothing.
    EXPECT_TRUE(window->useBlockEscapeKey());
    EXPECT_FALSE(window->useBlur());
    shot("reward_item_givement");
    // Closed without a press. The ticket count was read before this first opening, so the later
    // check for tickets + 2 also shows that closing alone grants nothing.
    window->onClose();
    frames(10);
    ASSERT_EQ(manager->windowCount(), 0);

    std::vector<std::string> seen;
    window = open(3, 2, [&] {
        seen.push_back(manager->isOpenedByPath(eWindow::ItemGivementWindow) ? "open" : "closed");
        seen.push_back(std::to_string(user().userTicket().getCount(1)));
    });
    // Opened again with a callback that records what it sees when it runs.
    ASSERT_NE(window, nullptr);
    tap(getButton(window));
    // The second entry equals the count from before the opening, so the callback runs ahead of the
    // grant: with 5 tickets at the start it records 5, and 7 is reached only later.
    EXPECT_EQ(seen, (std::vector<std::string>{"open", std::to_string(tickets)}));
    for (int i = 0; i < 10 && manager->isOpenedByPath(eWindow::ItemGivementWindow); ++i) frame();
    ASSERT_FALSE(manager->isOpenedByPath(eWindow::ItemGivementWindow));
    frame();
    EXPECT_EQ(user().userTicket().getCount(1), tickets + 2);
    UIToastWindow* itemToast = toast(eWindow::ItemToastWindow);
    ASSERT_NE(itemToast, nullptr);
    EXPECT_EQ(toastText(itemToast), "PVP Ticket acquired!");
    EXPECT_EQ(itemToast->closeDelay(), 1.0f);
    // Granted once: the callback ran once too.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ItemGivementWindowTest, EachItemTypeIsGrantedByItsOwnRuleAndAnUnknownItemOnlyCloses) {
    struct Case {
        int itemId;
        int count;
        long long gold;    // gold added
        int guards;        // option item 1 added
        const char* toastPath;
        const char* toastDesc;
    };
    const Case cases[] = {
        {1, 500, 500, 0, eWindow::GoldToastWindow, "Gold acquired!"},
        {101, 3, 0, 3, eWindow::ItemToastWindow, "Bait Guard I acquired!"},
        // PVP points are not an item this gift grants.
        {2, 40, 0, 0, nullptr, nullptr},
        {999, 4, 0, 0, nullptr, nullptr},
    };
    // The cases share one player, so the starting amounts are read afresh on each pass; the 500
    // gold of the first case is already part of the second one's baseline.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        const long long gold = user().userCurrency().gold();
        const int guards = user().userOptionItem().getCount(1);
        int calls = 0;
        UIItemGivementWindow* window = open(c.itemId, c.count, [&calls] { ++calls; });
        ASSERT_NE(window, nullptr);
        Engine::Ref<UIItemGivementWindow> held(window);
        tap(getButton(window));
        // A second press while it fades out gives nothing more.
        ASSERT_TRUE(held);
        // Called directly instead of tapped, so the handler runs again whatever state the button
        // is in. A repeated grant would show as 1000 gold in the first case.
        held->onGetItem();
        frames(12);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::ItemGivementWindow));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(user().userCurrency().gold(), gold + c.gold);
        EXPECT_EQ(user().userOptionItem().getCount(1), guards + c.guards);
        if (c.toastPath) {
            EXPECT_EQ(toastText(toast(c.toastPath)), c.toastDesc);
        } else {
            EXPECT_EQ(toast(eWindow::GoldToastWindow), nullptr);
            EXPECT_EQ(toast(eWindow::ItemToastWindow), nullptr);
        }
        // Toasts are found through the same manager, so they must be gone too before the count
        // reaches zero. A leftover Bait Guard toast would break the next case, which expects none.
        frames(20);
        ASSERT_EQ(manager->windowCount(), 0);
    }
}

}  // namespace
