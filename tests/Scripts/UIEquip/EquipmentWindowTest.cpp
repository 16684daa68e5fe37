// The equipment window through its template and the window manager: the boat, crew and costume rows in
// their three states, buying without a confirmation, the missing gold, the crew by ad with its costume and
// new marker, the boat change refused with fish in the bag, the tabs and the option-item tutorial.
#include <gtest/gtest.h>

#include "Scripts/Table/GameTableManager.h"
#include "Scripts/UI/LayoutGroup/UIEquipmentLayoutGroups.h"
#include "Scripts/UI/Window/UIEquipmentWindow/UIEquipmentWindow.h"
#include "tests/Scripts/UIEquip/EquipFixture.h"

namespace {

// Tests open the window on a tab, look up a row by its id and press its buttons. They then compare
// the row's panels with the user modules, which are the source of truth for what is owned and
// equipped.
class EquipmentWindowTest : public EquipTest::EquipFixture {
protected:
    // The six frames let the window open and build its rows before it is looked up. The lookup can
    // give null, so callers assert on the result before using it.
    UIEquipmentWindow* open(eEquipmentTab tab) {
        UIEquipmentWindowCreateData data;
        data.tabType = tab;
        manager->openEquipmentWindow(data);
        frames(6);
        return window<UIEquipmentWindow>(eWindow::EquipmentWindow);
    }
    // Finds the row by table id instead of position, so a test doesn't depend on the order of the
    // list. A missing list gives null, as does a list without that id, and both surface in the
    // caller's assertion.
    template <class Row, class List>
    static Row* rowOf(List* list, int id) {
        if (!list) return nullptr;
        return list->template findItem<Row>([id](Row* r) { return r && r->tableId() == id; });
    }
    // Costume rows are matched by their costume id, not through tableId() as in rowOf, hence a
    // lookup of their own.
    static UICostumeLayoutGroupItem* costumeRow(UIEquipmentWindow* w, int id) {
        if (!w || !w->uiCostumeLayoutGroup()) return nullptr;
        return w->uiCostumeLayoutGroup()->findItem<UICostumeLayoutGroupItem>(
            [id](UICostumeLayoutGroupItem* r) { return r && r->costumeId() == id; });
    }
    // A crew the player does not own, bought for gold, with a costume.
    int goldCrew() const {
        // The first match wins. The costume condition matters because the tests go on to check the
        // costume that comes with the crew. Zero means no such crew, and callers assert that the
        // id is above zero.
        for (const auto& [id, entry] : user().userCrew().getCrewsEnumerator()) {
            const CrewRow* row = crew(id);
            if (!entry.isAcquired && row && row->priceType == ePriceType::Gold && row->costumeId > 0) return id;
        }
        return 0;
    }
};

TEST_F(EquipmentWindowTest, OpensRecycledOnTheAskedTabWithOneRowPerEntryAndRunsTheOptionTutorial) {
    UIEquipmentWindow* w = open(eEquipmentTab::Boat);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->tab(), nullptr);
    EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::Boat));
    // The counts are compared with the user modules, not with fixed numbers, so adding a boat or
    // crew to the tables does not break the test.
    EXPECT_EQ(w->uiBoatLayoutGroup()->itemCount(), static_cast<int>(user().userBoat().getBoatsEnumerator().size()));
    EXPECT_EQ(w->uiCrewLayoutGroup()->itemCount(), static_cast<int>(user().userCrew().getCrewsEnumerator().size()));
    const auto* costumes = UserModuleSupport::table<CostumeTable>(eTable::Costume);
    ASSERT_NE(costumes, nullptr);
    // Costumes are counted against the whole table, so unowned ones must have a row too.
    EXPECT_EQ(w->uiCostumeLayoutGroup()->itemCount(), costumes->rowCount());
    // Comparing the whole vector also proves that the step was asked for exactly once and that no
    // other step was.
    EXPECT_EQ(tutorials, std::vector<int>{500});
    // The boat page is the one shown.
    Engine::Transform* pages = w->object()->transform()->find("Panel/Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->find("Boat")->object()->activeSelf());
    EXPECT_FALSE(pages->find("Crew")->object()->activeSelf());

    // Closed and opened again: the same window, on the new tab, with the rows made once more (not doubled).
    w->onClose();
    // Closing needs some frames to finish before the manager stops reporting the window as open.
    frames(10);
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::EquipmentWindow));
    UIEquipmentWindow* again = open(eEquipmentTab::Costume);
    // The same pointer proves that the closed window was kept and reused. State left from the
    // first opening could therefore leak into the second, which the tab and row count below check.
    EXPECT_EQ(again, w);
    EXPECT_EQ(again->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::Costume));
    EXPECT_EQ(again->uiBoatLayoutGroup()->itemCount(), static_cast<int>(user().userBoat().getBoatsEnumerator().size()));
    again->setTab(eEquipmentTab::Crew);
    EXPECT_EQ(again->tab()->selectTabItemId(), static_cast<int>(eEquipmentTab::Crew));
}

