// The shop from a launched game (the local ad network stands in for the real one): free gold by ad, whose
// cool-down the shop and the not-enough-gold window show alike and a relaunch still counts down; PVP tickets
// along the price chain, the step stored at once so that a relaunch without any pause keeps it, and back to
// the first price after the daily reset; gold refused before the ticket limit; and the gift given once, also
// across a relaunch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Content/Scenes/StartScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Services/AdNetwork.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Game/GameProcessState.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UIShopLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UITicketLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/UI/Window/ShopFreeGoldHelper.h"
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"
#include "Scripts/UI/Window/UIShopWindow/UIShopWindow.h"
#include "Scripts/UI/Window/UIToastWindow.h"
#include "Scripts/UI/eWindow.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserPVPSettings.h"
#include "Scripts/User/UserTicket.h"
#include "tests/App/Host/LaunchFixture.h"
#include "tests/support/RowPatches.h"

namespace {

class ShopLaunchTest : public TestSupport::LaunchFixture {
protected:
    ShopLaunchTest() : LaunchFixture("shop") {}
    void SetUp() override {
        LaunchFixture::SetUp();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        m_rows.undo();
        LaunchFixture::TearDown();
    }
    static void launch() {
        ASSERT_TRUE(Engine::Scenes::loadScene(kStartSceneName));
        ASSERT_TRUE(runUntil(atIdle, 1500));
    }
    // A fresh engine, the player model at its defaults, the same data folder; no pause saved anything. The
    // device clock starts again half a minute after the scripted date (the reset forgets it).
    void relaunch() {
        m_rows.undo();
        Engine::Driver::reset();
        resetGameProcessState();
        Engine::Clocks::setSource(std::make_shared<Engine::StartedClockSource>(
            GameHost::scriptClock() + Engine::TimeSpan::fromSeconds(30.0)));
        Engine::Preferences::resetShared();
        GameHost::registerContent();
        Engine::Network::overrideReachability(Engine::eNetworkReachability::ReachableViaLocalAreaNetwork);
        launch();
    }
    static UIShopWindow* openShop(eShopTab tab) {
        UIShopWindowCreateData data;
        data.tabType = static_cast<int>(tab);
        GameUIManager::instance()->openShopWindow(data);
        for (int i = 0; i < 30; ++i) frame();
        return GameUIManager::instance()->getWindowByPath<UIShopWindow>(eWindow::ShopWindow);
    }
    static void closeShop() {
        if (auto* w = GameUIManager::instance()->getWindowByPath<UIShopWindow>(eWindow::ShopWindow)) w->onClose();
        for (int i = 0; i < 90; ++i) frame();
    }
    template <class T>
    static T* shopRow(UIShopWindow* w, int tableId) {
        if (!w || !w->uiShopLayoutGroup()) return nullptr;
        return w->uiShopLayoutGroup()->findItem<T>([tableId](T* r) { return r && r->tableId() == tableId; });
    }
    static UITicketLayoutGroupItem* ticketRow(UIShopWindow* w, int id) {
        if (!w || !w->uiTicketLayoutGroup()) return nullptr;
        return w->uiTicketLayoutGroup()->findItem<UITicketLayoutGroupItem>(
            [id](UITicketLayoutGroupItem* r) { return r && r->ticketShopId() == id; });
    }
    static std::string toastText() {
        auto* t = GameUIManager::instance()->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    // Whether the main camera's blur is on: the world behind the shop and whatever opens over it.
    static bool worldBlurred() {
        Engine::Object* camera = Engine::Object::findWithTag("MainCamera");
        auto* blur = camera ? camera->getComponent<Engine::BoxBlur>() : nullptr;
        return blur && blur->enabled();
    }
    static void waitToasts() {
        for (int i = 0; i < 150; ++i) frame();
    }
    // The chain 1 -> 2 -> 3 with row 3 the last, on the tables of this launch.
    void shortenPriceChain() {
        m_rows.patch(HudSupport::row<TicketPriceTable>(eTable::TicketPrice, 3), &TicketPriceRow::nextId, 0);
    }

    RowPatches m_rows;
};

TEST_F(ShopLaunchTest, FreeGoldByAnAdCountsDownInTheShopAndTheNotEnoughGoldWindowAcrossARelaunch) {
    launch();
    User::instance().userCurrency().setGold(0);
    UIShopWindow* shop = openShop(eShopTab::Special);
    ASSERT_NE(shop, nullptr);
    auto* ads = shopRow<UIShopAdsLayoutGroupItem>(shop, 1);
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(runUntil([ads] { return ads->m_button->object()->activeInHierarchy(); }, 300));
    EXPECT_EQ(ads->m_textRemainTime->text(), "Get");
    ads->onClick();
    ASSERT_TRUE(runUntil([] { return User::instance().userCurrency().gold() > 0; }, 300));
    const long long gold = User::instance().userCurrency().gold();
    // Reward row 18: from its minimum up to its maximum minus one.
    EXPECT_GE(gold, 300);
    EXPECT_LT(gold, 800);
    ASSERT_NE(ShopFreeGoldHelper::coolDownWork(2), nullptr);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(ads->m_textRemainTime->text().substr(0, 3), "9:5");
    // Again during the cool-down: no ad, no gold.
    ads->onClick();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(User::instance().userCurrency().gold(), gold);
    closeShop();
    GameUIManager::instance()->openNotEnoughGoldWindow(100);
    for (int i = 0; i < 30; ++i) frame();
    auto* notEnough = GameUIManager::instance()->getWindowByPath<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->m_textAdsRemainTime->text().substr(0, 2), "9:");

