// The single-game bars and small widgets following the player model's events.
#include <gtest/gtest.h>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/MapTable.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/UI/FishingButton/UIFishingButton.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"
#include "Scripts/UI/UIBuff/UIBuffLayoutGroupItem.h"
#include "Scripts/UI/UICartoon/UICartoon.h"
#include "Scripts/UI/UIMapQuest/UIMapQuest.h"
#include "Scripts/UI/UIPlayChestNotificator/UIChestGainItem.h"
#include "Scripts/UI/UIPlayChestNotificator/UIGainItemPanel.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificator.h"
#include "Scripts/UI/UIPlayChestNotificator/UIPlayChestNotificatorItem.h"
#include "Scripts/UI/UIQuest/UIQuestMiniLayoutGroupItem.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISummon/UISummonMini.h"
#include "Scripts/UI/UISummon/UISummonMiniLayoutGroupItem.h"
#include "Scripts/UI/UITipWordBubble/UITipWordBubble.h"
#include "Scripts/UI/UITriggerText/UITriggerText.h"
#include "Scripts/UI/UITriggerText/UITriggerTextPanel.h"
#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateLoader.h"
#include <filesystem>
#include <map>
#include "Scripts/Tutorial/TutorialManager.h"
#include "tests/Scripts/UI/UIWindowFixture.h"
#include "tests/Scripts/UIHud/HudFixture.h"