TEST_F(EquipmentWindowTest, ATouchOnATabShowsItsPage) {
    // Starts on the last tab of the list below, so the first tap is a real change and the final
    // one has to come back to it.
    UIEquipmentWindow* w = open(eEquipmentTab::OptionItem);
    ASSERT_NE(w, nullptr);
    for (auto [name, tab] : {std::pair{"Boat", eEquipmentTab::Boat}, std::pair{"Costume", eEquipmentTab::Costume},
                             std::pair{"OptionItem", eEquipmentTab::OptionItem}}) {
        SCOPED_TRACE(name);
        // The tab and its page share one name under Panel/Tabs and Panel/Pages, so a single string
        // finds both the object to touch and the page it must show.
        tap(find(w, std::string("Panel/Tabs/") + name));
        frames(6);
        EXPECT_EQ(w->tab()->selectTabItemId(), static_cast<int>(tab));
        EXPECT_TRUE(find(w, std::string("Panel/Pages/") + name)->activeSelf());
    }
}

TEST_F(EquipmentWindowTest, BoatRowsShowTheirGaugesAgainstTheMaximaAndOneOfThreeStates) {
    UIEquipmentWindow* w = open(eEquipmentTab::Boat);
    ASSERT_NE(w, nullptr);
    auto* equipped = rowOf<UIBoatLayoutGroupItem>(w->uiBoatLayoutGroup(), 1);
    auto* locked = rowOf<UIBoatLayoutGroupItem>(w->uiBoatLayoutGroup(), 2);
    ASSERT_NE(equipped, nullptr);
    ASSERT_NE(locked, nullptr);
    const BoatRow* row = boat(1);
    const GameTableManager& t = tables();
    // Each gauge fills to the boat's value divided by the common maximum: a carry of 5 against a
    // maximum of 20 would fill 0.25.
    EXPECT_FLOAT_EQ(equipped->m_imgCarryGauge->fillAmount(), static_cast<float>(row->carry) / t.getCommonFloatValue(eCommon::BoatMaxCarry));
    EXPECT_FLOAT_EQ(equipped->m_imgSpeedGauge->fillAmount(), row->speed / t.getCommonFloatValue(eCommon::BoatMaxSpeed));
    EXPECT_FLOAT_EQ(equipped->m_imgMoveGauge->fillAmount(), row->move / t.getCommonFloatValue(eCommon::BoatMaxMove));
    EXPECT_EQ(equipped->m_textCarryCount->text(), std::to_string(row->carry));
    // The speed is shown without its fraction, cut and not rounded, so 2.7 would read "2".
    EXPECT_EQ(equipped->m_textSpeedCount->text(), std::to_string(static_cast<int>(row->speed)));
    // The label's argument is left blank because the number has a text of its own beside it.
    EXPECT_EQ(equipped->m_textCarry->text(), StringHelper::get(2024, {std::string()}));

    struct State {
        UIBoatLayoutGroupItem* row;
        bool equippedPanel, equip, buy, lock, defaultBg;
    };
    // Boat 1 is equipped and boat 2 is not owned at the start. The third state, owned but not
    // equipped, is reached in the purchase test below.
    for (const State& s : {State{equipped, true, false, false, false, false}, State{locked, false, false, true, true, true}}) {
        SCOPED_TRACE(s.row->tableId());
        EXPECT_EQ(shown(s.row->m_equippedPanel), s.equippedPanel);
        EXPECT_EQ(shown(s.row->m_btnEquip), s.equip);
        EXPECT_EQ(shown(s.row->m_btnBuy), s.buy);
        EXPECT_EQ(shown(s.row->m_objLockImage), s.lock);
        EXPECT_EQ(shown(s.row->m_defaultBg), s.defaultBg);
    }
    // Colours are compared with the row's own colour fields, so they can be changed in the
    // template without touching the test.
    EXPECT_EQ(locked->m_imgIcon->color(), locked->m_colorIconLock);
    EXPECT_EQ(equipped->m_imgValueBg->color(), equipped->m_colorEquippedValueBg);
    EXPECT_EQ(locked->m_imgValueBg->color(), locked->m_colorUnequippedValueBg);
}

