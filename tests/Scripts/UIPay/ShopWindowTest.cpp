// The shop window through the game's window manager on the pay screens' fixture (every template file, the
// string table, the build's pictures, the ad manager over the local ad network): the offers by their row
// templates, free gold by ad on the cool-down it shares with the not-enough-gold window, the gift given once,
// and tickets along the price chain. Table rows a test changes are put back after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Codec/Json.h"
#include "Engine/UI/Button.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/UI/LayoutGroup/UIShopLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UITicketLayoutGroup.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/ShopFreeGoldHelper.h"
#include "Scripts/UI/Window/UINotEnoughGoldWindow/UINotEnoughGoldWindow.h"
#include "Scripts/UI/Window/UIShopWindow/UIShopWindow.h"
#include "Scripts/User/UserModules.h"
#include "tests/Scripts/UIPay/PayFixture.h"
#include "tests/support/RowPatches.h"

namespace {

using PayTest::PayFixture;
// Tests compare this ad's show count with one taken just before the touch, so only the difference
// counts.
const char* kReward = "tidecrest-android-reward-0";

class ShopWindowTest : public PayFixture {
protected:
    // The table rows and GameSettings outlive the fixture object, so a patched row or a switched
    // language would leak into the next test. Both are put back before the base fixture takes down
    // its own state.
    void TearDown() override {
        m_rows.undo();
        GameSettings::instance().app().language = m_language;
        PayFixture::TearDown();
    }
    // Returns the window the manager holds after 8 frames, which is 0.8 s on the test clock. The
    // pointer may be null, so tests assert on it or reach the rows through row() and ticket(),
    // which accept null.
    UIShopWindow* open(eShopTab tab = eShopTab::Special) {
        UIShopWindowCreateData data;
        data.tabType = static_cast<int>(tab);
        manager->openShopWindow(data);
        frames(8);
        return manager->getWindowByPath<UIShopWindow>(eWindow::ShopWindow);
    }
    template <class T>
    static T* row(UIShopWindow* w, int tableId) {
        // A missing window or list gives null instead of a crash, so the caller's ASSERT_NE
        // reports it. T picks the row class and tableId the row, and an id listed under another
        // class is not returned as T.
        if (!w || !w->uiShopLayoutGroup()) return nullptr;
        return w->uiShopLayoutGroup()->findItem<T>([tableId](T* r) { return r && r->tableId() == tableId; });
    }
    // The key is the id of the shop entry, not of the ticket it sells; the owned count is read
    // separately through userTicket().
    static UITicketLayoutGroupItem* ticket(UIShopWindow* w, int ticketShopId) {
        if (!w || !w->uiTicketLayoutGroup()) return nullptr;
        return w->uiTicketLayoutGroup()->findItem<UITicketLayoutGroupItem>(
            [ticketShopId](UITicketLayoutGroupItem* r) { return r && r->ticketShopId() == ticketShopId; });
    }
    // Null passes through for a missing parent or path. A result handed to tap() is checked there.
    static Engine::Object* child(Engine::Object* parent, const std::string& path) {
        Engine::Transform* t = parent ? parent->transform()->find(path) : nullptr;
        return t ? t->object() : nullptr;
    }
    // The placeholder text makes a missing toast fail as a readable string mismatch instead of a
    // null access.
    std::string toastText() const {
        auto* t = manager->getWindowByPath<UIToastWindow>(eWindow::ToastWindow);
        return t && t->m_desc ? t->m_desc->text() : std::string("<no toast>");
    }
    // Nothing is closed by hand: 20 frames let 2 s pass so that a toast can run out. Those 2 s
    // also come off any running cool-down, which matters to the times read afterwards.
    void closeToasts() {
        frames(20);
    }
    // V is deduced from both the field and the value, so the two types must match exactly: an int
    // literal does not compile against a long long field. Patch before opening the window if the
    // change must show in lists built on opening.
    template <class R, class V>
    void patch(const R* r, V R::*member, V value) {
        m_rows.patch(r, member, std::move(value));
    }
    static const ShopRow* shop(int id) { return HudSupport::row<ShopTable>(eTable::Shop, id); }
    static const RewardRow* reward(int id) { return HudSupport::row<RewardTable>(eTable::Reward, id); }
    // Null means that no cool-down is running. The id 2 is also the AdsSystem row whose interval
    // the no-interval test sets to 0.
    static ScheduleWork* coolDown() { return ShopFreeGoldHelper::coolDownWork(2); }
    int shows() const { return Engine::AdNetwork::instance().showCount(kReward); }
    // All three strings must match exactly. The fixture clears m_services at the end of SetUp, so
    // events from starting the ad manager are not counted.
    int eventCount(const std::string& name, const std::string& parameter, const std::string& value) const {
        int n = 0;
        for (const auto& e : m_services.record().events)
            if (e.name == name && e.parameterName == parameter && e.parameterValue == value) ++n;
        return n;
    }

