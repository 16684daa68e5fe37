// The option-item list as a player meets it in the match's equipment window: the rows of each ability, buying
// for gold and by ad, the per-item cool-down (also across a reload of the module), the no-ads and match
// rules, short gold, and equipping.
#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "tests/Scripts/UIOption/OptionItemFixture.h"

namespace {

using OptionTest::OptionItemFixture;

// Each test presses buttons in the rows of the open window, then compares what the row shows with
// what the user's modules hold and, for purchases, what was logged. row finds nothing until the
// window is open, so opening it comes first. Row pointers are kept across purchases and equips,
// because the rows must follow changes in place. Cool-downs belong to the scheduler, under the
// item's id, and not to the row, which is why they can be checked without the window.
class OptionItemListTest : public OptionItemFixture {};

TEST_F(OptionItemListTest, EachAbilityListHoldsItsItemsAndARowShowsPriceNameDescriptionAndADimmedEquip) {
    ASSERT_NE(openWindow(), nullptr);
    UIOptionItemLayoutGroup* l = list();
    ASSERT_NE(l, nullptr);
    // The four lists add up to 3 + 2 + 3 + 3 = 11 of the 13 items; the two missing are the fish
    // items 9 and 10.
    EXPECT_EQ(l->subList(eAbilityType::BaitGuard)->itemCount(), 3);
    EXPECT_EQ(l->subList(eAbilityType::HideBait)->itemCount(), 2);
    EXPECT_EQ(l->subList(eAbilityType::BaitGrade)->itemCount(), 3);
    EXPECT_EQ(l->subList(eAbilityType::Sinker)->itemCount(), 3);
    EXPECT_EQ(l->subList(eAbilityType::Fish), nullptr);
    EXPECT_EQ(row(9), nullptr);  // fish items have no shop row

    UIOptionItemLayoutGroupItem* guard = row(2);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(textOf(guard->m_textPrice), "400");
    EXPECT_EQ(textOf(guard->m_textName), "Bait Guard II");
    // Guards and hide-bait items show their ability value; the others the plain text.
    EXPECT_EQ(textOf(guard->m_textDesc), "Fish up to size 2 leave your bait alone.");
    EXPECT_EQ(textOf(row(6)->m_textDesc), StringHelper::get(131006));
    EXPECT_EQ(textOf(guard->m_textCount), "0");
    EXPECT_EQ(textOf(guard->m_textBuyCount), "x1");
    // The ad button offers two for the price of one: x2 at the same 400 that the plain button asks
    // for a single item.
    EXPECT_EQ(textOf(guard->m_textAdsBuyCount), "x2");
    EXPECT_EQ(textOf(guard->m_textAdsPrice), "400");
    // Count 0: a dimmed equip button that does nothing, and no new marker.
    EXPECT_TRUE(shown(guard->m_btnEquip));
    // Both halves matter: the dimming only changes the look, and it is the interactable flag that
    // stops the press.
    EXPECT_FALSE(guard->m_btnEquip->interactable());
    EXPECT_FLOAT_EQ(guard->m_cgEquipButton->alpha(), 0.4f);
    EXPECT_FALSE(shown(guard->m_btnUnequip));
    EXPECT_FALSE(shown(guard->m_objNewPanel));
    // The ad button, except for hooks.
    EXPECT_TRUE(shown(guard->m_btnAds));
    EXPECT_FALSE(shown(row(7)->m_btnAds));
    EXPECT_TRUE(shown(row(12)->m_btnAds));
    shot("option_list");
}

TEST_F(OptionItemListTest, AGoldPurchaseAddsOneLogsItsNameAndStopsAtTheMaximum) {
    user().userCurrency().setGold(1000);
    ASSERT_NE(openWindow(), nullptr);
    UIOptionItemLayoutGroupItem* guard = row(1);
    ASSERT_NE(guard, nullptr);
    press(guard->m_btnBuy);
    // Item 1 costs 150, so 1000 becomes 850.
    EXPECT_EQ(user().userCurrency().gold(), 850);
    EXPECT_EQ(options().getCount(1), 1);
    EXPECT_EQ(textOf(guard->m_textCount), "1");
    // Owned and never equipped: the equip button is live.
    EXPECT_TRUE(guard->m_btnEquip->interactable());
    EXPECT_FLOAT_EQ(guard->m_cgEquipButton->alpha(), 1.0f);
    press(row(6)->m_btnBuy);  // a hook of grade 2
    // The guard is logged without a number and the hook with its grade. The exact list also shows
    // that each purchase is logged once and adds no other event.
    EXPECT_EQ(loggedNames(), (std::vector<std::string>{"EventBuyBaitGuard", "EventBuyBaitGrade2"}));

    options().acquire(1, 9);  // 10 of 10
    // Read again here, because the hook bought in between has taken 250 as well, leaving 600.
    const long long gold = user().userCurrency().gold();
    press(guard->m_btnBuy);
    // With ten owned, the press must change neither the count nor the gold, so a player at the
    // limit never pays for nothing.
    EXPECT_EQ(options().getCount(1), 10);
    EXPECT_EQ(user().userCurrency().gold(), gold);
}

// The name comes from a static function of the row alone, so rows made by hand will do and no
// window is needed.
TEST_F(OptionItemListTest, PurchaseNamesFollowTheAbilityTheHookGradeAndTheSinkerPicture) {
    struct Case {
        eAbilityType type;
        float value;
        const char* sprite;
        std::string name;
    };
    // A hook's value is cut to a whole grade, so 3.9 is logged as grade 3, while 4.0 has no name.
    // Sinkers go by their picture: all three have the value 3.0 and still get different names. The
    // sprite "x" stands where the picture plays no part, and an empty name is expected where there
    // is no event for the row.
    const Case cases[] = {
        {eAbilityType::BaitGuard, 2.0f, "x", "EventBuyBaitGuard"},
        {eAbilityType::HideBait, 6.0f, "x", "EventBuyHideBait"},
        {eAbilityType::BaitGrade, 3.9f, "x", "EventBuyBaitGrade3"},
        {eAbilityType::BaitGrade, 2.0f, "x", "EventBuyBaitGrade2"},
        {eAbilityType::BaitGrade, 1.0f, "x", "EventBuyBaitGrade1"},
        {eAbilityType::BaitGrade, 4.0f, "x", ""},
        {eAbilityType::Sinker, 3.0f, "icon_item_sinker_01", "EventBuySinker1"},
        {eAbilityType::Sinker, 3.0f, "icon_item_sinker_02", "EventBuySinker2"},
        {eAbilityType::Sinker, 3.0f, "icon_option_0011", ""},
        {eAbilityType::Fish, 1.5f, "x", ""},
    };
    for (const auto& c : cases) {
        OptionItemRow r;
        r.eAbilityType = c.type;
        r.abilityValue = c.value;
        r.spriteName = c.sprite;
        EXPECT_EQ(UIOptionItemLayoutGroupItem::purchaseEventName(r), c.name) << static_cast<int>(c.type) << " " << c.value;
    }
}

TEST_F(OptionItemListTest, WithNoAdsAGoldPurchaseGivesTwoExceptForHooksAndNoRowOffersAnAd) {
    // Set before the window opens, so that the rows are filled with the no-ads rule from the
    // start.
    user().userInfo().setIsNoAds(true);
    user().userCurrency().setGold(1000);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(textOf(row(1)->m_textBuyCount), "x2");
    EXPECT_EQ(textOf(row(6)->m_textBuyCount), "x1");
    // One item of each ability that has a list: guard, hide-bait, hook and sinker.
    for (int id : {1, 4, 6, 11}) EXPECT_FALSE(shown(row(id)->m_btnAds)) << id;
    press(row(1)->m_btnBuy);
    press(row(6)->m_btnBuy);
    EXPECT_EQ(options().getCount(1), 2);
    EXPECT_EQ(options().getCount(6), 1);
    // The doubling touches the count and never the price: two guards for 150 and one hook for 250
    // leave 600.
    EXPECT_EQ(user().userCurrency().gold(), 1000 - 150 - 250);
}

TEST_F(OptionItemListTest, ShortOfGoldOpensTheNotEnoughGoldWindowAndInAMatchTheToast) {
    user().userCurrency().setGold(100);
    ASSERT_NE(openWindow(), nullptr);
    // The guard costs 150 against 100 in hand. The refusal must come before anything is taken or
    // given, as the next checks show.
    press(row(1)->m_btnBuy);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_EQ(options().getCount(1), 0);
    EXPECT_EQ(user().userCurrency().gold(), 100);
    // Closed here, or the check at the end would find this window and take it for one opened in
    // the match.
    manager->getWindowByPath<UIGameWindow>(eWindow::NotEnoughGoldWindow)->onCloseImmediate();
    frames(2);

    setGameType(eGameType::PVP);
    // Setting the game type only changes a field and tells no one, so the row is asked to read it
    // again.
    row(1)->refresh();
    EXPECT_FALSE(shown(row(1)->m_btnAds));  // no ads in a match
    press(row(3)->m_btnBuy);                // 900 against 100
    // The toast names the missing part, 900 - 100 = 800, and not the price.
    EXPECT_EQ(toastText(), "Not enough gold. You need 800 more.");
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    EXPECT_EQ(options().getCount(3), 0);
}

TEST_F(OptionItemListTest, EquippingReplacesTheItemOfItsAbilityAndUnequippingFreesIt) {
    options().acquire(1, 1);
    options().acquire(2, 1);
    ASSERT_NE(openWindow(), nullptr);
    UIOptionItemLayoutGroupItem* first = row(1);
    UIOptionItemLayoutGroupItem* second = row(2);
    EXPECT_TRUE(shown(first->m_objNewPanel));
    press(first->m_btnEquip);
    EXPECT_EQ(toastText(), StringHelper::get(2012, {StringHelper::get(130001)}));
    // The check before this one builds its text from the same strings the toast uses; this one
    // pins the wording, so that a string which lost its place for the item name would be noticed.
    EXPECT_EQ(toastText(), "Bait Guard I equipped.");
    // This reads true once the item has been equipped, and the marker is then hidden: the flag and
    // the marker run opposite ways.
    EXPECT_TRUE(options().isNewAcquired(1));
    EXPECT_FALSE(shown(first->m_objNewPanel));
    EXPECT_TRUE(shown(first->m_objEquippedPanel));
    EXPECT_TRUE(shown(first->m_btnUnequip));
    EXPECT_FALSE(shown(first->m_btnEquip));
    EXPECT_FALSE(first->m_imgDefaultPanel->enabled());
    frames(30);  // the toast closes after its second
    shot("option_list_equipped");

    // Only the second row is pressed, yet the first must change too: its equip button comes back
    // and its equipped panel goes.
    press(second->m_btnEquip);
    frames(30);
    int equipped = 0;
    // The id is meaningful only when the call returns true, hence the ASSERT before it is
    // compared.
    ASSERT_TRUE(options().tryGetEquipIdByAbility(eAbilityType::BaitGuard, equipped));
    EXPECT_EQ(equipped, 2);
    EXPECT_TRUE(shown(first->m_btnEquip));
    EXPECT_FALSE(shown(first->m_objEquippedPanel));
    EXPECT_TRUE(first->m_imgDefaultPanel->enabled());
    EXPECT_TRUE(shown(second->m_btnUnequip));

    press(second->m_btnUnequip);
    // Item 1, which item 2 had replaced, does not come back: the ability is left with nothing
    // equipped.
    EXPECT_FALSE(options().isEquip(eAbilityType::BaitGuard));
    EXPECT_TRUE(shown(second->m_btnEquip));
}

TEST_F(OptionItemListTest, AnAdGivesADoublePackForTheSameGoldAndLocksOnlyThatItemForItsCoolDown) {
    user().userCurrency().setGold(1000);
    ASSERT_NE(openWindow(), nullptr);
    UIOptionItemLayoutGroupItem* guard = row(1);
    EXPECT_TRUE(shown(guard->m_objAdsPrice));
    EXPECT_FALSE(shown(guard->m_objAdsLoadingCircle));

    // An ad left before its end buys nothing.
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Skipped);
    press(guard->m_btnAds);
    frames(30);
    EXPECT_EQ(options().getCount(1), 0);
    EXPECT_EQ(user().userCurrency().gold(), 1000);
    // An ad that was skipped starts no cool-down either, so the next press below is accepted at
    // once.
    EXPECT_EQ(coolDown(1), nullptr);

    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    press(guard->m_btnAds);
    frames(2);
    EXPECT_EQ(options().getCount(1), 2);
    // Two guards for the price of one: 1000 - 150 = 850.
    EXPECT_EQ(user().userCurrency().gold(), 850);
    ASSERT_NE(coolDown(1), nullptr);
    EXPECT_EQ(coolDown(1)->IntervalTime(), Engine::TimeSpan::fromSeconds(600));
    frames(1);
    EXPECT_TRUE(shown(guard->m_textAdsRemainTime));
    EXPECT_FALSE(shown(guard->m_objAdsPrice));
    // A few frames of the ten minutes are already gone, and the rest is cut to whole seconds, so
    // the text starts at 9:59 and not at 10:00.
    EXPECT_EQ(textOf(guard->m_textAdsRemainTime), "9:59");
    const auto names = loggedNames();
    ASSERT_FALSE(names.empty());
    // Only the last entry is compared; loggedNames joins an event's name and its parameter value
    // with a slash.
    EXPECT_EQ(names.back(), "EventAds/AdsShopItem_1");
    shot("option_list_cool_down");