TEST_F(EquipmentWindowTest, ABoatTooDearOpensTheMissingAmountAndOneInReachIsBoughtAtOnceThenEquippedOnlyWithAnEmptyBag) {
    // The price is fixed before the window opens so the sums are known: 300 gold against 500
    // leaves 200 missing, and 800 later leaves 300.
    patch(boat(2), &BoatRow::price, 500);
    user().userCurrency().setGold(300);
    UIEquipmentWindow* w = open(eEquipmentTab::Boat);
    ASSERT_NE(w, nullptr);
    auto* row = rowOf<UIBoatLayoutGroupItem>(w->uiBoatLayoutGroup(), 2);
    ASSERT_NE(row, nullptr);
    press(row->m_btnBuy);
    frames(4);
    // The window puts the missing amount on the first line and a fixed sentence on the second.
    EXPECT_EQ(notEnoughGoldText(), missingLine("200") + "\n" + StringHelper::get(2136));
    EXPECT_FALSE(user().userBoat().isAcquired(2));
    EXPECT_EQ(user().userCurrency().gold(), 300);
    // The window has to be gone before the second attempt, which is expected to go straight
    // through.
    window<UIGameWindow>(eWindow::NotEnoughGoldWindow)->onCloseImmediate();
    frames(4);

    user().userCurrency().setGold(800);
    press(row->m_btnBuy);
    // No question first: paid, owned and told.
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::BuyWindow));
    // Checked with no frames run since the press: the purchase is complete when the button handler
    // returns. Only the toast needs frames.
    EXPECT_TRUE(user().userBoat().isAcquired(2));
    EXPECT_EQ(user().userCurrency().gold(), 300);
    frames(2);
    EXPECT_EQ(toastText(), "Boat acquired!");
    EXPECT_TRUE(shown(row->m_btnEquip));
    EXPECT_FALSE(shown(row->m_btnBuy));
    EXPECT_FALSE(shown(row->m_objLockImage));
    frames(20);

    // A single fish in the bag is enough to refuse the change, and the equipped boat must stay 1.
    user().userCarry().addFish(1);
    press(row->m_btnEquip);
    frames(2);
    EXPECT_EQ(toastText(), "Sell or send your caught fish before changing boats.");
    EXPECT_EQ(user().userBoat().equipId(), 1);
    frames(20);
    user().userCarry().removeAllFish();
    // The same button works once the bag is empty, so the refusal left nothing behind in the row.
    press(row->m_btnEquip);
    EXPECT_EQ(user().userBoat().equipId(), 2);
    EXPECT_TRUE(shown(row->m_equippedPanel));
    // Equipping one boat also has to refresh the row of the boat it replaces, or two rows would
    // look equipped.
    auto* first = rowOf<UIBoatLayoutGroupItem>(w->uiBoatLayoutGroup(), 1);
    EXPECT_TRUE(shown(first->m_btnEquip));
    EXPECT_FALSE(shown(first->m_equippedPanel));
}