    RowPatches m_rows;
    // Read while the fixture is being constructed, before SetUp and the test body, so it holds the
    // language from before any switch.
    eLanguage m_language = GameSettings::instance().app().language;
};

TEST_F(ShopWindowTest, TheOffersTabListsTheActiveRowsByTheirTemplatesAndTheTicketTabEveryTicket) {
    UIShopWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eShopTab::Special));
    // Rows 4 and 5 are not active: three rows, in table order, each of its template.
    const auto rows = w->uiShopLayoutGroup()->items();
    // This has to stop the test on a mismatch, because the next lines index rows[0] to rows[2].
    ASSERT_EQ(rows.size(), 3u);
    // A row built from another template makes its cast null, so the null checks below are what
    // prove the template of each row.
    auto* ads = dynamic_cast<UIShopAdsLayoutGroupItem*>(rows[0]);
    auto* gift = dynamic_cast<UIShopGiftLayoutGroupItem*>(rows[1]);
    auto* gold = dynamic_cast<UIShopGoldLayoutGroupItem*>(rows[2]);
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(ads->tableId(), 1);
    EXPECT_EQ(gift->tableId(), 2);
    EXPECT_EQ(gold->tableId(), 3);
    EXPECT_EQ(textOf(ads->m_textTitle), "Free Gold");
    // A gold range keeps a blank on each side; one amount is plain.
    EXPECT_EQ(textOf(ads->m_textDesc), "Watch an advert for 300 ~ 800 gold.");
    EXPECT_EQ(textOf(gold->m_textDesc), "2,500 gold.");
    EXPECT_EQ(textOf(gift->m_textDesc), StringHelper::get(181002));
    EXPECT_EQ(ads->m_imgIcon->spriteName(), "icon_gold_02");
    EXPECT_EQ(gift->m_imgIcon->spriteName(), "icon_package_01");
    EXPECT_EQ(textOf(ads->m_textRemainTime), "Get");
    EXPECT_FALSE(activeOf(gift->m_objTaken));
    // The ticket count shows only with its tab.
    Engine::Object* ticketCount = child(w->m_objShopBar.get(), "Ticket");
    ASSERT_NE(ticketCount, nullptr);
    EXPECT_FALSE(ticketCount->activeInHierarchy());
    shot("shop_window_special");

    w->setTab(eShopTab::Ticket);
    frames(8);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eShopTab::Ticket));
    // The same object was inactive before the switch, so the change comes from the tab and not
    // from a new window.
    EXPECT_TRUE(ticketCount->activeInHierarchy());
    struct Expected {
        int id;
        const char* title;
        const char* price;
        const char* count;
    };
    const Expected expected[] = {{1, "PVP Ticket", "100", "x1"}, {2, "Summon Ticket", "2,000", "x1"},
                                 {3, "Summon Ticket Bundle", "5,000", "x3"}};
    ASSERT_EQ(w->uiTicketLayoutGroup()->itemCount(), 3);
    for (const auto& e : expected) {
        UITicketLayoutGroupItem* t = ticket(w, e.id);
        ASSERT_NE(t, nullptr) << e.id;
        EXPECT_EQ(textOf(t->m_textTitle), e.title);
        EXPECT_EQ(textOf(t->m_textPrice), e.price);
        EXPECT_EQ(textOf(t->m_textCount), e.count);
    }
    shot("shop_window_ticket");

    // Opened again on the ticket tab: the lists are built anew, not added to.
    w->onClose();
    frames(10);
    w = open(eShopTab::Ticket);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eShopTab::Ticket));
    // Lists that were added to would hold 6 rows here, the 3 from the first opening and 3 more.
    EXPECT_EQ(w->uiShopLayoutGroup()->itemCount(), 3);
    EXPECT_EQ(w->uiTicketLayoutGroup()->itemCount(), 3);
}

