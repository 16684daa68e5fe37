// The hatchery's panel and slot strip on the real templates: the day's counters, feeding and entertaining
// (no-ads, by a rewarded ad, refused, in a tutorial, with nothing to grow), the buff's time, the aquarium
// counter and its warning, the tiles following growth, and the egg and baby taps.
#include <gtest/gtest.h>

#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/UI/Window/UIEvolveFishWindow/UIEvolveFishWindow.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "tests/Scripts/UIHatchery/HatcheryFixture.h"

namespace {

using namespace HatcheryTest;
// The key under which the ad network counts the shows, so a test can tell a use that went through
// an ad from one that did not.
const char* kReward = "tidecrest-android-reward-0";

class HatcheryPanelTest : public HatcheryFixture {
protected:
    std::string feedCount() const { return textOf(panel()->m_textFeedCount); }
    std::string entertainCount() const { return textOf(panel()->m_textEntertainCount); }
    UIMessageWindow* question() const { return manager->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow); }
    // Calls the window's handler directly instead of tapping, then runs frames so that the result
    // is in place before the test reads it.
    void answerYes() {
        UIMessageWindow* q = question();
        ASSERT_NE(q, nullptr);
        q->onClickYes();
        frames(4);
    }
};

TEST_F(HatcheryPanelTest, CountersShowTheDaysUsesTheAquariumAndTheWarning) {
    fillAquarium({1});
    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(feedCount(), "(5/5)");
    EXPECT_EQ(entertainCount(), "(3/3)");
    const int slots = user().userAquarium().getSlotCount(kAquarium);
    EXPECT_EQ(textOf(panel()->m_textAquariumCount), "1/" + std::to_string(slots));
    // One fish and nothing in the mating slot: nothing to mate.
    EXPECT_TRUE(activeOf(panel()->m_objWarning));
    fillAquarium({2});
    // The fish went straight into the user model, so the test raises the refresh event itself
    // before it reads the counter again.
    HudSupport::raise<UIHatcheryRefreshAquariumCountEventArgs>();
    EXPECT_EQ(textOf(panel()->m_textAquariumCount), "2/" + std::to_string(slots));
    EXPECT_FALSE(activeOf(panel()->m_objWarning));
    // A pair stored in the mating slot takes the warning away even with an empty aquarium.
    user().userAquarium().removeFish(kAquarium, 1);
    user().userAquarium().removeFish(kAquarium, 1);
    user().userHatchery().startMating(1, now(), 1, 2);
    HudSupport::raise<UIHatcheryRefreshAquariumCountEventArgs>();
    EXPECT_FALSE(activeOf(panel()->m_objWarning));
}

TEST_F(HatcheryPanelTest, TheAreaBannerNamesTheHatcheryAndGoesAfterItsTime) {
    ASSERT_NE(openScene(), nullptr);
    UIAreaTitle* title = scene->m_uiAreaTitle.get();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->object()->activeSelf());
    EXPECT_EQ(textOf(title->m_text), text(40001));
    // The banner was still up after the frames that openScene runs. These further frames take it
    // past its time.
    frames(35);
    EXPECT_FALSE(title->object()->activeSelf());
}

TEST_F(HatcheryPanelTest, FeedOrEntertainWithAnEmptyHatcheryOnlySaysSo) {
    ASSERT_NE(openScene(), nullptr);
    // Both handlers must obey the same rule, so they run through one body by member pointer.
    for (auto press : {&UIHatcheryPanel::onFeed, &UIHatcheryPanel::onEntertain}) {
        (panel()->*press)();
        frames(3);
        EXPECT_EQ(toastText(), text(UIHatcheryPanel::kTextEmpty));
        closeToast();
    }
    // The refusal has to come before anything is spent: the day's uses are still whole and no ad
    // was shown.
    EXPECT_EQ(user().userHatchery().feedCount(), 5);
    EXPECT_EQ(user().userHatchery().entertainCount(), 3);
    EXPECT_EQ(Engine::AdNetwork::instance().showCount(kReward), 0);
}

// A feed adds 20 % of the growth (120 s of an egg's 600 s) and takes one of the day's feeds.
struct FeedCase {
    // Becomes the last part of the gtest name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool noAds;
    bool tutorial;
    // What the network answers if an ad is shown. The no-ads and tutorial cases set it too,
    // although they expect no ad.
    Engine::eAdShowOutcome ad;
    int feedsLeft;       // after the press
    double elapsed;      // of the egg's growth after the press, from 60 s
    // Apart from rewardLogged because a skipped ad was shown but earns nothing.
    bool adShown;
    bool rewardLogged;
};

