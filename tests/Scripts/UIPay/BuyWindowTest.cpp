/*
 * Opens the buy window with different create records and follows what its buttons do to the
 * player's gold and to the window. The record decides the layout: an ad callback leaves the ad
 * button alone and shows a price of 0, a yes callback shows the price with yes and no. The window
 * takes no gold itself; the callback it is given pays and closes it. With no callback, a press on
 * yes still closes the window.
 */
#include <gtest/gtest.h>

#include "Scripts/UI/Window/UIBuyWindow/UIBuyWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/Scripts/UIPay/PayFixture.h"

namespace {

using PayTest::PayFixture;

class BuyWindowTest : public PayFixture {
protected:
    UIBuyWindow* open(UIBuyWindowCreateData& data) {
        manager->openBuyWindow(data);
        frames(5);  // the fade-in
        return manager->getWindowByPath<UIBuyWindow>(eWindow::BuyWindow);
    }
    // A button that is not set counts as hidden, so a window lacking it gives a failed check, not
    // a crash.
    static bool shown(const Engine::Ref<Engine::Button>& b) { return b && b->object()->activeInHierarchy(); }
};

TEST_F(BuyWindowTest, AGoldPriceAsksYesOrNoAndAnAdAsksOnlyForTheAdWhateverThePrice) {
    struct Case {
        const char* name;
        bool byAds;
        int price;
        const char* priceText;
    };
    for (Case c : {Case{"gold", false, 12500, "12,500"}, Case{"ads", true, 700, "0"}}) {
        SCOPED_TRACE(c.name);
        user().userCurrency().setGold(20000);
        int paidBy = 0;
        UIBuyWindowCreateData data;
        data.price = c.price;
        data.desc = "Open a new slot?";
        // The caller pays and closes.
        auto pay = [this, &paidBy, price = c.price](int button) {
            return [this, &paidBy, price, button](UIGameWindow* window) {
                paidBy = button;
                if (button == 1) user().userCurrency().decreaseGold(price);
                ASSERT_NE(window, nullptr);
                window->onClose();
            };
        };
        if (c.byAds) data.adsCallback = pay(2);
        else data.yesCallback = pay(1);
        UIBuyWindow* window = open(data);
        ASSERT_NE(window, nullptr);
        // The ad case is given a price of 700 yet must show "0", so the price in the record is
        // ignored there.
        EXPECT_EQ(textOf(window->m_price), c.priceText);
        EXPECT_EQ(textOf(window->m_desc), "Open a new slot?");
        EXPECT_EQ(shown(window->m_btnAds), c.byAds);
        EXPECT_EQ(shown(window->m_btnYes), !c.byAds);
        EXPECT_EQ(shown(window->m_btnNo), !c.byAds);

        tap((c.byAds ? window->m_btnAds : window->m_btnYes)->object());
        frames(5);
        EXPECT_EQ(paidBy, c.byAds ? 2 : 1);
        // For gold 20000 - 12500 leaves 7500. The ad case keeps all 20000, as its callback takes
        // nothing.
        EXPECT_EQ(user().userCurrency().gold(), c.byAds ? 20000 : 20000 - c.price);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::BuyWindow));
    }
}

TEST_F(BuyWindowTest, NoClosesWithoutPayingAndAWindowWithoutCallbacksJustCloses) {
    int called = 0;
    UIBuyWindowCreateData data;
    data.price = 300;
    data.yesCallback = [&called](UIGameWindow*) { ++called; };
    UIBuyWindow* window = open(data);
    ASSERT_NE(window, nullptr);
    tap(window->m_btnNo->object());
    frames(5);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::BuyWindow));

    UIBuyWindowCreateData none;
    none.price = 300;
    window = open(none);
    ASSERT_NE(window, nullptr);
    // With a yes callback the closing is left to that callback; with none, the window has to close
    // itself.
    tap(window->m_btnYes->object());
    frames(5);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::BuyWindow));
}

TEST_F(BuyWindowTest, Screenshot) {
    UIBuyWindowCreateData data;
    data.price = 12500;
    data.desc = "Open a new aquarium slot?";
    data.yesCallback = [](UIGameWindow*) {};
    ASSERT_NE(open(data), nullptr);
    shot("pay_buy_window");
}

}  // namespace
