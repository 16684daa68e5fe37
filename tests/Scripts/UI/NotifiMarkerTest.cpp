/*
 * Drives UINotifiMarker through its two refresh events and checks when its object is on or off.
 * The first test walks a table of marker types: each entry has one function that makes the user
 * model meet the type's condition and one that undoes it, and the static isShow result is compared
 * with what a live marker shows. Changing the model alone isn't expected to move a marker; the
 * tests raise CheckAndShow or CheckAndShowAll afterwards and then read the object's active flag.
 * The remaining tests cover passing time, foreign event types, types without a condition, and the
 * untouched model.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Scheduler/Scheduler.h"
#include "Scripts/UI/NotifiMarker/UINotifiMarker.h"
#include "tests/support/SocialLoginStandIn.h"
#include "tests/support/UserModuleFixture.h"

namespace {

using Corvex::Events::EventManager;
using Corvex::Events::EventManagerEx;

// Sends one refresh event. CheckAndShow is matched against markerType; the CheckAndShowAll calls
// here pass None, since that event reaches markers whatever their type.
void raise(eUINotifiMarkerEvent type, eNotifiMarker markerType) {
    EventManagerEx::Invoke(EventManager::Allocate<UINotifiMarkerEventArgs>()->Config(type, markerType));
}

class NotifiMarkerTest : public UserModuleFixture {
protected:
    // The marker decides its visibility while setActive(true) runs, so the returned object may
    // already be inactive again. The caller may read shown() straight away, with no frame in
    // between.
    UINotifiMarker* marker(eNotifiMarker type) {
        Engine::Object* o = Engine::Object::create("Marker");
        // Set before it wakes, as the layout does.
        o->setActive(false);
        auto* m = o->addComponent<UINotifiMarker>();
        m->m_markerType = type;
        o->setActive(true);
        return m;
    }
    // A marker hides by switching off its own object, so activeSelf is the whole visible state.
    static bool shown(UINotifiMarker* m) { return m->object()->activeSelf(); }
    // Gives 0 for an empty collection, which keeps begin() from being dereferenced on nothing.
    static int firstId(const UserOwnedItems& items) {
        return items.getEnumerator().empty() ? 0 : items.getEnumerator().begin()->first;
    }
};

// Two open mating slots with the given completion, no creatures.
void setMatings(User& u, bool first, bool second) {
    // The list is resized to the slot count before it is indexed; both must stay at 2 for the two
    // flags to describe open slots.
    UserHatcheryData::Data data;
    data.matingSlotCount = 2;
    data.matingDatas.resize(2);
    data.matingDatas[0].matingComplete = first;
    data.matingDatas[1].matingComplete = second;
    u.userHatchery().setData(&data);
}

// One row of the condition table. Both functions run more than once per row, so each must reach
// its state from whatever the other left behind.
struct Case {
    const char* name;
    eNotifiMarker type;
    std::function<void(User&)> makeTrue;
    std::function<void(User&)> makeFalse;
};

TEST_F(NotifiMarkerTest, EachMarkerShowsExactlyWhileItsConditionHoldsAfterItsEvent) {
    // Declared ahead of the table because the Facebook row captures it by reference and flips
    // loggedIn; it has to live as long as the rows are used.
    SocialLoginStandIn facebook(2);
    const int bossQuestId = 1;
    const Case cases[] = {
        {"Ranking", eNotifiMarker::Ranking, [](User& u) { u.userProfile().needOpenRankingWindow = true; },
         [](User& u) { u.userProfile().needOpenRankingWindow = false; }},
        {"Costume", eNotifiMarker::Costume,
         [&](User& u) { u.userCostume().setNewAcquired(firstId(u.userCostume()), true); },
         [&](User& u) { u.userCostume().setNewAcquired(firstId(u.userCostume()), false); }},
        {"Boat", eNotifiMarker::Boat, [](User& u) { u.userCurrency().setGold(1'000'000'000'000LL); },
         [](User& u) { u.userCurrency().setGold(0); }},
        {"Crew", eNotifiMarker::Crew, [](User& u) { u.userCurrency().setGold(1'000'000'000'000LL); },
         [](User& u) { u.userCurrency().setGold(0); }},
        {"OptionItem", eNotifiMarker::OptionItem, [](User& u) { u.userCurrency().setGold(1'000'000'000'000LL); },
         [](User& u) { u.userCurrency().setGold(0); }},
        {"Equipment", eNotifiMarker::Equipment, [](User& u) { u.userCurrency().setGold(1'000'000'000'000LL); },
         [](User& u) { u.userCurrency().setGold(0); }},
        {"Upgrade", eNotifiMarker::Upgrade, [](User& u) { u.userCurrency().setGold(1'000'000'000'000LL); },
         [](User& u) { u.userCurrency().setGold(0); }},
        {"BossQuest", eNotifiMarker::BossQuest, [&](User& u) { u.userBossQuest().setHunted(bossQuestId); },
         [](User& u) { u.userBossQuest().resetData(); }},
        {"Book", eNotifiMarker::Book, [&](User& u) { u.userBossQuest().setHunted(bossQuestId); },
         [](User& u) { u.userBossQuest().resetData(); }},
        {"Fishnet", eNotifiMarker::Fishnet,
         [](User& u) {
             // The count only has to be enough to meet the Fishnet condition; the isShow assertion
             // after makeTrue fails if it isn't.
             for (int i = 0; i < 200; ++i) u.userCarry().addFish(1);
         },
         [](User& u) { u.userCarry().removeAllFish(); }},
        {"Facebook", eNotifiMarker::Facebook, [&](User&) { facebook.loggedIn = false; },
         [&](User&) { facebook.loggedIn = true; }},
        {"Summon", eNotifiMarker::Summon,
         [](User& u) {
             // Inside a lambda this assertion leaves just the lambda. The test body carries on and
             // then stops at its own isShow check.
             ASSERT_FALSE(u.userSummon().getEnumerator().empty());
             const auto& first = u.userSummon().getEnumerator().front().second;
             // Sets the count of the first summon to its own maximum, so the row follows the
             // table's numbers instead of repeating them.
             u.userSummon().setConditionCount(first.conditionFishId, first.maxConditionCount);
         },
         [](User& u) { u.userSummon().resetData(); }},
        {"Mating", eNotifiMarker::Mating, [](User& u) { setMatings(u, true, false); },
         // Only the first mating slot counts.
         [](User& u) { setMatings(u, false, true); }},
        {"Hatchery", eNotifiMarker::Hatchery, [](User& u) { setMatings(u, true, false); },
         [](User& u) { setMatings(u, false, true); }},
        {"SeasonPass", eNotifiMarker::SeasonPass,
         [](User& u) {
             // start() alone is also the row's makeFalse, so beginning with it gives the same
             // starting point on each repeat before the keys are added.
             u.userSeasonPass().start();
             for (int i = 0; i < 300; ++i) u.userSeasonPass().acquireKeyBuffer(1);
         },
         [](User& u) { u.userSeasonPass().start(); }},
        {"Map", eNotifiMarker::Map,
         [](User& u) {
             // Resetting first makes the second makeTrue acquire map 2 anew instead of finding it
             // already owned.
             u.userMap().resetData();
             u.userMap().acquire(2);
         },
         [](User& u) { u.userMap().resetData(); }},
        {"Aquarium", eNotifiMarker::Aquarium,
         [](User& u) {
             const int aquarium = u.userInfo().curAquariumId();
             // Fish are added just when the aquarium is empty, so repeating makeTrue doesn't pile
             // them up.
             if (u.userAquarium().isFishEmpty(aquarium)) u.userAquarium().addFishes(aquarium, {1});
             // The fish-end scheduler exists and has no work left.
             auto* schedulers = GameSchedulerManager::instance();
             // A scheduler comes into being with a piece of work, here key 999 lasting an hour.
             // That work is removed below, leaving the scheduler present but empty.
             schedulers->CreateScheduler(eScheduler::AquariumFishEnd, 999, now(), Engine::TimeSpan::fromHours(1),
                                         nullptr);
             // Keys are collected first and removed in a second loop, because removing work while
             // walking the same enumeration could invalidate the iteration.
             std::vector<int> keys;
             for (const auto& [key, work] : schedulers->GetScheduler(eScheduler::AquariumFishEnd)->GetScheduleEnumerator())
                 keys.push_back(key);
             for (int key : keys) schedulers->RemoveScheduleWork(eScheduler::AquariumFishEnd, key);
         },
         [](User&) { GameSchedulerManager::instance()->RemoveScheduler(eScheduler::AquariumFishEnd); }},
        {"Survival", eNotifiMarker::Survival, [](User& u) { u.userSurvival().setFail(); },
         [](User& u) {
             u.userSurvival().initialize();
             u.userSurvival().setNextEventTime();
         }},
    };
    // Each row goes false, true, false, true, false: the first marker sees the first three states,
    // and a second one is created during the fourth.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User& u = user();
        c.makeFalse(u);
        // isShow returns an optional, so comparing with false also fails on an empty result. A
        // fatal assertion is used since the marker checks below mean nothing if the condition
        // itself is wrong.
        ASSERT_EQ(UINotifiMarker::isShow(c.type), false);
        UINotifiMarker* m = marker(c.type);
        EXPECT_FALSE(shown(m));
        c.makeTrue(u);
        ASSERT_EQ(UINotifiMarker::isShow(c.type), true);
        // Shown after one of its two events, whichever the change raised itself.
        raise(eUINotifiMarkerEvent::CheckAndShow, c.type);
        EXPECT_TRUE(shown(m));
        c.makeFalse(u);
        // Hiding is tested through the other event, so each row exercises both.
        raise(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
        EXPECT_FALSE(shown(m));
        // A marker made while the condition holds shows at once.
        c.makeTrue(u);
        // The first marker still exists here, hidden, and both receive the next event.
        UINotifiMarker* late = marker(c.type);
        EXPECT_TRUE(shown(late));
        c.makeFalse(u);
        raise(eUINotifiMarkerEvent::CheckAndShow, c.type);
        EXPECT_FALSE(shown(late));
        // Destroyed at once, so that no marker of this row is listening when the next row raises
        // its events.
        Engine::Object::destroyImmediate(m->object());
        Engine::Object::destroyImmediate(late->object());
    }
}

TEST_F(NotifiMarkerTest, MarkersNeverPollAndAnEventOfAnotherTypeLeavesThemAlone) {
    user().userProfile().needOpenRankingWindow = false;
    UINotifiMarker* ranking = marker(eNotifiMarker::Ranking);
    EXPECT_FALSE(shown(ranking));
    user().userProfile().needOpenRankingWindow = true;
    // The condition already holds, yet time passing alone must leave the marker hidden.
    Engine::Driver::run(5);
    EXPECT_FALSE(shown(ranking));
    raise(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Survival);
    EXPECT_FALSE(shown(ranking));
    raise(eUINotifiMarkerEvent::CheckAndShow, eNotifiMarker::Ranking);
    EXPECT_TRUE(shown(ranking));
    // Hidden markers keep listening.
    user().userProfile().needOpenRankingWindow = false;
    raise(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
    EXPECT_FALSE(shown(ranking));
    user().userProfile().needOpenRankingWindow = true;
    raise(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
    EXPECT_TRUE(shown(ranking));
    // Gone: its handlers go too.
    const size_t before = EventManager::listenerCount(eUINotifiMarkerEvent::CheckAndShow);
    Engine::Object::destroyImmediate(ranking->object());
    EXPECT_EQ(EventManager::listenerCount(eUINotifiMarkerEvent::CheckAndShow), before - 1);
}

TEST_F(NotifiMarkerTest, NoneAndFriendAlwaysHideAndAnUnknownTypeChangesNothing) {
    // Both types are checked on waking and again after an event that reaches all markers.
    for (eNotifiMarker type : {eNotifiMarker::None, eNotifiMarker::Friend}) {
        UINotifiMarker* m = marker(type);
        EXPECT_FALSE(shown(m));
        raise(eUINotifiMarkerEvent::CheckAndShowAll, eNotifiMarker::None);
        EXPECT_FALSE(shown(m));
    }
    // The number 20 matches no handled type, so isShow gives nullopt and the marker keeps the
    // active state that marker() gave it. That is why it is shown, not hidden.
    UINotifiMarker* unknown = marker(static_cast<eNotifiMarker>(20));
    EXPECT_TRUE(shown(unknown));
    EXPECT_EQ(UINotifiMarker::isShow(static_cast<eNotifiMarker>(20)), std::nullopt);
}

// Unlike the table test, nothing prepares the model here, so this covers the state the fixture
// itself provides.
TEST_F(NotifiMarkerTest, DefaultModelHidesTheHatcheryMatingSeasonPassAndAquariumMarkers) {
    // No aquarium fish-end scheduler, no mating done, no creature, no season running.
    for (eNotifiMarker type : {eNotifiMarker::Hatchery, eNotifiMarker::Mating, eNotifiMarker::SeasonPass,
                               eNotifiMarker::Aquarium}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(UINotifiMarker::isShow(type), false);
        EXPECT_FALSE(shown(marker(type)));
    }
}

}  // namespace