    relaunch();
    EXPECT_EQ(User::instance().userCurrency().gold(), gold);
    ASSERT_NE(ShopFreeGoldHelper::coolDownWork(2), nullptr);
    shop = openShop(eShopTab::Special);
    ads = shopRow<UIShopAdsLayoutGroupItem>(shop, 1);
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->canUpdate());
    // The half minute away is counted.
    EXPECT_EQ(ads->m_textRemainTime->text().substr(0, 2), "9:");
    EXPECT_LE(ShopFreeGoldHelper::coolDownWork(2)->RemainingTime().totalSeconds(), 570.0);
    ads->onClick();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(User::instance().userCurrency().gold(), gold);
    closeShop();
    GameUIManager::instance()->openNotEnoughGoldWindow(100);
    for (int i = 0; i < 30; ++i) frame();
    notEnough = GameUIManager::instance()->getWindowByPath<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->m_textAdsRemainTime->text().substr(0, 2), "9:");
}

TEST_F(ShopLaunchTest, TicketsFollowThePriceChainKeepTheirStepOverARelaunchAndGoBackToOneAtTheDailyReset) {
    launch();
    shortenPriceChain();
    UserCurrency& currency = User::instance().userCurrency();
    // Gold is checked before the limit: with the limit reached and too little gold, the gold message.
    User::instance().userTicket().setTicket(1, 10);
    currency.setGold(40);
    UIShopWindow* shop = openShop(eShopTab::Ticket);
    UITicketLayoutGroupItem* pvp = ticketRow(shop, 1);
    ASSERT_NE(pvp, nullptr);
    pvp->onClick();
    EXPECT_EQ(toastText(), "Not enough gold. You need 60 more.");
    waitToasts();
    currency.setGold(1000);
    pvp->onClick();
    EXPECT_EQ(toastText(), "You can't buy any more of this.");
    EXPECT_EQ(currency.gold(), 1000);
    waitToasts();

    User::instance().userTicket().setTicket(1, 0);
    long long gold = 1000;
    for (int price : {100, 200, 400}) {
        EXPECT_EQ(pvp->price(), price);
        pvp->onClick();
        gold -= price;
        EXPECT_EQ(currency.gold(), gold);
        waitToasts();
    }
    EXPECT_EQ(User::instance().userPVPSettings().curPVPTicketValueId(), 3);

    relaunch();
    shortenPriceChain();
    EXPECT_EQ(User::instance().userPVPSettings().curPVPTicketValueId(), 3);
    EXPECT_EQ(User::instance().userTicket().getCount(1), 3);
    shop = openShop(eShopTab::Ticket);
    pvp = ticketRow(shop, 1);
    ASSERT_NE(pvp, nullptr);
    // Row 3 is the end of the chain: its price again.
    EXPECT_EQ(pvp->m_textPrice->text(), "400");
    User::instance().userCurrency().setGold(1000);
    pvp->onClick();
    EXPECT_EQ(User::instance().userCurrency().gold(), 600);
    EXPECT_EQ(pvp->m_textPrice->text(), "400");
    waitToasts();

    // The next day, once the app comes back: the first price again.
    Engine::TrustedClock::endSession();
    Engine::Clocks::setSource(std::make_shared<Engine::StartedClockSource>(
        GameHost::scriptClock() + Engine::TimeSpan::fromSeconds(26 * 3600.0)));
    Engine::TrustedClock::startSession();
    pvp->refresh();
    EXPECT_EQ(User::instance().userPVPSettings().curPVPTicketValueId(), 1);
    EXPECT_EQ(pvp->m_textPrice->text(), "100");
}

TEST_F(ShopLaunchTest, TheGiftIsGivenOnceAndARelaunchGivesItNoMore) {
    launch();
    UserCurrency& currency = User::instance().userCurrency();
    currency.setGold(0);
    UIShopWindow* shop = openShop(eShopTab::Special);
    auto* gift = shopRow<UIShopGiftLayoutGroupItem>(shop, 2);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(worldBlurred());
    gift->onClick();
    // Package 1: its 500 gold.
    EXPECT_EQ(currency.gold(), 500);
    gift->onClick();
    EXPECT_EQ(currency.gold(), 500);
    EXPECT_TRUE(gift->m_objTaken->activeInHierarchy());
    // The toast dims the shop; the world behind both stays blurred until the shop goes.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(worldBlurred());
    waitToasts();
    closeShop();
    EXPECT_FALSE(worldBlurred());

    relaunch();
    EXPECT_EQ(User::instance().userCurrency().gold(), 500);
    EXPECT_TRUE(User::instance().userInfo().isTakenShopGift(2));
    shop = openShop(eShopTab::Special);
    gift = shopRow<UIShopGiftLayoutGroupItem>(shop, 2);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->m_objTaken->activeInHierarchy());
    gift->onClick();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(User::instance().userCurrency().gold(), 500);
}

}  // namespace
