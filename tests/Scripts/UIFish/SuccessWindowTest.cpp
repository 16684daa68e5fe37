// The catch-result window through its template: the tutorial tags of its two buttons, the first-session
// layout (keep centred, no bait button), the fish cell it fills, and keeping the fish.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/UIBaitTipBubble/UIBaitTipBubble.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindow.h"
#include "Scripts/UI/Window/UISuccessWindow/UISuccessWindowCreateData.h"
#include "tests/Scripts/UIFish/FishWindowFixture.h"
#include "tests/support/FishingFlowStandIn.h"

namespace {

using FishTest::FishWindowFixture;

class SuccessWindowTest : public FishWindowFixture {
protected:
    UISuccessWindow* open(int fishId) {
        UISuccessWindowCreateData data;
        data.fishId = fishId;
        manager->openSuccessWindow(data);
        run(0.5);
        return window<UISuccessWindow>(eWindow::SuccessWindow);
    }
};

TEST_F(SuccessWindowTest, TheTutorialFindsTheKeepButtonCentredAndTheBaitButtonByTheirTags) {
    UISuccessWindow* w = open(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(tutorials, std::vector<int>{UISuccessWindow::kMainTutorial});
    Engine::Object* keep = Engine::Object::findWithTag(UISuccessWindow::kCarryButtonTag);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep, w->m_rectCarryButton->object());
    EXPECT_NE(keep->getComponent<Engine::Button>(), nullptr);
    EXPECT_FLOAT_EQ(w->m_rectCarryButton->anchoredPosition().x, 0.0f);
    EXPECT_FALSE(w->m_rectUseBaitButton->object()->activeSelf());
    EXPECT_EQ(w->m_rectUseBaitButton->object()->tag(), UISuccessWindow::kUseBaitButtonTag);
    // The cell shows the caught fish, lit now that it is in the catalogue.
    ASSERT_NE(w->m_fishLayoutGroupItem.get(), nullptr);
    EXPECT_EQ(w->m_fishLayoutGroupItem->tableId(), 3);
    EXPECT_FLOAT_EQ(w->m_fishLayoutGroupItem->m_fishIcon->color().r, 1.0f);
    shot("success_window_first_session.png");
}

TEST_F(SuccessWindowTest, AfterTheMainTutorialBothButtonsShowAndStep800RunsOverTheBaitButton) {
    user().userTutorial().complete(UISuccessWindow::kMainTutorial);
    user().userTutorial().complete(UISuccessWindow::kBaitTipTutorial);
    crewRate(0.15f);
    patch(fish(3), &FishRow::price, 1000);
    UISuccessWindow* w = open(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(tutorials, std::vector<int>{UISuccessWindow::kBaitTipTutorial});
    Engine::Object* bait = Engine::Object::findWithTag(UISuccessWindow::kUseBaitButtonTag);
    ASSERT_NE(bait, nullptr);
    EXPECT_TRUE(bait->activeInHierarchy());
    EXPECT_NE(bait->getComponent<Engine::Button>(), nullptr);
    EXPECT_EQ(w->m_textPrice->text(), "1,000");
    EXPECT_EQ(w->m_textBonusPrice->text(), "+150");
    ASSERT_NE(w->m_baitTipBubble.get(), nullptr);
    EXPECT_TRUE(w->m_baitTipBubble->object()->activeSelf());
    shot("success_window.png");
}

TEST_F(SuccessWindowTest, KeepingTheFishPutsItInTheBagOnceTheWindowIsGone) {
    UISuccessWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    auto* keep = Engine::Object::findWithTag(UISuccessWindow::kCarryButtonTag)->getComponent<Engine::Button>();
    ASSERT_NE(keep, nullptr);
    keep->press();
    EXPECT_EQ(user().userCarry().count(), 0);
    run(0.6);
    EXPECT_EQ(window<UISuccessWindow>(eWindow::SuccessWindow), nullptr);
    ASSERT_EQ(user().userCarry().count(), 1);
    EXPECT_EQ(user().userCarry().getEnumerator().front()->fishTableId, 2);
}

// The first session's keep step over the real window: the step finds the keep button by its tag, and a
// finger on the button keeps the fish and completes the step (the lock a new player met).
TEST_F(SuccessWindowTest, TheKeepStepOfTheFirstSessionTakesAPressOnTheKeepButton) {
    canvas->addComponent<Engine::GraphicRaycaster>();
    struct StopSteps {
        ~StopSteps() { TutorialManager::instance().Dispose(); }
    } stopSteps;
    FishingFlowStandIn hooks;
    hooks.runTutorialFn = [](int step) { TutorialManager::instance().runTutorial(step, false); };
    hooks.isTutorialRunningFn = [] { return TutorialManager::instance().isRunning(); };
    hooks.runningTutorialStepFn = [] { return TutorialManager::instance().runningId(); };
    UISuccessWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    run(1.5);  // the step's delay and fade
    ASSERT_EQ(TutorialManager::instance().runningId(), UISuccessWindow::kMainTutorial);
    shot("success_window_keep_step.png");
    const Engine::Vector3 at = w->m_rectCarryButton->transform()->position();
    Engine::Input::injectTap({at.x, at.y});
    run(1.0);
    EXPECT_TRUE(user().userTutorial().isCompleted(UISuccessWindow::kMainTutorial));
    EXPECT_EQ(window<UISuccessWindow>(eWindow::SuccessWindow), nullptr);
    EXPECT_EQ(user().userCarry().count(), 1);
}

// A catch is one commit: the records it writes (catalogue, boss quest, summon, map quest, caught count) are
// committed together when the window opens, so a crash keeps all of them or none; each is on the disk.
TEST_F(SuccessWindowTest, EachCatchIsOneCommitWithAllItsRecordsOnTheDisk) {
    user().userTutorial().complete(UISuccessWindow::kMainTutorial);
    const auto* bosses = GameTableManager::instance().getTable<BossQuestTable>(eTable::BossQuest);
    ASSERT_TRUE(bosses && !bosses->rows().empty());
    ASSERT_FALSE(user().userSummon().getEnumerator().empty());
    const auto* mapQuests = GameTableManager::instance().getTable<MapQuestTable>(eTable::MapQuest);
    const UserMapQuest::Quest* quest = user().userMapQuest().getQuest(user().userMap().curMapId());
    ASSERT_TRUE(mapQuests && quest);
    const MapQuestRow* questRow = mapQuests->getRow(quest->questId);
    ASSERT_NE(questRow, nullptr);

    struct Case {
        const char* what;
        int fishId;
        eUserDataKey record;  // besides the caught count, which every catch writes
    };
    const Case cases[] = {
        {"a new fish", 2, eUserDataKey::Catalog},
        {"the boss of a quest", bosses->rows().front().fishId, eUserDataKey::BossQuest},
        {"a summon's condition fish", user().userSummon().getEnumerator().front().second.conditionFishId, eUserDataKey::Summon},
        {"the map quest's fish", questRow->questFishId, eUserDataKey::MapQuest},
    };
    Engine::Preferences& prefs = Engine::Preferences::shared();
    auto stored = [&prefs](eUserDataKey key) { return prefs.getString(UserDataKeys::name(key)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.fishId, 0);
        const std::string recordBefore = stored(c.record);
        const std::string infoBefore = stored(eUserDataKey::Info);
        const int64_t caughtBefore = user().userInfo().caughtFishCount();
        const int64_t commits = prefs.commitCount();

        UISuccessWindow* w = open(c.fishId);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(prefs.commitCount(), commits + 1);
        EXPECT_FALSE(prefs.hasPendingChanges());
        EXPECT_NE(stored(c.record), recordBefore) << "the catch did not write its record";
        EXPECT_NE(stored(eUserDataKey::Info), infoBefore);
        EXPECT_EQ(user().userInfo().caughtFishCount(), caughtBefore + 1);
        {
            // What a relaunch reads: the file itself, opened beside the game's store.
            Engine::Preferences disk(prefs.path(), Engine::Preferences::Mode::Inspect);
            for (eUserDataKey key : {c.record, eUserDataKey::Info, eUserDataKey::Catalog})
                EXPECT_EQ(disk.getString(UserDataKeys::name(key)), stored(key)) << UserDataKeys::name(key);
        }
        press(w->m_rectCarryButton->object()->getComponent<Engine::Button>());
        run(0.6);
        ASSERT_EQ(window<UISuccessWindow>(eWindow::SuccessWindow), nullptr);
    }
}

}  // namespace