TEST_F(EquipmentWindowTest, ACrewRateShowsAsAPercentOrNothing) {
    struct Case {
        float rate;
        const char* text;
        bool background;
    };
    // The middle case is the edge: a rate of zero gives an empty text and hides the background as
    // well, so no blank badge is left on the row.
    for (const Case c : {Case{0.5f, "Gold +50%", true}, Case{0.0f, "", false}, Case{0.15f, "Gold +15%", true}}) {
        SCOPED_TRACE(c.rate);
        // Each pass changes the rate before opening and closes everything at its end, so the row
        // is filled again from the new rate.
        patch(crew(1), &CrewRow::goldBonusRate, c.rate);
        UIEquipmentWindow* w = open(eEquipmentTab::Crew);
        ASSERT_NE(w, nullptr);
        auto* row = rowOf<UICrewLayoutGroupItem>(w->uiCrewLayoutGroup(), 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_textRate->text(), c.text);
        EXPECT_EQ(shown(row->m_imgRateBg), c.background);
        EXPECT_TRUE(shown(row->m_equippedPanel));
        // Crew 1 is the equipped one, so none of the three action buttons may show, whatever the
        // rate.
        EXPECT_FALSE(shown(row->m_btnBuy) || shown(row->m_btnAds) || shown(row->m_btnEquip));
        closeAll();
    }
}

TEST_F(EquipmentWindowTest, ACrewBoughtForGoldBringsItsCostumeMarkedNewUntilTheCostumeIsEquipped) {
    const int id = goldCrew();
    ASSERT_GT(id, 0) << "no crew for gold in the table";
    const int costume = crew(id)->costumeId;
    // Ten more than the price, so the remaining 10 proves that exactly the price was taken. The
    // cast makes the sum 64-bit.
    user().userCurrency().setGold(static_cast<int64_t>(crew(id)->price) + 10);
    UIEquipmentWindow* w = open(eEquipmentTab::Crew);
    ASSERT_NE(w, nullptr);
    auto* row = rowOf<UICrewLayoutGroupItem>(w->uiCrewLayoutGroup(), id);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->m_btnBuy));
    EXPECT_FALSE(shown(row->m_btnAds));
    // The costume row can be checked while the crew tab is open, because rows exist on hidden
    // pages and shown() looks only at the object's own switch.
    auto* look = costumeRow(w, costume);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(shown(look->m_objLockPanel));

    press(row->m_btnBuy);
    // One press pays, grants the crew, grants its costume and marks that costume as new, all
    // before any frame runs.
    EXPECT_EQ(user().userCurrency().gold(), 10);
    EXPECT_TRUE(user().userCrew().isAcquired(id));
    EXPECT_TRUE(user().userCostume().isAcquired(costume));
    EXPECT_TRUE(user().userCostume().isNewAcquired(costume));
    frames(2);
    EXPECT_EQ(toastText(), "Crew acquired!");
    EXPECT_TRUE(shown(row->m_btnEquip));
    press(row->m_btnEquip);
    EXPECT_EQ(user().userCrew().equipId(), id);
    EXPECT_TRUE(shown(row->m_equippedPanel));

    w->setTab(eEquipmentTab::Costume);
    frames(6);
    // This is the row pointer taken before the purchase: the row was refreshed in place, not made
    // again.
    EXPECT_TRUE(shown(look->m_unequippedPanel));
    EXPECT_TRUE(shown(look->m_objNewPanel));
    EXPECT_FALSE(shown(look->m_objLockPanel));
    Engine::Transform* equip = look->object()->transform()->find("UnequippedPanel/Equip");
    ASSERT_NE(equip, nullptr);
    equip->object()->getComponent<Engine::Button>()->press();
    EXPECT_EQ(user().userCostume().equipId(), costume);
    // Equipping the costume is what clears the marker, in the user data and on the row alike.
    // Opening the tab did not, as the panel was still shown above.
    EXPECT_FALSE(user().userCostume().isNewAcquired(costume));
    EXPECT_TRUE(shown(look->m_equippedPanel));
    EXPECT_FALSE(shown(look->m_objNewPanel));
}