// The parameter interface is mixed in beside the panel fixture, so the feed cases share its
// helpers with the plain tests.
class FeedTest : public HatcheryPanelTest, public ::testing::WithParamInterface<FeedCase> {};

TEST_P(FeedTest, FeedsByTheRightPath) {
    const FeedCase& c = GetParam();
    user().userInfo().setIsNoAds(c.noAds);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    // A minute of growth first gives a baseline other than zero, so a refused feed (still 60 s)
    // can be told from one that reset the growth.
    play(60.0);
    tutorial = c.tutorial;
    Engine::AdNetwork::instance().setShowOutcome(c.ad);
    // Drops the events recorded so far, so that those checked below come from this press.
    m_services.clear();
    panel()->onFeed();
    frames(4);
    EXPECT_EQ(user().userHatchery().feedCount(), c.feedsLeft);
    EXPECT_EQ(feedCount(), "(" + std::to_string(c.feedsLeft) + "/5)");
    Schedule* egg = growth(creatureUid(1));
    // 600 s is the egg's whole growth. A finished creature may have lost its schedule or still
    // hold one that is done, and either counts as complete.
    if (c.elapsed >= 600.0) {
        EXPECT_TRUE(egg == nullptr || egg->isDone());
    } else {
        ASSERT_NE(egg, nullptr);
        // The second of tolerance covers the frames that run between the press and this reading.
        EXPECT_NEAR(egg->elapsedDeltaTime(), c.elapsed, 1.0);
    }
    EXPECT_EQ(Engine::AdNetwork::instance().showCount(kReward) > 0, c.adShown);
    const std::vector<std::string> events = eventNames();
    const bool logged = std::find(events.begin(), events.end(), "EventAds:AdsRewardHatcheryFeed") != events.end();
    EXPECT_EQ(logged, c.rewardLogged);
    // A use is on disk at once; without one nothing was written.
    auto record = stored<UserHatcheryData>(eUserDataKey::Hatchery);
    // Where no feed was used, a missing record is fine, but one that exists must still hold all
    // five feeds.
    if (c.feedsLeft < 5) {
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->feedCount, c.feedsLeft);
    } else if (record) {
        EXPECT_EQ(record->feedCount, 5);
    }
}

