#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"
#include "Scripts/UI/Window/UIShopWindow/UIShopWindow.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserShopFreeGold.h"
#include "tests/Scripts/UIPay/PayFixture.h"

namespace {

using PayTest::PayFixture;
const char* kReward = "tidecrest-android-reward-0";

class NotEnoughGoldWindowTest : public PayFixture {
protected:
    UINotEnoughGoldWindow* open(long long missing) {
        manager->openNotEnoughGoldWindow(missing);
        frames(5);  // the fade-in
        return manager->getWindowByPath<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    }
    static ScheduleWork* coolDown() {
        return GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, GameSchedulerManager::kShopFreeGoldKey);
    }
    int shows() const { return Engine::AdNetwork::instance().showCount(kReward); }
    bool freeGoldLogged() const {
        for (const auto& e : m_services.record().events)
            if (e.name == "EventAds" && e.parameterName == "AdsReward" && e.parameterValue == "AdsRewardShopFreeGold")
                return true;
        return false;
    }
};

TEST_F(NotEnoughGoldWindowTest, ItSaysHowMuchIsMissingAndWhatTheFreeGoldAdGives) {
    UINotEnoughGoldWindow* window = open(12345);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window->m_textDesc), StringHelper::get(2064, {"12,345"}) + "\n" + StringHelper::get(2136));
    EXPECT_EQ(textOf(window->m_textDesc), "Not enough gold. You need 12,345 more.\nGo to the shop?");
    // AdsSystem row 2 pays Reward row 18: 300 to 800.
    EXPECT_EQ(textOf(window->m_textReward), "300~800");
    EXPECT_EQ(textOf(window->m_textAdsRemainTime), "");
    EXPECT_TRUE(activeOf(window->m_objAdsButton));
    EXPECT_FALSE(activeOf(window->m_objAdsLoadingPanel));
    EXPECT_TRUE(activeOf(window->m_objYesButton));
    EXPECT_TRUE(activeOf(window->m_objNoButton));
    EXPECT_TRUE(activeOf(window->m_objConfirmButton));
    // The HUD went when it opened.
    ASSERT_FALSE(hud->shown.empty());
    EXPECT_FALSE(hud->shown.back());
    shot("pay_not_enough_gold");

    tap(window->m_objNoButton.get());
    frames(5);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
}

TEST_F(NotEnoughGoldWindowTest, AFailedAdGrantsNothingAndAWatchedOneClosesPaysAndStartsTheSharedCoolDown) {
    user().userCurrency().setGold(100);
    UINotEnoughGoldWindow* window = open(900);
    ASSERT_NE(window, nullptr);

    // Left before its end: nothing, and the button is back for another try.
    for (auto outcome : {Engine::eAdShowOutcome::Skipped, Engine::eAdShowOutcome::Failed}) {
        Engine::AdNetwork::instance().setShowOutcome(outcome);
        tap(window->m_objAdsButton.get());
        frames(12);  // the answer, and the unit loading again
        ASSERT_EQ(manager->getWindowByPath<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow), window);
        EXPECT_EQ(user().userCurrency().gold(), 100);
        EXPECT_EQ(coolDown(), nullptr);
        EXPECT_TRUE(activeOf(window->m_objAdsButton));
        EXPECT_FALSE(activeOf(window->m_objAdsLoadingPanel));
    }
    EXPECT_FALSE(freeGoldLogged());
    EXPECT_FALSE(hasStored(eUserDataKey::ShopFreeGold));

    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    const int before = shows();
    tap(window->m_objAdsButton.get());
    EXPECT_EQ(shows(), before + 1);
    // Closed at once when the answer comes, without its fade.
    for (int i = 0; i < 3 && manager->isOpenedByPath(eWindow::NotEnoughGoldWindow); ++i) frame();
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    const long long gold = user().userCurrency().gold() - 100;
    EXPECT_GE(gold, 300);
    EXPECT_LT(gold, 800);
    EXPECT_TRUE(freeGoldLogged());
    ASSERT_NE(coolDown(), nullptr);
    EXPECT_EQ(coolDown()->IntervalTime(), Engine::TimeSpan::fromSeconds(600));
    EXPECT_FALSE(coolDown()->IsLoop());
    // The shop's timer record holds the start.
    auto record = stored<UserShopFreeGoldData>(eUserDataKey::ShopFreeGold);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->startTime.value_or("").empty());
    // The gold toast: "Gold acquired!".
    auto* toast = manager->getWindowByPath<UIToastWindow>(eWindow::GoldToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->closeDelay(), 1.0f);
    frames(20);
    EXPECT_EQ(manager->windowCount(), 0);

    // Open again during the cool-down: the remaining time counts down and the ad button does nothing.
    window = open(900);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window->m_textAdsRemainTime), "9:57");
    EXPECT_FALSE(window->m_objAdsButton->getComponent<Engine::Button>()->interactable());
    frames(10);
    EXPECT_EQ(textOf(window->m_textAdsRemainTime), "9:56");
    const long long held = user().userCurrency().gold();
    tap(window->m_objAdsButton.get());
    EXPECT_EQ(shows(), before + 1);
    EXPECT_EQ(user().userCurrency().gold(), held);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    shot("pay_not_enough_gold_cooldown");

    // At the end of the cool-down the text empties and the ad can be watched again.
    frames(3000, 0.2f);
    EXPECT_EQ(coolDown(), nullptr);
    EXPECT_EQ(textOf(window->m_textAdsRemainTime), "");
    EXPECT_TRUE(activeOf(window->m_objAdsButton));
    EXPECT_TRUE(window->m_objAdsButton->getComponent<Engine::Button>()->interactable());
    EXPECT_FALSE(activeOf(window->m_objAdsLoadingPanel));
    tap(window->m_objAdsButton.get());
    EXPECT_EQ(shows(), before + 2);
    frames(2);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_GT(user().userCurrency().gold(), held);
}

