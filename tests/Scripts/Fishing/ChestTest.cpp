// The floating chest: its weighted reward, the pick-up by hook or boat, the full chest list and the
// respawn on its wall-clock work.
#include <gtest/gtest.h>

#include <map>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/EventBus/FishingEventArgs.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Fishing/Chest.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IChestScreens.h"
#include "tests/support/ServiceRecorder.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/User/UserChest.h"
#include "tests/Scripts/Fishing/FishFieldFixture.h"

namespace {

using Engine::Vector3;
using FishFieldTest::FishFieldFixture;

// The tutorial's chest step and the HUD's chest row as a pick-up reaches them.
class ChestScreens : public IChestTutorial, public IChestRow {
public:
    struct RowItem {
        int chestUid;
        int chestId;
        Vector3 from;
    };
    // Both overrides only record what they are given, in order of arrival, so a test can compare
    // whole sequences and also notice a call that should not have come.
    void runTutorial(eTutorial step) override { steps.push_back(step); }
    bool addChestRowItem(int chestUid, int chestId, Vector3 from) override {
        rows.push_back({chestUid, chestId, from});
        return true;
    }
    std::vector<eTutorial> steps;
    std::vector<RowItem> rows;
};

class ChestTest : public FishFieldFixture {
protected:
    // Builds a chest from its numbered template, id 1 giving "Chest/Chest_0001", under a holder
    // already moved to `at`; that is the place it later floats back to. The uid is set before
    // initialize() and later identifies the respawn work. Returns null when the template gives no
    // object or no Chest, so callers assert the result.
    Chest* makeChest(int chestId, Vector3 at, int uid = 1) {
        char path[32];
        std::snprintf(path, sizeof path, "Chest/Chest_%04d", chestId);
        Engine::Object* holder = Engine::Object::create("Field");
        holder->transform()->setPosition(at);
        Engine::Object* o = FishingAssets::instantiate(path, holder);
        Chest* chest = o ? o->getComponent<Chest>() : nullptr;
        if (chest) {
            chest->setUid(uid);
            chest->initialize();
        }
        return chest;
    }
    // A collider with a tag, as the hook's or the boat's.
    Engine::Collider* toucher(const char* tag) {
        // Tests pass this straight to onTriggerEnter, without a physics step. The objects differ
        // only in name and tag, and the tag decides whether the chest reacts.
        Engine::Object* o = Engine::Object::create(tag);
        o->setTag(tag);
        return o->addComponent<Engine::BoxCollider>();
    }
    // The analytics the chests log, since the services became one registry.
    TestSupport::ServiceRecorder services;
};

TEST_F(ChestTest, RewardsAreDrawnByWeightWithCountsBelowTheUpperBound) {
    const auto& rows = GameTableManager::instance().getTable<ChestContentsTable>(eTable::ChestContents)->getRows(1);
    ASSERT_GE(rows.size(), 2u);
    double total = 0;
    for (const auto* r : rows) total += r->probability;
    std::map<int, int> byItem;
    const int draws = 4000;
    // With 4000 draws the standard error of a share is at most about 0.008, so the tolerance of
    // 0.03 below is nearly four times that: random noise rarely trips it, a wrong weight does.
    for (int i = 0; i < draws; ++i) {
        int itemId = 0, count = 0;
        ASSERT_TRUE(Chest::pickReward(1, itemId, count));
        const ChestContentsRow* drawn = nullptr;
        for (const auto* r : rows)
            if (r->itemId == itemId) drawn = r;
        ASSERT_NE(drawn, nullptr) << itemId;
        EXPECT_GE(count, drawn->rewardMin);
        // The upper bound is exclusive: a row of 1 to 3 gives 1 or 2. When both bounds are equal
        // no count could satisfy both checks, so the upper one is left out.
        if (drawn->rewardMax > drawn->rewardMin) {
            EXPECT_LT(count, drawn->rewardMax);
        }
        ++byItem[itemId];
    }
    std::map<int, double> expected;
    // Shares of rows with the same item are added up, and dividing by the total means the weights
    // need not sum to any fixed number.
    for (const auto* r : rows) expected[r->itemId] += r->probability / total;
    for (const auto& [item, share] : expected)
        EXPECT_NEAR(byItem[item] / static_cast<double>(draws), share, 0.03) << "item " << item;
    // Both start at 7 so that the zeros afterwards prove the failed call cleared them and did not
    // just leave them alone.
    int itemId = 7, count = 7;
    EXPECT_FALSE(Chest::pickReward(999, itemId, count));  // no contents
    EXPECT_EQ(itemId, 0);
    EXPECT_EQ(count, 0);
}

TEST_F(ChestTest, TheHookPicksTheChestUpAndItFloatsBackAfterItsRespawnTime) {
    Chest* chest = makeChest(1, {12, -0.15f, 0}, 3);
    ASSERT_NE(chest, nullptr);
    // A touch by any other tag has to leave everything as it was: the chest stays afloat and the
    // user's list stays empty.
    chest->onTriggerEnter(*toucher("Fish"));  // not the hook or the boat
    EXPECT_TRUE(chest->object()->activeSelf());
    EXPECT_TRUE(user().userChest().getEnumerator().empty());

    chest->onTriggerEnter(*toucher("Hook"));
    EXPECT_FALSE(chest->object()->activeSelf());
    ASSERT_EQ(user().userChest().getEnumerator().size(), 1u);
    const auto& held = user().userChest().getEnumerator().begin()->second;
    EXPECT_EQ(held.tableId, 1);
    EXPECT_GT(held.rewardCount, 0);
    EXPECT_EQ(sounds, (std::vector<int>{Chest::kGetSound}));
    ASSERT_FALSE(services.record().events.empty());
    // The event name follows the chest's table id: 1 logs the silver chest here, 2 the gold one in
    // the physics test below.
    EXPECT_EQ(services.record().events.back().name, "EventGetSilverChest");
    // The work is filed under the chest's own uid, 3 here, so several chests can wait for their
    // return at the same time.
    ASSERT_NE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnChest, 3), nullptr);

    // Moved while hidden, so that the final position check shows the chest returning to its
    // starting point and not just reappearing where it was left.
    chest->transform()->setPosition({40, 3, 0});  // wherever it drifted
    // The respawn is bracketed: still gone after 59 s, back by 60.5 s.
    play(59.0);
    EXPECT_FALSE(chest->object()->activeSelf());
    play(1.5);
    EXPECT_TRUE(chest->object()->activeSelf());
    EXPECT_EQ(chest->transform()->position(), (Vector3{12, -0.15f, 0}));
}