// From the 60 s baseline a granted feed gives 60 + 0.2 * 600 = 180 s, a skipped ad leaves 60 s,
// and a tutorial feed jumps to the full 600 s. The tutorial case answers with a skipped ad on
// purpose of contrast: the feed must succeed without depending on that answer.
INSTANTIATE_TEST_SUITE_P(Paths, FeedTest, ::testing::Values(
    FeedCase{"NoAdsPlayer", true, false, Engine::eAdShowOutcome::Completed, 4, 180.0, false, false},
    FeedCase{"WatchedAd", false, false, Engine::eAdShowOutcome::Completed, 4, 180.0, true, true},
    FeedCase{"SkippedAd", false, false, Engine::eAdShowOutcome::Skipped, 5, 60.0, true, false},
    FeedCase{"Tutorial", false, true, Engine::eAdShowOutcome::Skipped, 4, 600.0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HatcheryPanelTest, NoFeedIsLeftAtTheEndOfTheDayButATutorialFeedStillCompletes) {
    user().userInfo().setIsNoAds(true);
    user().userHatchery().setFeedCount(0);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    panel()->onFeed();
    frames(2);
    // With no feeds left the press adds nothing, even for a no-ads player. A granted feed would
    // show about 120 s here.
    EXPECT_NEAR(growth(creatureUid(1))->elapsedDeltaTime(), 0.0, 1.0);
    tutorial = true;
    panel()->onFeed();
    frames(2);
    // The tutorial feed goes through at zero, and the counter stays at 0 instead of dropping to
    // -1.
    EXPECT_EQ(user().userHatchery().feedCount(), 0);
    Schedule* egg = growth(creatureUid(1));
    EXPECT_TRUE(egg == nullptr || egg->isDone());
}

TEST_F(HatcheryPanelTest, EntertainShowsTheBuffTimeUntilItEndsAndIsIgnoredMeanwhile) {
    user().userInfo().setIsNoAds(true);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    // The label and the remaining time take turns: exactly one of them shows, depending on whether
    // a buff runs.
    EXPECT_TRUE(activeOf(panel()->m_objEntertainText));
    EXPECT_FALSE(panel()->m_textEntertainTime->object()->activeSelf());
    panel()->onEntertain();
    frames(2);
    EXPECT_EQ(entertainCount(), "(2/3)");
    EXPECT_FALSE(activeOf(panel()->m_objEntertainText));
    EXPECT_TRUE(panel()->m_textEntertainTime->object()->activeInHierarchy());
    // The buff lasts 300 s. The two frames have already used a fraction of a second, and the text
    // drops fractions, so it reads 4:59 and not 5:00.
    EXPECT_EQ(textOf(panel()->m_textEntertainTime), "4:59");
    EXPECT_FLOAT_EQ(growth(creatureUid(1))->getSpeed(), 1.5f);
    panel()->onEntertain();  // a buff runs
    frames(1);
    // The second press neither spent a use nor started another buff, so the count stays at 2.
    EXPECT_EQ(user().userHatchery().entertainCount(), 2);
    play(120.0);
    frames(1);
    EXPECT_EQ(textOf(panel()->m_textEntertainTime), "2:59");
    // 120 s and 181 s together make 301 s, just past the 300 s of the buff.
    play(181.0);
    frames(2);
    EXPECT_TRUE(activeOf(panel()->m_objEntertainText));
    EXPECT_FALSE(panel()->m_textEntertainTime->object()->activeSelf());
    EXPECT_FALSE(panel()->isBuffTimeRunning());
}

TEST_F(HatcheryPanelTest, MidnightRefillsTheCountersOnThePanel) {
    user().userInfo().setIsNoAds(true);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    panel()->onFeed();
    panel()->onEntertain();
    frames(2);
    // Shows that both counters really fell, so the full values at the end can only come from a
    // refill.
    EXPECT_EQ(feedCount(), "(4/5)");
    EXPECT_EQ(entertainCount(), "(2/3)");
    // A second before midnight the day's reset timer runs (as the loaded module starts it, from the day's
    // start); the app plays on across midnight.
    const Engine::DateTime today = now().date();
    moveTo(today.addDays(1).addSeconds(-1));
    user().userHatchery().startResetBuffUsageSchedule(today);
    // Runs the clock from 23:59:59 to 00:00:01 of the next day, so the reset happens while the
    // panel is open.
    play(2.0);
    frames(2);
    EXPECT_EQ(feedCount(), "(5/5)");
    EXPECT_EQ(entertainCount(), "(3/3)");
}

TEST_F(HatcheryPanelTest, TilesFollowTheGrowthAndThenShowTheFinger) {
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 0.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    UIHatcherySlotLayoutGroupItem* egg = tile(1);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->object()->tag(), "TutorialClickEggButton");
    // 150 s of the egg's 600 s is a quarter, which the gauge shows as 0.25.
    play(150.0);
    frames(1);
    EXPECT_FALSE(egg->isGrowthComplete());
    EXPECT_NEAR(egg->m_imgGauge->fillAmount(), 0.25f, 0.01f);
    EXPECT_EQ(textOf(egg->m_textRemainTime), "7:29");  // 449.9 s left
    EXPECT_TRUE(activeOf(egg->m_objTimePanel));
    EXPECT_FALSE(activeOf(egg->m_objTouchFinger));
    egg->onClick();  // still growing
    frames(2);
    EXPECT_EQ(question(), nullptr);
    // Brings the growth to 610 s, past the 600 s it needs.
    play(460.0);
    frames(2);
    EXPECT_TRUE(egg->isGrowthComplete());
    EXPECT_FLOAT_EQ(egg->m_imgGauge->fillAmount(), 1.0f);
    EXPECT_FALSE(activeOf(egg->m_objTimePanel));
    EXPECT_TRUE(activeOf(egg->m_objTouchFinger));
    // The empty second slot shows only its frame; the locked slots are hidden.
    UIHatcherySlotLayoutGroupItem* empty = tile(2);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->m_imgIcon->object()->activeSelf());
    EXPECT_FALSE(activeOf(empty->m_objTouchFinger));
    empty->onClick();
    frames(2);
    EXPECT_EQ(question(), nullptr);
    // The tile of a locked slot exists but is inactive, so the lookup finds it and only its active
    // state tells that it is locked.
    ASSERT_NE(tile(3), nullptr);
    EXPECT_FALSE(tile(3)->object()->activeSelf());
}