TEST_F(ShopWindowTest, DescriptionsAndIconsFollowTheRewardAndTheLanguage) {
    RewardRow range;
    range.rewardType = eRewardType::Gold;
    range.minCount = 100;
    range.maxCount = 1500;
    // Copied from the range so that only the counts differ: equal minimum and maximum select the
    // single-amount text.
    RewardRow single = range;
    single.minCount = single.maxCount = 12000;
    RewardRow noAds;
    noAds.rewardType = eRewardType::NoAds;
    ShopRow row;
    row.descId = 181001;
    EXPECT_EQ(UIShopLayoutGroupItem::description(row, range), "Watch an advert for 100 ~ 1,500 gold.");
    // The same text id gives "for 100 ~ 1,500 gold" with a range, so the blanks come with the
    // range and not with the sentence. A single 12000 therefore sits directly against the words.
    EXPECT_EQ(UIShopLayoutGroupItem::description(row, single), "Watch an advert for12,000gold.");
    // A reward that is not gold has no amount to fill in, so the string comes back as the table
    // has it.
    EXPECT_EQ(UIShopLayoutGroupItem::description(row, noAds), StringHelper::get(181001));

    struct Case {
        eLanguage language;
        const char* sprite;
        const char* shown;
    };
    // Only Japanese swaps pictures, and not by one suffix rule: one name gets its mark at the end,
    // another in the middle, and icon_package_03 keeps its name. The English and Korean cases show
    // that the same names pass through unchanged.
    const Case cases[] = {{eLanguage::Jp, "icon_noads", "icon_noads_jp"},
                          {eLanguage::Jp, "icon_package_01", "icon_package_jp_01"},
                          {eLanguage::Jp, "icon_package_03", "icon_package_03"},
                          {eLanguage::En, "icon_noads", "icon_noads"},
                          {eLanguage::Kr, "icon_package_01", "icon_package_01"}};
    for (const auto& c : cases) {
        GameSettings::instance().app().language = c.language;
        EXPECT_EQ(UIShopLayoutGroupItem::iconSprite(c.sprite), c.shown) << c.sprite;
    }
}

TEST_F(ShopWindowTest, ANoAdsPlayerSeesNoAdRowNoNoAdsRowAndNoPackageHoldingNoAds) {
    struct Case {
        const char* name;
        ePriceType price;
        int rewardId;
        bool hidden;
    };
    // Each hidden case has its own cause: the price type, the reward's own type, or an item inside
    // the package. The last two cases keep the rule from hiding every package or every priced row.
    const Case cases[] = {{"ad price", ePriceType::Ads, 18, true},
                          {"no-ads reward", ePriceType::None, 11, true},
                          {"package with no-ads", ePriceType::None, 14, true},
                          {"package without", ePriceType::None, 12, false},
                          {"gold", ePriceType::Gold, 4, false}};
    for (const auto& c : cases) {
        ShopRow row;
        row.priceType = c.price;
        row.rewardId = c.rewardId;
        // The next line dereferences the reward, so a missing table row has to end the test here.
        ASSERT_NE(reward(c.rewardId), nullptr);
        EXPECT_EQ(UIShopLayoutGroupItem::isHiddenForNoAds(row, *reward(c.rewardId)), c.hidden) << c.name;
    }

    // In the window: rows 4 (no-ads) and 5 (a package holding no-ads) switched on.
    patch(shop(4), &ShopRow::active, true);
    patch(shop(5), &ShopRow::active, true);
    // Set before opening, so the list is built for a no-ads player. Five rows are active now; 1, 4
    // and 5 fall under the rule, which leaves 2 and 3.
    user().userInfo().setIsNoAds(true);
    UIShopWindow* w = open();
    ASSERT_NE(w, nullptr);
    std::vector<int> shown;
    // Hidden rows stay in items() and are merely switched off, so they are filtered by their own
    // active flag.
    for (auto* item : w->uiShopLayoutGroup()->items())
        if (item->object()->activeSelf()) shown.push_back(dynamic_cast<UIShopLayoutGroupItem*>(item)->tableId());
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
    // Hidden stays hidden, whatever refreshes.
    user().userInfo().setIsNoAds(false);
    // With the flag off, row 1 no longer meets the hiding rule, so a refresh that worked the rule
    // out afresh would bring it back.
    w->refresh();
    EXPECT_FALSE(row<UIShopAdsLayoutGroupItem>(w, 1)->object()->activeSelf());
}