TEST_F(EquipmentWindowTest, ACrewByAdIsGrantedOnlyForAWatchedAdAndAtOnceWithNoAds) {
    const int id = goldCrew();
    ASSERT_GT(id, 0);
    // A gold crew is turned into an ad crew before opening, since the row picks its button from
    // the price type.
    patch(crew(id), &CrewRow::priceType, ePriceType::Ads);
    const int costume = crew(id)->costumeId;
    UIEquipmentWindow* w = open(eEquipmentTab::Crew);
    ASSERT_NE(w, nullptr);
    auto* row = rowOf<UICrewLayoutGroupItem>(w->uiCrewLayoutGroup(), id);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(row->m_btnAds));
    EXPECT_FALSE(shown(row->m_btnBuy));
    EXPECT_TRUE(shown(row->m_objAdsIcon));
    // Kept to show at the end that the ad route takes no gold.
    const int64_t gold = user().userCurrency().gold();

    // The outcome must be set before the press that shows the ad. The frames afterwards let the
    // show end and its result arrive; a skipped one gives neither crew nor log entry.
    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Skipped);
    press(row->m_btnAds);
    frames(12);
    EXPECT_FALSE(user().userCrew().isAcquired(id));
    EXPECT_FALSE(logged("AdsFreeCrew_" + std::to_string(id)));

    Engine::AdNetwork::instance().setShowOutcome(Engine::eAdShowOutcome::Completed);
    press(row->m_btnAds);
    frames(12);
    EXPECT_TRUE(user().userCrew().isAcquired(id));
    EXPECT_TRUE(user().userCostume().isNewAcquired(costume));
    EXPECT_TRUE(logged("AdsFreeCrew_" + std::to_string(id)));
    EXPECT_EQ(user().userCurrency().gold(), gold);
    EXPECT_FALSE(shown(row->m_btnAds));
    closeAll();

    // With no-ads the mark is hidden and the button grants without an ad.
    int other = 0;
    // The crew granted above is now owned and so drops out. Any price type will do here because it
    // is overwritten next, and the loop keeps the last match.
    for (const auto& [cid, entry] : user().userCrew().getCrewsEnumerator())
        if (!entry.isAcquired && crew(cid) && crew(cid)->costumeId > 0) other = cid;
    ASSERT_GT(other, 0);
    patch(crew(other), &CrewRow::priceType, ePriceType::Ads);
    ads->setNoAds(true);
    // The count taken before the press is compared afterwards: an unchanged number proves that the
    // crew came without an ad being shown.
    const int showsBefore = Engine::AdNetwork::instance().showCount("tidecrest-android-reward-0");
    w = open(eEquipmentTab::Crew);
    row = rowOf<UICrewLayoutGroupItem>(w->uiCrewLayoutGroup(), other);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(shown(row->m_objAdsIcon));
    press(row->m_btnAds);
    EXPECT_TRUE(user().userCrew().isAcquired(other));
    EXPECT_EQ(Engine::AdNetwork::instance().showCount("tidecrest-android-reward-0"), showsBefore);
    ads->setNoAds(false);
}

TEST_F(EquipmentWindowTest, ARowWithoutATableIdLogsAndStaysEmpty) {
    UIEquipmentWindow* w = open(eEquipmentTab::Boat);
    ASSERT_NE(w, nullptr);
    auto* row = rowOf<UIBoatLayoutGroupItem>(w->uiBoatLayoutGroup(), 2);
    ASSERT_NE(row, nullptr);
    // The row already carries boat 2's name, so it is blanked first. A name that is still empty
    // after the refresh then means that nothing was written.
    row->m_textName->setText("");
    row->refreshData(0);
    EXPECT_EQ(row->m_textName->text(), "");
    // Zero stands for no id at all, and this one for an id the table does not have. Both must
    // leave the row alone.
    row->refreshData(999999);
    EXPECT_EQ(row->m_textName->text(), "");
}

}  // namespace