TEST_F(HatcheryPanelTest, AGrownEggAsksAndBecomesABabyAndATutorialEggDoesNotAsk) {
    // The last argument is the growth already done, so both eggs start complete at 600 s. One is
    // for the question, the other for the tutorial.
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 600.0), nullptr);
    ASSERT_NE(user().userHatchery().createCreature(kEgg, now(), 600.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(tile(1)->isGrowthComplete());
    tile(1)->onClick();
    frames(3);
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(textOf(question()->m_desc), text(UIHatcherySlotLayoutGroupItem::kTextAskEvolve));
    answerYes();
    std::vector<eCreatureType> kinds;
    // Empty slots have no creature type and are left out, so kinds lists just the occupied slots
    // in slot order.
    for (const auto& [id, slot] : user().userHatchery().hatcherySlots())
        if (slot.creatureTypeById > 0) kinds.push_back(slot.creatureType);
    // The untouched egg now comes first and the new baby after it, although it was the first egg
    // that evolved. That is why tile 1 below is again a grown egg and tile 2 the baby.
    EXPECT_EQ(kinds, (std::vector<eCreatureType>{eCreatureType::Egg, eCreatureType::Baby}));
    // The list rebuilt: the baby's tile grows again.
    ASSERT_NE(tile(2), nullptr);
    EXPECT_FALSE(tile(2)->isGrowthComplete());

    tutorial = true;
    ASSERT_TRUE(tile(1)->isGrowthComplete());
    tile(1)->onClick();
    frames(3);
    EXPECT_EQ(question(), nullptr);
    // In a tutorial the click evolves the egg at once and asks for the follow-up step, which the
    // fixture's hook records.
    EXPECT_EQ(tutorialSteps, (std::vector<int>{UIHatcherySlotLayoutGroupItem::kEggTutorial}));
    for (const auto& [id, slot] : user().userHatchery().hatcherySlots()) {
        if (slot.creatureTypeById > 0) {
            EXPECT_EQ(slot.creatureType, eCreatureType::Baby) << id;
        }
    }
}

TEST_F(HatcheryPanelTest, AGrownBabyBecomesAFishOfAquariumOneUnlessItIsFull) {
    // 1,800 s is a baby's whole growth, so the tile can be clicked at once.
    ASSERT_NE(user().userHatchery().createCreature(kBaby, now(), 1800.0), nullptr);
    ASSERT_NE(openScene(), nullptr);
    // A full aquarium: the toast, no question, the baby stays.
    std::vector<int> fill(static_cast<size_t>(user().userAquarium().getSlotCount(kAquarium)), 1);
    // One fish for each slot, so there is no place left for the grown baby.
    fillAquarium(fill);
    tile(1)->onClick();
    frames(3);
    EXPECT_EQ(toastText(), text(UIHatcherySlotLayoutGroupItem::kTextAquariumFull));
    EXPECT_EQ(question(), nullptr);
    closeToast();
    user().userAquarium().removeFish(kAquarium, 1);
    // Taken after the removal, so it counts the fish just before the baby joins them.
    const int before = user().userAquarium().getFishcount(kAquarium);
    tile(1)->onClick();
    frames(3);
    answerYes();
    EXPECT_TRUE(user().userHatchery().isHatcherySlotsEmpty());
    EXPECT_EQ(user().userAquarium().getFishcount(kAquarium), before + 1);
    auto* evolve = manager->getWindowByPath<UIEvolveFishWindow>(eWindow::EvolveFishWindow);
    ASSERT_NE(evolve, nullptr);
    // The test does not fix which fish comes out. It takes the id from the window and checks that
    // the table, the catalogue and the aquarium agree with it.
    const int fishId = evolve->fishId();
    const FishRow* row = HudSupport::row<FishTable>(eTable::Fish, fishId);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->active);
    EXPECT_EQ(row->fishType, eFishType::Fish);
    EXPECT_TRUE(user().userCatalog().containFish(fishId));
    // The fish count before the evolution is also the zero-based index behind the last fish. With
    // N slots, N - 1 fish fill indices 0 to N - 2 and the new one lands at N - 1.
    EXPECT_EQ(user().userAquarium().getSlotEnumerator(kAquarium)[static_cast<size_t>(before)].second.fishId, fishId);
    EXPECT_EQ(textOf(evolve->m_textFishName), StringHelper::get(row->nameId));
    ASSERT_NE(evolve->m_skeleton.get(), nullptr);
    EXPECT_EQ(evolve->m_skeleton->animationName(), UIEvolveFishWindow::kAnimation);
    EXPECT_TRUE(evolve->m_skeleton->unscaledTime());
    int shownStars = 0;
    // The number of lit stars must equal the numeric value of the fish's size type.
    for (const auto& s : evolve->m_imgStars) shownStars += s->object()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownStars, static_cast<int>(row->eSizeType));
    const std::vector<std::string> events = eventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "EventEvolveFish"), events.end());
}