TEST_F(ShopWindowTest, FreeGoldPaysInItsRangeStartsTheSharedCoolDownAndASecondTouchDoesNothing) {
    // Starting from zero makes the gold read later equal to the payout.
    user().userCurrency().setGold(0);
    UIShopWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* ads = row<UIShopAdsLayoutGroupItem>(w, 1);
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->m_button->object()->activeInHierarchy());
    EXPECT_FALSE(activeOf(ads->m_objAdsLoadingPanel));

    // Left before its end: nothing, and the button is back.
    for (auto outcome : {Engine::eAdShowOutcome::Skipped, Engine::eAdShowOutcome::Failed}) {
        Engine::AdNetwork::instance().setShowOutcome(outcome);
        tap(ads->m_button->object());
        // With the two frames inside tap() this is 1.4 s, enough for the ad's answer to arrive and
        // the button to return before the next outcome is tried.
        frames(12);
        EXPECT_EQ(user().userCurrency().gold(), 0);
        EXPECT_EQ(coolDown(), nullptr);
        EXPECT_TRUE(ads->m_button->object()->activeInHierarchy());
    }
    EXPECT_EQ(eventCount("EventAds", "AdsReward", "AdsRewardShopFreeGold"), 0);

    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    const int before = shows();
    tap(ads->m_button->object());
    frames(3);
    EXPECT_EQ(shows(), before + 1);
    const long long gold = user().userCurrency().gold();
    EXPECT_GE(gold, 300);
    // The upper end is exclusive: a 300 ~ 800 row pays 799 at most.
    EXPECT_LT(gold, 800);
    EXPECT_EQ(eventCount("EventAds", "AdsReward", "AdsRewardShopFreeGold"), 1);
    ASSERT_NE(coolDown(), nullptr);
    EXPECT_EQ(coolDown()->IntervalTime(), Engine::TimeSpan::fromSeconds(600));
    // Read back from the store, so the start of the cool-down has to be saved and not just held in
    // memory.
    auto record = stored<UserShopFreeGoldData>(eUserDataKey::ShopFreeGold);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->startTime.value_or("").empty());
    auto* toast = manager->getWindowByPath<UIToastWindow>(eWindow::GoldToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(ads->canUpdate());
    // At most 0.5 s of the 600 s has gone, so the row should read 9:59. Comparing three characters
    // accepts 9:50 to 9:59 and does not depend on the exact frame.
    EXPECT_EQ(textOf(ads->m_textRemainTime).substr(0, 3), "9:5");
    closeToasts();

    // During the cool-down: it counts down, a touch shows no ad and pays nothing.
    frames(10);
    const std::string shown = textOf(ads->m_textRemainTime);
    // About 3.5 s have passed since the touch, giving a time near 9:56. Four characters means that
    // the minutes carry no leading zero.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.substr(0, 2), "9:");
    tap(ads->m_button->object());
    frames(3);
    EXPECT_EQ(shows(), before + 1);
    EXPECT_EQ(user().userCurrency().gold(), gold);
    shot("shop_window_cooldown");

    // The not-enough-gold window reads the same cool-down.
    manager->openNotEnoughGoldWindow(50);
    frames(5);
    auto* notEnough = manager->getWindowByPath<UINotEnoughGoldWindow>(eWindow::NotEnoughGoldWindow);
    ASSERT_NE(notEnough, nullptr);
    // Both texts are read with no frame between them, so they must agree to the second.
    EXPECT_EQ(textOf(notEnough->m_textAdsRemainTime), textOf(ads->m_textRemainTime));
    notEnough->onCloseImmediate();
    frames(2);

    // Once it ends the row says Get again and pays again.
    frames(3100, 0.2f);
    // The 3100 frames of 0.2 s add up to 620 s, which is past the 600 s interval.
    EXPECT_EQ(coolDown(), nullptr);
    EXPECT_FALSE(ads->canUpdate());
    EXPECT_EQ(textOf(ads->m_textRemainTime), "Get");
}