namespace {

using Corvex::Events::EventManager;
using Corvex::Events::EventManagerEx;
using HudTest::HudFixture;

// Checks that the bars and small widgets of the single-game HUD follow the player model. A typical
// test places the bars or one widget from its template, changes the model, raises the matching
// event if the model does not do so itself, and reads the widget's fields. Behaviour that takes
// time is driven by run(), which moves the game clock and the frames together, or by frames(),
// which steps frames and leaves that clock alone. The bars read the model when placed, so starting
// values and tutorial state are set before placeBars(). A few tests call static helpers directly
// and need no widget.
template <class Args, class... A>
void raise(A&&... args) {
    // Delivery happens within this call: the tests read the changed labels right after it, with no
    // frame in between.
    EventManagerEx::Invoke(EventManager::Allocate<Args>()->Config(std::forward<A>(args)...));
}

class HudPanelsTest : public HudFixture {
protected:
    // With the main tutorial undone the top bar's info and the window buttons stay hidden, so the
    // tests start with every tutorial completed. The test of that hidden state resets this itself.
    void SetUp() override {
        HudFixture::SetUp();
        user().userTutorial().completeAll();
    }
    // The limit comes from the table row of the equipped boat, so the expected texts follow the
    // table when its numbers change.
    int boatCarry() const {
        const auto* boat = UserModuleSupport::table<BoatTable>(eTable::Boat)->getRow(user().userBoat().equipId());
        return boat->carry;
    }
};

TEST_F(HudPanelsTest, CarryCountsAndGaugeFollowTheCarryEvent) {
    placeBars();
    const int carry = boatCarry();
    // Two fish are added below, so a smaller boat could not show the counts expected.
    ASSERT_GE(carry, 2);
    UISingleGameInfo* info = top->uiSingleGameInfo();
    EXPECT_EQ(text(bottom->m_textCarryCount), "0/" + std::to_string(carry));
    EXPECT_EQ(text(info->m_carryText), "0/" + std::to_string(carry));

    user().userCarry().addFish(1);
    user().userCarry().addFish(2);
    // The labels are refreshed by this event, so it is raised once after both fish are in.
    raise<UICarryRefreshEventArgs>();
    EXPECT_EQ(text(bottom->m_textCarryCount), "2/" + std::to_string(carry));
    EXPECT_EQ(text(info->m_carryText), "2/" + std::to_string(carry));
    // The gauge takes a fraction from 0 to 1: two fish in a boat for eight would give 0.25.
    EXPECT_FLOAT_EQ(info->m_carryGauge->fillAmount(), 2.0f / static_cast<float>(carry));

    const int aquarium = user().userInfo().curAquariumId();
    EXPECT_EQ(text(bottom->m_textAquariumCount), std::to_string(user().userAquarium().getFishcount(aquarium)) + "/" +
                                                    std::to_string(user().userAquarium().getSlotCount(aquarium)));
}

TEST_F(HudPanelsTest, RodLevelAndBuffIndicatorFollowTheRodBuff) {
    Engine::Color buffColor{0.2f, 1.0f, 0.3f, 1.0f};
    // This is a copy, so the changed colour takes effect only through setInstance(). That comes
    // before the bars are placed, and the fixture unloads the settings again after the test.
    GameSettings settings = GameSettings::instance();
    settings.m_fishing.buffTextColor.rodBuffColor = buffColor;
    GameSettings::setInstance(settings);
    placeBars();
    const double power = user().userRod().power();
    EXPECT_EQ(text(bottom->m_textRodLevel), std::to_string(static_cast<long long>(power)));
    EXPECT_EQ(bottom->m_textRodLevel->color(), Engine::Color::white());
    EXPECT_FALSE(shown(bottom->m_buffLayoutGroupItem));

    user().userBuff().startBuff(1);  // rod +10 for 30 minutes; raises the buff event
    const double buff = user().userBuff().getBuffValue(eBuffType::Rod);
    ASSERT_GT(buff, 0.0);
    // The sum is cut to its whole part after adding: a power of 2.5 with a buff of 10 gives 12.5
    // and shows as "12".
    EXPECT_EQ(text(bottom->m_textRodLevel), std::to_string(static_cast<long long>(buff + power)));
    EXPECT_EQ(bottom->m_textRodLevel->color(), buffColor);
    ASSERT_TRUE(shown(bottom->m_buffLayoutGroupItem));
    EXPECT_EQ(text(bottom->m_buffLayoutGroupItem->m_textBuffValue), "+10");

    run(0.5);
    // After half a second 1799.5 seconds are left, and the label drops the fraction, giving 29:59.
    EXPECT_EQ(text(bottom->m_buffLayoutGroupItem->m_textRemainTime), "29:59");
}

// The rod box shows the rod's power (whole part, the buff added) and says so: the failure text speaks of rod
// levels, and the first rod (level 1, power 2.5) read as "Rod 2" beside "You need a Lv.2 rod".
TEST_F(HudPanelsTest, TheRodBoxNamesThePowerItShows) {
    placeBars();
    run(0.1);  // the label takes its string on its first frame
    // The label is found by its path in the template, so renaming or moving one of these objects
    // breaks the test.
    Engine::Object* label = bottom->object()->findChild("BottomLeft/RodLevel/Label");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getComponent<Engine::Text>(), nullptr);
    EXPECT_EQ(label->getComponent<Engine::Text>()->text(), StringHelper::get(2007));
    const auto* rods = UserModuleSupport::table<RodTable>(eTable::Rod);
    ASSERT_NE(rods, nullptr);
    const RodRow* first = rods->getRowByLevel(1.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(user().userRod().level(), 1);
    EXPECT_EQ(text(bottom->m_textRodLevel), std::to_string(static_cast<long long>(first->power)));
}

// The top bar holds the player's gold: the wallet's amount when shown, then counting to each new amount.
TEST_F(HudPanelsTest, TheTopBarShowsThePlayersGoldAndCountsToItsChanges) {
    user().userCurrency().setGold(1500);
    placeBars();
    Engine::Object* gold = top->object()->findChild("FishingPanel/Info/Gold/GoldCount");
    ASSERT_NE(gold, nullptr);
    Engine::Text* value = gold->getComponent<Engine::Text>();
    ASSERT_NE(value, nullptr);
    // Looks at the parents too: the count must not sit under a hidden panel.
    EXPECT_TRUE(gold->activeInHierarchy());
    run(0.1);
    EXPECT_EQ(value->text(), "1,500");
    user().userCurrency().increaseGold(1234567);
    // Leaves time for the count to reach its end: 1,500 + 1,234,567 = 1,236,067. The decrease
    // further down takes 36,067 off and lands on 1,200,000.
    run(3.0);
    EXPECT_EQ(value->text(), "1,236,067");
    user().userCurrency().decreaseGold(36067);
    run(3.0);
    EXPECT_EQ(value->text(), "1,200,000");
}

TEST_F(HudPanelsTest, MapQuestCountsThenPaysItsRewardAndMovesOn) {
    placeBars();
    UIMapQuest* quest = top->uiMapQuest();
    const int mapId = user().userMap().curMapId();
    const auto* q = user().userMapQuest().getQuest(mapId);
    ASSERT_NE(q, nullptr);
    // Kept as a plain number, because taking the reward moves the map on to another quest and the
    // checks below compare against the first one.
    const int firstQuest = q->questId;
    EXPECT_TRUE(shown(quest->m_objQuestPanel));
    EXPECT_FALSE(shown(quest->m_objRewardPanel));
    EXPECT_EQ(text(quest->m_textQuestCount), "0/3");

    quest->onGetReward();  // not reached: nothing
    EXPECT_EQ(user().userMapQuest().getQuest(mapId)->questId, firstQuest);

    for (int i = 0; i < 3; ++i) user().userMapQuest().increaseQuestClearValue(1);
    // The panel changes over from count to reward on this event, once the third step has filled
    // the quest.
    raise<UIMapQuestRefreshEventArgs>();
    EXPECT_TRUE(shown(quest->m_objRewardPanel));
    EXPECT_FALSE(shown(quest->m_objQuestPanel));
    EXPECT_EQ(text(quest->m_textRewardCount), "100");

    // Read just before the reward is taken, so the check measures the 100 paid and not the
    // starting gold.
    const long long gold = user().userCurrency().gold();
    quest->onGetReward();
    EXPECT_EQ(user().userCurrency().gold(), gold + 100);
    EXPECT_NE(user().userMapQuest().getQuest(mapId)->questId, firstQuest);
    EXPECT_TRUE(shown(quest->m_objQuestPanel));
}

TEST_F(HudPanelsTest, NamesAreCutAtTheirLimitsByCharacterNotByte) {
    struct Case {
        std::string in;
        std::string fish;
    };
    // Eight characters pass whole, and nine become the first eight plus dots. The Korean names
    // have the same lengths but take three bytes a character in UTF-8, so a cut by bytes would
    // shorten the eight-character one or split a character.
    const Case fishCases[] = {{"12345678", "12345678"}, {"123456789", "12345678..."}, {"가나다라마바사아", "가나다라마바사아"},
                              {"가나다라마바사아자", "가나다라마바사아..."}};
    for (const Case& c : fishCases) EXPECT_EQ(UIMapQuest::shortFishName(c.in), c.fish) << c.in;
    const std::string name22(22, 'q');
    EXPECT_EQ(UIQuestMiniLayoutGroupItem::shortQuestName(name22), name22);
    // The limit here works differently: 22 characters pass whole, but a name of 23 keeps 21 before
    // the dots, not 22.
    EXPECT_EQ(UIQuestMiniLayoutGroupItem::shortQuestName(name22 + "z"), std::string(21, 'q') + "...");
}

// The quest panel cuts a fish name only when it would not fit its text: the first map's quest fish shows whole.
TEST_F(HudPanelsTest, TheQuestPanelCutsOnlyNamesThatDoNotFit) {
    placeBars();
    UIMapQuest* quest = top->uiMapQuest();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(quest->m_textQuestName);
    // The real text widget is passed in because the answer depends on its size and font, not on a
    // fixed count of characters.
    const Engine::Text& name = *quest->m_textQuestName.get();
    struct Case {
        std::string in;
        std::string shown;
    };
    // The nine Korean characters stay whole here, although shortFishName() would cut them. The
    // long name does not fit and falls back to its first eight characters, "Abyssal " with the
    // space, plus the dots.
    const Case cases[] = {{"Tidepool Minnow", "Tidepool Minnow"},
                          {"가나다라마바사아자", "가나다라마바사아자"},
                          {"Abyssal Lanternfish of the Northern Trench", "Abyssal ..."},
                          {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(UIMapQuest::fittedFishName(name, c.in), c.shown) << c.in;

    // The expected name is looked up as a chain: the current quest gives its table row, the row
    // gives the fish, and the fish gives the id of its name string.
    const auto* q = user().userMapQuest().getQuest(user().userMap().curMapId());
    ASSERT_NE(q, nullptr);
    const auto* row = UserModuleSupport::table<MapQuestTable>(eTable::MapQuest)->getRow(q->questId);
    ASSERT_NE(row, nullptr);
    const auto* fish = UserModuleSupport::table<FishTable>(eTable::Fish)->getRow(row->questFishId);
    ASSERT_NE(fish, nullptr);
    const std::string full = StringHelper::get(fish->nameId);
    // A name of eight characters or fewer would come through the fixed cut unchanged, so the check
    // below would then prove nothing.
    ASSERT_GT(full.size(), 8u);
    EXPECT_EQ(text(quest->m_textQuestName), full);
}

TEST_F(HudPanelsTest, SummonItemShowsTheRunningSummonAndFadesOutWhenItEnds) {
    placeBars();
    UISummonMini* mini = top->uiSummonMini();
    UISummonMiniLayoutGroupItem* item = mini->m_summonMiniLayoutItems.front().get();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->object()->activeSelf());

    SummonManager::instance()->summon(1);  // raises the refresh event
    ASSERT_TRUE(item->object()->activeSelf());
    // Row 28 is the fish that summon 1 is expected to bring.
    const auto* fish = UserModuleSupport::table<FishTable>(eTable::Fish)->getRow(28);
    EXPECT_EQ(text(item->m_textName), StringHelper::get(fish->nameId));
    run(0.5);
    // The summon lasts 120 seconds: with 119.5 left the label shows 1:59, and the gauge stands at
    // about 0.996.
    EXPECT_EQ(text(item->m_textRemainTime), "1:59");
    EXPECT_NEAR(item->m_imgTimeGauge->fillAmount(), 1.0f - 0.5f / 120.0f, 0.01f);

    // The fade runs on unscaled time: it completes with game time stopped.
    Engine::Time::setTimeScale(0.0f);
    SummonManager::instance()->removeSummon();
    // Removing the summon starts the fade and does not hide the item at once.
    EXPECT_TRUE(item->object()->activeSelf());
    // Forty frames of a sixtieth of a second are about 0.67 seconds, long enough for the fade.
    frames(40);
    EXPECT_FALSE(item->object()->activeSelf());
}

TEST_F(HudPanelsTest, FloatingTextOfEachKindPopsFromItsPoolAndGoesBack) {
    auto* panel = place<UITriggerTextPanel>(kTriggerTextPanelTemplatePath);
    ASSERT_NE(panel, nullptr);
    const eTriggerText kinds[] = {eTriggerText::Common, eTriggerText::GoldBonuns, eTriggerText::DontMove,
                                  eTriggerText::Gold, eTriggerText::PVPScore};
    for (eTriggerText kind : kinds) {
        raise<UITriggerTextPopEventArgs>(kind, "+120 Gold");
        // One child at a time shows that the text of the kind before has already left the panel.
        ASSERT_EQ(panel->transform()->childCount(), 1) << static_cast<int>(kind);
        auto* shownText = panel->transform()->child(0)->object()->getComponent<UITriggerText>();
        ASSERT_NE(shownText, nullptr);
        EXPECT_EQ(text(shownText->m_text), "+120 Gold");
        run(1.0);  // half way: risen and fully in
        EXPECT_NEAR(shownText->m_cgContainer->alpha(), 1.0f, 0.05f);
        // The rise is measured from the text's own default position, since that can differ between
        // the pooled templates.
        EXPECT_GT(shownText->m_rectContainer->anchoredPosition().y, shownText->defaultPos().y + 40.0f);
        // Brings the total to 2.1 seconds, just past the text's whole run.
        run(1.1);
        EXPECT_EQ(panel->transform()->childCount(), 0) << "back to its pool";
    }
    // An unknown kind shows nothing.
    EXPECT_EQ(panel->pop(static_cast<eTriggerText>(9), "x"), nullptr);

    // Two in one frame: the newer draws behind the older.
    UITriggerText* first = panel->pop(eTriggerText::Common, "first");
    UITriggerText* second = panel->pop(eTriggerText::Common, "second");
    ASSERT_TRUE(first && second);
    // Siblings are drawn in index order, so index 0 lies behind the others.
    EXPECT_EQ(second->transform()->siblingIndex(), 0);
    EXPECT_EQ(first->transform()->siblingIndex(), 1);
}

TEST_F(HudPanelsTest, AreaBannerNamesEachArea) {
    auto* title = place<UIAreaTitle>(kAreaTitleTemplatePath);
    ASSERT_NE(title, nullptr);
    title->initialize();
    EXPECT_FALSE(title->object()->activeSelf());
    const auto* map = UserModuleSupport::table<MapTable>(eTable::Map)->getRow(user().userMap().curMapId());
    // Three areas have a fixed string, while the sea takes the name of the current map, so its
    // expected text comes from the map table.
    const std::pair<eAreaType, std::string> cases[] = {{eAreaType::Port, StringHelper::get(2134)},
                                                       {eAreaType::Sea, StringHelper::get(map->mapNameId)},
                                                       {eAreaType::Aquarium, StringHelper::get(2179)},
                                                       {eAreaType::Hatchery, StringHelper::get(40001)}};
    for (const auto& [area, expected] : cases) {
        raise<UIAreaTitleShowEventArgs>(area);
        EXPECT_TRUE(title->object()->activeSelf());
        EXPECT_EQ(text(title->m_text), expected) << static_cast<int>(area);
    }
    title->run(static_cast<eAreaType>(7));  // unknown: the text stays
    // String 40001 is still there from the hatchery, the last case of the loop.
    EXPECT_EQ(text(title->m_text), StringHelper::get(40001));
    title->onEnd();
    EXPECT_FALSE(title->object()->activeSelf());
}

// The banner's animation: it ends the banner its length after the last show, a show during it starting over.
TEST_F(HudPanelsTest, AreaBannerHidesAtTheEndOfItsAnimationCountedFromTheLastShow) {
    auto* title = place<UIAreaTitle>(kAreaTitleTemplatePath);
    ASSERT_NE(title, nullptr);
    title->initialize();
    const double length = title->m_animationTime;
    // The waits below subtract up to half a second from the length, so a shorter animation would
    // leave them nothing to run.
    ASSERT_GT(length, 0.5);
    title->run(eAreaType::Port);
    run(length - 0.5);
    EXPECT_TRUE(title->object()->activeSelf());
    title->run(eAreaType::Sea);  // the boat leaves the port: a new show
    // Now 0.25 seconds before the end, counted from the second show. Had that show not started the
    // count over, the banner would have gone 0.5 seconds after it. The next half second passes the
    // true end by 0.25.
    run(length - 0.25);
    EXPECT_TRUE(title->object()->activeSelf());
    run(0.5);
    EXPECT_FALSE(title->object()->activeSelf());
}

TEST_F(HudPanelsTest, TipBubbleCyclesItsTipsInOrder) {
    auto* bubble = place<UITipWordBubble>(kTipWordBubbleTemplatePath);
    ASSERT_NE(bubble, nullptr);
    // The checks below walk through exactly three tips and then expect the first again.
    ASSERT_EQ(bubble->m_tipStringIds.size(), 3u);
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2616));
    EXPECT_FLOAT_EQ(bubble->canvasGroup()->alpha(), 0.0f);
    // By now the first tip has waited and faded in completely.
    run(5.5);
    EXPECT_NEAR(bubble->canvasGroup()->alpha(), 1.0f, 0.01f);
    run(8.0);  // out, 3 s wait, the next tip
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2617));
    // Hidden and shown again: the next tip at once, alpha back to 0.
    bubble->object()->setActive(false);
    bubble->object()->setActive(true);
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2618));
    EXPECT_FLOAT_EQ(bubble->canvasGroup()->alpha(), 0.0f);
    // The third tip was showing, so the next run wraps around to the first.
    bubble->run();
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2616));
}