    // The same item again: refused while it cools down. Another item is not affected.
    const int before = adShows();
    press(guard->m_btnAds);
    frames(3);
    // The count of ads shown has not moved, so the refusal comes before the ad and the player does
    // not watch one in vain.
    EXPECT_EQ(adShows(), before);
    EXPECT_EQ(options().getCount(1), 2);
    press(row(2)->m_btnAds);
    frames(3);
    EXPECT_EQ(options().getCount(2), 2);
    // Item 2 costs 400, so 850 becomes 450. The cool-down is kept by item id, which is why another
    // guard can still be bought by ad.
    EXPECT_EQ(user().userCurrency().gold(), 450);

    // Ten minutes on, the price is back and the text reads "Get".
    frames(3010, 0.2f);
    // 3010 frames of 0.2 s make 602 s, just past the 600 s of the cool-down. The finished work is
    // removed from the scheduler, not left standing at zero.
    EXPECT_EQ(coolDown(1), nullptr);
    EXPECT_FALSE(shown(guard->m_textAdsRemainTime));
    EXPECT_EQ(textOf(guard->m_textAdsRemainTime), StringHelper::get(2078));
    EXPECT_TRUE(shown(guard->m_objAdsPrice));
}

// A plain purchase in a match answers short gold with a toast, but the ad purchase opens the
// window there too. Gold is checked before the ad: item 2 costs 400 against 100, and no ad is
// shown.
TEST_F(OptionItemListTest, AnAdBuyShortOfGoldOpensTheNotEnoughGoldWindowEvenInAMatch) {
    user().userCurrency().setGold(100);
    setGameType(eGameType::PVP);
    ASSERT_NE(openWindow(), nullptr);
    const int before = adShows();
    row(2)->onAdsBuy();  // its button is hidden in a match; the rule holds for any caller
    frames(2);
    EXPECT_EQ(adShows(), before);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
}