TEST_F(ShopWindowTest, WithNoIntervalTheFreeGoldNeverCountsDownAndCanBeTakenAgainAtOnce) {
    patch(HudSupport::row<AdsSystemTable>(eTable::AdsSystem, 2), &AdsSystemRow::intervalTime, 0);
    patch(reward(18), &RewardRow::minCount, 100);
    // The changed range shows up in both the description and the payout, so a value fixed in code
    // would fail one of them.
    patch(reward(18), &RewardRow::maxCount, 500);
    user().userCurrency().setGold(0);
    UIShopWindow* w = open();
    auto* ads = row<UIShopAdsLayoutGroupItem>(w, 1);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(textOf(ads->m_textDesc), "Watch an advert for 100 ~ 500 gold.");
    const int before = shows();
    long long last = 0;
    for (int i = 0; i < 2; ++i) {
        // Called directly, and again as soon as the first round ends; a cool-down left behind by
        // the first round would block the second.
        ads->onClick();
        frames(12);
        // Gold is not reset between rounds, so the payout is the growth since the last one.
        const long long got = user().userCurrency().gold() - last;
        EXPECT_GE(got, 100);
        EXPECT_LT(got, 500);
        last = user().userCurrency().gold();
        EXPECT_EQ(coolDown(), nullptr);
        EXPECT_FALSE(ads->canUpdate());
        EXPECT_EQ(textOf(ads->m_textRemainTime), "Get");
    }
    EXPECT_EQ(shows(), before + 2);
}

TEST_F(ShopWindowTest, AGiftIsGivenOnceAndStaysTakenInThePlayerModel) {
    struct Case {
        const char* name;
        int rewardId;
        long long gold;
        bool noAds;
    };
    // Package 1 holds 500 gold and option items, which a shop gift does not give.
    const Case cases[] = {{"gold", 4, 2500, false}, {"no-ads", 11, 0, true}, {"package", 12, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        patch(shop(2), &ShopRow::rewardId, c.rewardId);
        user().userCurrency().setGold(0);
        user().userInfo().setIsNoAds(false);
        UserInfoData::Data fresh;
        // Fresh data empties the list of taken gifts. Without it the second round would find gift
        // 2 already taken and pay nothing.
        user().userInfo().setData(&fresh);
        UIShopWindow* w = open();
        auto* gift = row<UIShopGiftLayoutGroupItem>(w, 2);
        ASSERT_NE(gift, nullptr);
        EXPECT_FALSE(gift->isTaken());
        tap(gift->m_button->object());
        EXPECT_EQ(user().userCurrency().gold(), c.gold);
        EXPECT_EQ(user().userInfo().isNoAds(), c.noAds);
        EXPECT_TRUE(gift->isTaken());
        auto record = stored<UserInfoData>(eUserDataKey::Info);
        ASSERT_NE(record, nullptr);
        // The stored id is that of the shop row, 2 in every round, and not the reward id that
        // changes from round to round.
        EXPECT_EQ(record->takenShopGiftIds, std::vector<int>{2});
        if (c.noAds) {
            EXPECT_EQ(toastText(), "No Ads acquired!");
            // The list refreshed: the ad row is gone, and so is the no-ads gift itself.
            EXPECT_FALSE(row<UIShopAdsLayoutGroupItem>(w, 1)->object()->activeSelf());
        } else {
            EXPECT_TRUE(activeOf(gift->m_objTaken));
            EXPECT_FALSE(gift->m_button->interactable());
        }
        closeToasts();
        // A second touch, and the window opened again: nothing more.
        gift->onClick();
        // onClick() was called directly, so the disabled button could not stop it; the refusal has
        // to come from the row itself.
        frames(2);
        EXPECT_EQ(user().userCurrency().gold(), c.gold);
        w->onClose();
        frames(10);
        w = open();
        // Reopening builds the list anew, so the row is looked up again instead of using the old
        // pointer.
        gift = row<UIShopGiftLayoutGroupItem>(w, 2);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->isTaken());
        gift->onClick();
        frames(2);
        EXPECT_EQ(user().userCurrency().gold(), c.gold);
        if (!c.noAds) {
            EXPECT_TRUE(activeOf(gift->m_objTaken));
            shot("shop_window_gift_taken");
        }
        w->onClose();
        frames(25);
        // Undone inside the loop as well, so that each round patches the original row.
        m_rows.undo();
    }
}

TEST_F(ShopWindowTest, AGoldOfferDoesNothingWhenTouched) {
    user().userCurrency().setGold(10);
    UIShopWindow* w = open();
    auto* gold = row<UIShopGoldLayoutGroupItem>(w, 3);
    ASSERT_NE(gold, nullptr);
    tap(gold->m_button->object());
    EXPECT_EQ(user().userCurrency().gold(), 10);
    // The one window is the shop itself: the touch opened no toast and no other window.
    EXPECT_EQ(manager->windowCount(), 1);
}