TEST_F(HatcheryPanelTest, ASlotBoughtForGoldOpensTheNextTileAndShortGoldOpensTheNotEnoughGoldWindow) {
    ASSERT_NE(openScene(), nullptr);
    UIHatcherySlots* slots = panel()->uiAquariumSlots();
    // With two slots open, row 2 holds the price of the purchase that opens the third tile.
    const HatcherySlotRow* row = HudSupport::row<HatcherySlotTable>(eTable::HatcherySlot, 2);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->priceType, ePriceType::Gold);
    // Ten short of the price, so the first yes has to be refused.
    user().userCurrency().setGold(row->price - 10);
    slots->onExpandSlot();
    frames(8);
    auto* buy = manager->getWindowByPath<UIGameWindow>(eWindow::BuyWindow);
    ASSERT_NE(buy, nullptr);
    Engine::Object* yes = find(buy, "Panel/YesButton");
    ASSERT_NE(yes, nullptr);
    tap(yes);
    frames(8);
    EXPECT_TRUE(manager->isOpenedByPath(eWindow::NotEnoughGoldWindow));
    // The refused purchase opened no slot.
    EXPECT_EQ(user().userHatchery().getValidHatcherySlotCount(), 2);
    manager->getWindowByPath<UIGameWindow>(eWindow::NotEnoughGoldWindow)->onCloseImmediate();
    frames(3);
    user().userCurrency().setGold(row->price + 10);
    // The buy window stayed open behind the refusal, so the same button can be tapped again once
    // there is enough gold.
    tap(yes);
    frames(4);
    EXPECT_EQ(user().userHatchery().getValidHatcherySlotCount(), 3);
    // Exactly the price was taken: price + 10 - price leaves 10.
    EXPECT_EQ(user().userCurrency().gold(), 10);
    EXPECT_EQ(toastText(), StringHelper::get(UIHatcherySlots::kTextReceived, {text(UIHatcherySlots::kTextSlot)}));
    EXPECT_FALSE(manager->isOpenedByPath(eWindow::BuyWindow));
    ASSERT_NE(tile(3), nullptr);
    EXPECT_TRUE(tile(3)->object()->activeSelf());
}

TEST_F(HatcheryPanelTest, TheStripSlidesDownAndBack) {
    ASSERT_NE(openScene(), nullptr);
    UIHatcherySlots* slots = panel()->uiAquariumSlots();
    Engine::RectTransform* strip = slots->m_panel.get();
    // Read before the slide, since the strip moves down by its own height.
    const float h = strip->sizeDelta().y;
    slots->onShowOrHide();
    frames(8);
    EXPECT_TRUE(slots->isHide());
    EXPECT_NEAR(strip->anchoredPosition().y, -h, 0.5f);
    EXPECT_NEAR(strip->object()->getComponent<Engine::CanvasGroup>()->alpha(), 0.5f, 0.01f);
    // Euler angles are read back within a full turn, so a rotation of -270 degrees appears as 90.
    EXPECT_NEAR(slots->m_rectTriangle->transform()->localEulerAngles().z, 90.0f, 0.5f);  // -270
    // The second call must undo all of the first: position back to 0 and alpha from 0.5 to 1.
    slots->onShowOrHide();
    frames(8);
    EXPECT_FALSE(slots->isHide());
    EXPECT_NEAR(strip->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(strip->object()->getComponent<Engine::CanvasGroup>()->alpha(), 1.0f, 0.01f);
}

}  // namespace