TEST_F(ChestTest, APickUpStartsTheChestTutorialAndHandsTheChestRowItsItemFromWhereTheChestFloated) {
    ChestScreens screens;
    // One recorder is installed under both interfaces, each for the length of this test, so
    // `screens` has to be declared before them and outlive them.
    ScopedService<IChestTutorial> tutorialInstalled(&screens);
    ScopedService<IChestRow> rowInstalled(&screens);
    Chest* chest = makeChest(2, {12, -0.15f, 0}, 4);
    ASSERT_NE(chest, nullptr);
    chest->onTriggerEnter(*toucher("Boat"));
    EXPECT_EQ(screens.steps, (std::vector<eTutorial>{eTutorial::Chest}));
    ASSERT_EQ(screens.rows.size(), 1u);
    ASSERT_EQ(user().userChest().getEnumerator().size(), 1u);
    // The row item carries the key under which the user's list holds the chest, so the row can
    // find that entry again.
    EXPECT_EQ(screens.rows[0].chestUid, user().userChest().getEnumerator().begin()->first);
    EXPECT_EQ(screens.rows[0].chestId, 2);
    EXPECT_EQ(screens.rows[0].from, (Vector3{12, -0.15f, 0}));

    // With the list full the step is still offered, but no row item comes.
    const int max = user().userChest().maxChest();
    // Starts from the number already held, so the list ends exactly full: with room for four and
    // one picked up, three more are acquired.
    for (int i = static_cast<int>(user().userChest().getEnumerator().size()); i < max; ++i) {
        int uid = 0;
        ASSERT_TRUE(user().userChest().acquireChest(1, uid, 1, 10));
    }
    Chest* second = makeChest(1, {14, -0.15f, 0}, 5);
    ASSERT_NE(second, nullptr);
    second->onTriggerEnter(*toucher("Hook"));
    // A chest that cannot be taken stays afloat, yet the tutorial step has been offered a second
    // time by then, so that step does not depend on a successful pick-up.
    EXPECT_TRUE(second->object()->activeSelf());
    EXPECT_EQ(screens.steps, (std::vector<eTutorial>{eTutorial::Chest, eTutorial::Chest}));
    EXPECT_EQ(screens.rows.size(), 1u);
}