TEST_F(NotEnoughGoldWindowTest, ACoolDownStartedByTheShopsRowLocksTheWindowsFreeGoldToo) {
    // The shop's free-gold row (AdsSystem 2) keeps its start in its own module: restored from a start 2 min ago.
    UserShopFreeGoldData::Data record;
    record.startTime = text(now() - Engine::TimeSpan::fromSeconds(120));
    user().userShopFreeGold().setData(&record);
    ASSERT_NE(coolDown(), nullptr);
    UINotEnoughGoldWindow* window = open(50);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window->m_textAdsRemainTime), "7:59");
    const int before = shows();
    tap(window->m_objAdsButton.get());
    frames(3);
    EXPECT_EQ(shows(), before);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
}

TEST_F(NotEnoughGoldWindowTest, WhileNoAdIsLoadedTheLoadingPanelStandsInForTheButtonUntilTheWaitEnds) {
    // Used up and not filled again.
    Engine::AdNetwork::instance().failLoads("no fill");
    ads->showAds(eAdsSystem::AquariumFeed, [](bool) {});
    frames(3);
    ASSERT_FALSE(ads->isRewardLoaded());
    UINotEnoughGoldWindow* window = open(50);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(activeOf(window->m_objAdsButton));
    EXPECT_TRUE(activeOf(window->m_objAdsLoadingPanel));
    shot("pay_not_enough_gold_loading");
    // Hidden for a moment under another screen: the wait starts again when it shows.
    frames(20);
    window->object()->setActive(false);
    frames(2);
    window->object()->setActive(true);
    EXPECT_TRUE(activeOf(window->m_objAdsLoadingPanel));
    // The wait gives up after 5 s: the button comes back whatever the answer.
    frames(60);
    EXPECT_TRUE(activeOf(window->m_objAdsButton));
    EXPECT_FALSE(activeOf(window->m_objAdsLoadingPanel));
}

TEST_F(NotEnoughGoldWindowTest, ANoAdsPlayerSeesNoAdButton) {
    user().userInfo().setIsNoAds(true);
    UINotEnoughGoldWindow* window = open(50);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(activeOf(window->m_objAdsButton));
    EXPECT_FALSE(activeOf(window->m_objAdsLoadingPanel));
}

TEST_F(NotEnoughGoldWindowTest, YesGoesToTheShopsOffersTab) {
    UINotEnoughGoldWindow* window = open(50);
    ASSERT_NE(window, nullptr);
    tap(window->m_objYesButton.get());
    frames(5);
    // The shop closes every other window.
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    auto* shop = manager->getWindowByPath<UIShopWindow>(eWindow::ShopWindow);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab()->selectTabItemId(), static_cast<int>(eShopTab::Special));
    // Left on the ticket tab: going back to the shop does not open it again, so the tab stays.
    shop->setTab(eShopTab::Ticket);
    frames(8);

    // From over the shop: back to it.
    window = open(50);
    ASSERT_NE(window, nullptr);
    tap(window->m_objYesButton.get());
    frames(5);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_EQ(manager->getWindowByPath<UIShopWindow>(eWindow::ShopWindow), shop);
    EXPECT_EQ(shop->tab()->selectTabItemId(), static_cast<int>(eShopTab::Ticket));
}

}  // namespace