// While a tutorial step guides the player the bubble stays quiet (its first tip speaks of the fishing button,
// which the first steps do not show yet); once the step is done it fades in with that same first tip.
TEST_F(HudPanelsTest, TipBubbleWaitsWhileATutorialStepRuns) {
    // The tutorial steps' own templates, beside the HUD's.
    std::map<std::string, std::string> files;
    const std::filesystem::path root = TestSupport::sourceDir() + "/Content/Templates";
    // Each file is keyed by its path below the templates folder, without the extension and with
    // forward slashes: Tutorial/A/B.json becomes "Tutorial/A/B". All are collected first and
    // loaded in one call, so that templates which refer to each other resolve.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Tutorial"))
        if (entry.path().extension() == ".json")
            files["Tutorial/" + std::filesystem::relative(entry.path(), root / "Tutorial").replace_extension().generic_string()] =
                HudTest::readFile(entry.path());
    for (const auto& e : Engine::TemplateLoader::loadTexts(files).errors) ADD_FAILURE() << e.message;
    auto* bubble = place<UITipWordBubble>(kTipWordBubbleTemplatePath);
    ASSERT_NE(bubble, nullptr);
    TutorialManager::instance().runTutorial(1, true);
    ASSERT_TRUE(TutorialManager::instance().isRunning());
    Engine::Time::setTimeScale(1.0f);  // the welcome stops game time; the bubble's own wait is what is tested
    // More than twice the 5.5 seconds after which an undisturbed bubble is fully visible, so an
    // alpha of 0 means that it was held back.
    run(12.0);
    EXPECT_FLOAT_EQ(bubble->canvasGroup()->alpha(), 0.0f);
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2616));
    // Closing one step can leave another running, so closing goes on until none is left. The
    // bubble would otherwise stay held back.
    TutorialManager::instance().close(TutorialManager::instance().current());
    while (TutorialManager::instance().isRunning()) TutorialManager::instance().close(TutorialManager::instance().current());
    Engine::Time::setTimeScale(1.0f);
    // Half a second is enough here: the bubble does not sit through its opening wait again once
    // the tutorial is over.
    run(0.5);
    EXPECT_NEAR(bubble->canvasGroup()->alpha(), 1.0f, 0.01f);
    EXPECT_EQ(text(bubble->m_text), StringHelper::get(2616));

    // A step that starts while the tip shows, stopping game time as the welcome does: the tip goes at once.
    TutorialManager::instance().runTutorial(1, true);
    ASSERT_TRUE(TutorialManager::instance().isRunning());
    Engine::Time::setTimeScale(0.0f);
    // With game time stopped a fade on scaled time would not move, so the bubble has to drop to 0
    // directly.
    frames(2);
    EXPECT_FLOAT_EQ(bubble->canvasGroup()->alpha(), 0.0f);
    while (TutorialManager::instance().isRunning()) TutorialManager::instance().close(TutorialManager::instance().current());
    Engine::Time::setTimeScale(1.0f);
}