TEST_F(OptionItemListTest, TheCoolDownIsStoredWithTheItemsAndComesBackWhenTheModuleIsLoadedAgain) {
    user().userCurrency().setGold(1000);
    ASSERT_NE(openWindow(), nullptr);
    press(row(4)->m_btnAds);
    frames(2);
    ASSERT_NE(coolDown(4), nullptr);
    // Two minutes of the ten pass before the record is read, so a cool-down that began afresh on
    // loading could not show the time expected below.
    advance(120);
    frames(1);

    auto record = stored<UserOptionItemData>(eUserDataKey::OptionItem);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->adsCoolDowns.size(), 1u);
    EXPECT_EQ(record->adsCoolDowns[0].tableId, 4);
    // The start time is what the cool-down is rebuilt from, so a record without it could not bring
    // the work back.
    EXPECT_FALSE(record->adsCoolDowns[0].startTime.empty());

    // As after a relaunch: no works, then the module's record read again.
    manager->getWindowByPath<UIGameWindow>(eWindow::PVPEquipmentWindow)->onCloseImmediate();
    frames(2);
    // The work is taken out by hand, since otherwise the check after setData could find the old
    // one and prove nothing.
    GameSchedulerManager::instance()->RemoveScheduleWork(eScheduler::AdsShopItem, 4);
    ASSERT_EQ(coolDown(4), nullptr);
    // Loading the record must restore the work by itself, before any window is open.
    options().setData(record.get());
    ASSERT_NE(coolDown(4), nullptr);
    ASSERT_NE(openWindow(), nullptr);
    frames(1);
    // 600 - 120 leaves 480 s, and the few frames since the purchase bring it just below eight
    // minutes.
    EXPECT_EQ(textOf(row(4)->m_textAdsRemainTime), "7:59");
    EXPECT_EQ(options().getCount(4), 2);

    // A damaged start is reported and gives no cool-down.
    GameSchedulerManager::instance()->RemoveScheduleWork(eScheduler::AdsShopItem, 4);
    record->adsCoolDowns[0].startTime = "not a time";
    options().setData(record.get());
    EXPECT_EQ(coolDown(4), nullptr);
}

TEST_F(OptionItemListTest, WithoutACoolDownTheTextReadsGetAndNothingCountsEachFrame) {
    // Patched before the window opens, so the rows never see the shipped interval. The fixture's
    // tear-down undoes the patch and gives the shared table its value back.
    coolDownSeconds(0);
    ASSERT_NE(openWindow(), nullptr);
    UIOptionItemLayoutGroupItem* guard = row(1);
    // With no cool-down to count, the row must not ask for an update on each frame.
    EXPECT_FALSE(guard->canUpdate());
    EXPECT_EQ(textOf(guard->m_textAdsRemainTime), StringHelper::get(2078));
}

}  // namespace