TEST_F(ChestTest, TheHooksBodyRunningIntoTheChestInThePhysicsStepPicksItUp) {
    Chest* chest = makeChest(2, {12, -0.15f, 0});
    ASSERT_NE(chest, nullptr);
    Engine::Object* hook = Engine::Object::create("PlayerHook");
    hook->setTag("Hook");
    hook->transform()->setPosition({8, -0.15f, 0});
    hook->addComponent<Engine::SphereCollider>()->setRadius(0.2f);
    auto* body = hook->addComponent<Engine::Rigidbody>();
    body->setUseGravity(false);
    // A kinematic body goes where movePosition sends it and is not pushed aside by the chest, so
    // the contact depends on the path alone.
    body->setKinematic(true);
    // The hook starts 4 units away and moves 0.05 a frame, so it meets the chest's centre after 80
    // frames, and earlier with its radius. 120 frames would carry it to x = 13.95, past the chest;
    // the loop ends as soon as the chest is gone.
    for (int i = 0; i < 120 && chest->object()->activeSelf(); ++i) {
        body->movePosition({8.0f + 0.05f * static_cast<float>(i), -0.15f, 0.0f});
        frame(0.02f);
    }
    EXPECT_FALSE(chest->object()->activeSelf());
    ASSERT_EQ(user().userChest().getEnumerator().size(), 1u);
    EXPECT_EQ(user().userChest().getEnumerator().begin()->second.tableId, 2);
    EXPECT_EQ(services.record().events.back().name, "EventGetGoldChest");
}

TEST_F(ChestTest, WithTheChestListFullTheChestStaysAndEachTouchSaysSo) {
    const int max = user().userChest().maxChest();
    ASSERT_GT(max, 0);
    // Fills the list to its limit directly through the user's data, so no chest in the scene is
    // involved and no pick-up sound is recorded before the touches.
    for (int i = 0; i < max; ++i) {
        int uid = 0;
        ASSERT_TRUE(user().userChest().acquireChest(1, uid, 1, 10));
    }
    std::vector<std::string> texts;
    Corvex::Events::EventManager::AddListener(
        eUITriggerTextEvent::Pop, Corvex::Events::EventHandler::bind(this, 1, [&texts](Corvex::Events::BaseEventArgs& a) {
            // The cast relies on the Pop key being raised with this argument class.
            texts.push_back(static_cast<UITriggerTextPopEventArgs&>(a).desc);
        }));
    Chest* chest = makeChest(2, {12, -0.15f, 0});
    ASSERT_NE(chest, nullptr);
    chest->onTriggerEnter(*toucher("Boat"));
    chest->onTriggerEnter(*toucher("Boat"));
    EXPECT_TRUE(chest->object()->activeSelf());
    // Two touches give two texts and two sounds: the message is neither held back nor merged when
    // it repeats.
    EXPECT_EQ(texts, (std::vector<std::string>(2, StringHelper::get(Chest::kFullTextId))));
    EXPECT_EQ(sounds, (std::vector<int>{Chest::kFullSound, Chest::kFullSound}));
    // The chest never left, so nothing may be scheduled under its uid, which is makeChest's
    // default of 1.
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::RespawnChest, 1), nullptr);
}

}  // namespace