TEST_F(ShopWindowTest, APVPTicketFollowsThePriceChainSavedAtOnceUntilTheDailyReset) {
    // The chain 1 -> 2 -> 3, row 3 the last.
    patch(HudSupport::row<TicketPriceTable>(eTable::TicketPrice, 3), &TicketPriceRow::nextId, 0);
    // Enough for the whole test: four tickets cost 100 + 200 + 400 + 400 = 1100 and the summon
    // ticket 2000, leaving 6900.
    user().userCurrency().setGold(10000);
    UIShopWindow* w = open(eShopTab::Ticket);
    UITicketLayoutGroupItem* pvp = ticket(w, 1);
    ASSERT_NE(pvp, nullptr);
    const int prices[] = {100, 200, 400, 400};
    // The chain row after each purchase. The first two buys move it to 2 and then 3; row 3 has no
    // next row, so it stays there and the price of 400 repeats.
    const int steps[] = {2, 3, 3, 3};
    long long gold = 10000;
    for (int i = 0; i < 4; ++i) {
        // The price is checked before the touch, because the purchase itself moves the chain on.
        EXPECT_EQ(pvp->price(), prices[i]) << i;
        EXPECT_EQ(textOf(pvp->m_textPrice), std::to_string(prices[i])) << i;
        tap(child(pvp->object(), "Buy"));
        gold -= prices[i];
        EXPECT_EQ(user().userCurrency().gold(), gold) << i;
        EXPECT_EQ(user().userTicket().getCount(1), i + 1);
        // The step is in the store at once, not at the next pause.
        EXPECT_EQ(stored<UserPVPSettingsData>(eUserDataKey::PVPSettings)->curPVPTicketValueId, steps[i]) << i;
        EXPECT_EQ(toastText(), "PVP Ticket acquired!");
        closeToasts();
    }
    EXPECT_EQ(eventCount("Pvp_Item", "Pvp_Ticket_Buy_Count_1", "Count"), 4);
    // A fixed price does not move the chain.
    UITicketLayoutGroupItem* summon = ticket(w, 2);
    ASSERT_NE(summon, nullptr);
    summon->onClick();
    EXPECT_EQ(user().userCurrency().gold(), gold - 2000);
    EXPECT_EQ(user().userPVPSettings().curPVPTicketValueId(), 3);

    // The day after, past the reset time: back to the first row's price.
    advance(24 * 3600.0);
    // A full day crosses the daily reset whatever hour the test starts at. The row is refreshed by
    // hand so that its price text is read after the reset.
    pvp->refresh();
    EXPECT_EQ(user().userPVPSettings().curPVPTicketValueId(), 1);
    EXPECT_EQ(textOf(pvp->m_textPrice), "100");
}

TEST_F(ShopWindowTest, GoldIsCheckedBeforeTheTicketLimitAndNeitherRefusalChangesAnything) {
    user().userTicket().setTicket(1, 10);  // its maxCount
    // Both refusals apply at once, 30 gold against a price of 100 and 10 tickets at the limit, so
    // the toast shows which check comes first. The shortfall it names is 100 - 30 = 70.
    user().userCurrency().setGold(30);
    UIShopWindow* w = open(eShopTab::Ticket);
    UITicketLayoutGroupItem* pvp = ticket(w, 1);
    ASSERT_NE(pvp, nullptr);
    pvp->onClick();
    EXPECT_EQ(toastText(), "Not enough gold. You need 70 more.");
    closeToasts();
    // With the price covered, the ticket limit is the one reason left to refuse.
    user().userCurrency().setGold(5000);
    pvp->onClick();
    EXPECT_EQ(toastText(), "You can't buy any more of this.");
    EXPECT_EQ(user().userCurrency().gold(), 5000);
    EXPECT_EQ(user().userTicket().getCount(1), 10);
    // A refused purchase must not move the price chain either, so it is still at its first row.
    EXPECT_EQ(user().userPVPSettings().curPVPTicketValueId(), 1);
    closeToasts();
    // A ticket without a limit (-1) is sold whatever is owned.
    user().userTicket().setTicket(2, 500);
    ticket(w, 2)->onClick();
    // The 5000 gold left untouched by the refusals pays for this ticket, so the count goes from
    // 500 to 501.
    EXPECT_EQ(user().userTicket().getCount(2), 501);
}

}  // namespace