TEST_F(HudPanelsTest, PickedUpChestFliesIntoTheRowAndIsShownOnArrival) {
    auto* gain = place<UIGainItemPanel>(kGainItemPanelTemplatePath);
    ASSERT_NE(gain, nullptr);
    // Filled in by acquireChest() with the id of this one chest, which the row later uses to find
    // the item. It is not the chest's kind, the 1 passed first.
    int uid = 0;
    ASSERT_TRUE(user().userChest().acquireChest(1, uid, 0, 0));  // before the bar: the row starts with it
    placeBars();
    UIPlayChestNotificator* row = top->uiPlayChestNotificator();
    ASSERT_EQ(row->itemCount(), 1);

    int second = 0;
    ASSERT_TRUE(user().userChest().acquireChest(2, second, 0, 0));
    // The model already holds the chest, but the row gains its item through this call. It takes
    // the chest's own id first and then its kind, here 2, which selects the gold icon.
    UIPlayChestNotificatorItem* item = row->addChest(second, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_chestIcon->spriteName(), "icon_chest_gold_close");
    // The item keeps its place in the row but is invisible and cannot be tapped until the flying
    // icon reaches it.
    item->runGainEvent({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(item->alpha(), 0.0f);
    EXPECT_FALSE(item->interactable());
    frames(2);
    auto* pool = GamePoolManager::instance()->getPool("UIChestGainItem");
    ASSERT_NE(pool, nullptr);
    run(0.25);
    // popCount() tells how many icons are out of the pool: one in flight now, and none after
    // arrival. A count that stayed up would mean an icon that was never returned.
    EXPECT_EQ(pool->popCount(), 1) << "one chest icon in flight";
    run(3.0);
    EXPECT_EQ(pool->popCount(), 0) << "the icon went back on arrival";
    EXPECT_FLOAT_EQ(item->alpha(), 1.0f);
    EXPECT_TRUE(item->interactable());
    EXPECT_TRUE(item->m_objParticle->activeSelf());

    row->removeItem(9999);  // no such chest
    EXPECT_EQ(row->itemCount(), 2);
    // The model and the row are changed separately, the model first. The row's own call then
    // removes the item.
    user().userChest().removeChest(uid);  // the player model removes its item
    row->removeItem(uid);
    EXPECT_EQ(row->itemCount(), 1);
}

TEST_F(HudPanelsTest, ChestRowDimsWhileFishing) {
    placeBars();
    UIPlayChestNotificator* row = top->uiPlayChestNotificator();
    // The first false means that fishing has begun, and the second asks for no fade, so the new
    // alpha can be read without running a frame.
    top->setActivePanelByFishing(false, false, 0.2f);
    EXPECT_FLOAT_EQ(row->canvasGroup()->alpha(), 0.3f);
    // The dimmed row is still visible, so taps have to be blocked separately.
    EXPECT_FALSE(row->canvasGroup()->interactable());
    EXPECT_FALSE(shown(top->m_uiSingleGameInfo));
    top->setActivePanelByFishing(true, false, 0.2f);
    EXPECT_FLOAT_EQ(row->canvasGroup()->alpha(), 1.0f);
    EXPECT_TRUE(shown(top->m_uiSingleGameInfo));
}

TEST_F(HudPanelsTest, HudHidesWhileAWindowIsOpenAndComesBackWhenItCloses) {
    placeBars();
    const std::string path = "UI/Window/Test/UIHudTestWindow";
    // The window is built in code and registered under a path, so the manager can open it like any
    // other without a template file.
    Engine::Templates::registerTemplate(path, [path] { return UIWindowTest::makeWindow(path); });
    EXPECT_TRUE(shown(top->m_objOption));
    EXPECT_TRUE(bottom->uiFishingButton()->object()->activeSelf());

    UIGameWindowCreateData data;
    UIGameWindow* window = manager->tryOpenWindow<UIGameWindow>(path, data);
    ASSERT_NE(window, nullptr);
    // Gives the panels time to fade out before their active state is read; the same wait follows
    // the closing.
    run(1.0);
    EXPECT_FALSE(shown(top->m_objOption));
    EXPECT_FALSE(shown(top->m_uiMapQuest));
    EXPECT_FALSE(shown(bottom->m_objWindowButtons));

    window->onClose();
    run(1.0);
    EXPECT_TRUE(shown(top->m_objOption));
    EXPECT_TRUE(shown(bottom->m_objWindowButtons));
    // Registered templates are shared by the whole program, so the entry is taken out again for
    // the tests that follow.
    Engine::Templates::unregisterTemplate(path);
}

TEST_F(HudPanelsTest, BeforeTheMainTutorialTheTopBarAndWindowButtonsStayHidden) {
    // Undoes the set-up's completed tutorials, and has to come before the bars are placed, because
    // they read that state as they initialise.
    user().userTutorial().initialize();
    placeBars();
    EXPECT_FALSE(shown(top->m_uiSingleGameInfo));
    EXPECT_FALSE(shown(bottom->m_objWindowButtons));
    // Asking both bars to show brings back the option button alone: the tutorial state outranks
    // the request for the other panels.
    top->setActivePanel(true, false, 0.2f);
    bottom->setActivePanel(true, false, 0.2f);
    EXPECT_TRUE(shown(top->m_objOption));
    EXPECT_FALSE(shown(top->m_uiSingleGameInfo));
    EXPECT_FALSE(shown(bottom->m_objWindowButtons));
}

TEST_F(HudPanelsTest, ComicTapJumpsToTheNextPageStart) {
    // Each pair is the time of the tap and the time to jump to, with no value when the tap is
    // ignored. A tap at 3.0 jumps to 7.83, where the next page starts, while 8.0 falls just after
    // that start and does nothing. At 30.0 no later page is left to jump to.
    const std::pair<float, std::optional<float>> cases[] = {
        {1.0f, std::nullopt}, {3.0f, 7.83f}, {8.0f, std::nullopt}, {10.0f, 12.6f},
        {15.0f, 17.9f},       {18.5f, std::nullopt}, {21.0f, 22.5f}, {30.0f, std::nullopt}};
    for (const auto& [t, target] : cases) EXPECT_EQ(UICartoon::pageJumpTarget(t), target) << t;
}

}  // namespace
