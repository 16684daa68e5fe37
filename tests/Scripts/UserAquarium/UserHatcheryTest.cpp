// The hatchery on its real-time timers: mating, growth with feeding and entertainment, packed slots, the
// daily counts and what a save and a load keep.
#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Scheduler/Schedule.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// Sample Common values: mating 600 s, entertainment 300 s at +50 %, a feeding adds 20 % of the growth
// time, 3 entertainments and 5 feedings a day. Creature 1 is an egg of 600 s, creature 4 a baby of 1,800 s.
constexpr int kEgg = 1;
constexpr int kBaby = 4;

// The markers the hatchery asks the HUD to check, in order.
struct MarkerListener {
    // Kept in order of arrival with repeats, so a marker raised twice or in the wrong order fails
    // the comparison.
    std::vector<eNotifiMarker> markers;
    void onMarker(UINotifiMarkerEventArgs& args) { markers.push_back(args.markerType); }
};

// Mating and growth run on HatcheryScheduleManager's timers, while the slots and daily counts sit
// in the hatchery module. Tests therefore look at both sides: the slot through hatchery() and the
// progress through growth(). A timer made by a create or a load shows up only after a frame, hence
// the short play(0.1) calls before growth() is used.
class UserHatcheryTest : public UserModuleFixture {
protected:
    UserHatchery& hatchery() { return user().userHatchery(); }
    HatcheryScheduleManager& timers() { return *HatcheryScheduleManager::instance(); }
    // The growth timer of a creature; frames first so queued additions are registered.
    Schedule* growth(int uid) {
        auto it = timers().creatureSchedules().find(uid);
        // Null also means that the growth has finished, since a finished timer is dropped while
        // the creature keeps its slot.
        return it == timers().creatureSchedules().end() ? nullptr : it->second.get();
    }
    // Saves, forgets every timer (a new run of the app), moves the clock and loads the record back.
    void reopenAfter(double seconds) {
        // The order matters: the record is written while the timers still exist, they are dropped
        // before the clock jumps, and loading comes last because it builds the new timers from the
        // time that has passed.
        hatchery().saveData();
        UserDataSerializer serializer;
        serializer.readAllData();
        auto stored = serializer.getData(eUserDataKey::Hatchery);
        timers().Dispose();
        advance(seconds);
        hatchery().setData(stored.get());
    }
};

TEST_F(UserHatcheryTest, FreshPlayerHasOneMatingSlotTheDefaultSlotsAndFullCounts) {
    EXPECT_EQ(hatchery().getValidMatingSlotCount(), 1);
    EXPECT_FALSE(hatchery().isMatingSlotFull(1));
    EXPECT_EQ(hatchery().getValidHatcherySlotCount(), 2);
    EXPECT_TRUE(hatchery().isHatcherySlotsEmpty());
    EXPECT_EQ(hatchery().feedCount(), 5);
    EXPECT_EQ(hatchery().entertainCount(), 3);
    EXPECT_FALSE(hatchery().getNotifyTime().has_value());
}

TEST_F(UserHatcheryTest, AMatingThatEndedWhileAwayIsCompleteRightAfterLoading) {
    ASSERT_NE(hatchery().startMating(1, now(), 7, 8), nullptr);
    EXPECT_TRUE(hatchery().isMatingSlotFull(1));
    MarkerListener listener;
    // Registered after startMating, so only the markers raised by the reload are collected.
    Corvex::Events::EventManager::AddListener(eUINotifiMarkerEvent::CheckAndShow, {&listener, &MarkerListener::onMarker});
    reopenAfter(5400);
    // No frame is played after the load: setData itself must notice that the 600 s mating ended
    // within the 5,400 s away.
    EXPECT_TRUE(hatchery().isMatingComplete(1));
    EXPECT_EQ(listener.markers, (std::vector<eNotifiMarker>{eNotifiMarker::Hatchery, eNotifiMarker::Mating}));
    const auto* egg = hatchery().createEgg(1);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->creatureType, eCreatureType::Egg);
    // Making the egg uses the finished mating up, so the same mating cannot give a second one.
    EXPECT_FALSE(hatchery().isMatingComplete(1));
}

TEST_F(UserHatcheryTest, FeedingAddsAShareOfTheGrowthTimeAndTheCountStopsAtZero) {
    const auto* slot = hatchery().createCreature(kEgg, now(), 0.0);
    ASSERT_NE(slot, nullptr);
    const int uid = slot->creatureUID;
    play(60.0);
    ASSERT_NE(growth(uid), nullptr);
    EXPECT_NEAR(growth(uid)->elapsedDeltaTime(), 60.0, 0.2);
    hatchery().ApplyFeeding(false);
    EXPECT_NEAR(growth(uid)->elapsedDeltaTime(), 180.0, 0.2);  // + 20 % of 600 s
    EXPECT_EQ(hatchery().feedCount(), 4);
    // Six calls against four feedings left: the count must stop at 0 and not reach -2. The four
    // bring the progress to 180 + 4 × 120 = 660 s, past the egg's 600 s, so the timer is not
    // looked at again.
    for (int i = 0; i < 6; ++i) hatchery().ApplyFeeding(false);
    EXPECT_EQ(hatchery().feedCount(), 0);
}

TEST_F(UserHatcheryTest, ATutorialFeedingFinishesTheGrowthAtTheNextFrame) {
    const int uid = hatchery().createCreature(kEgg, now(), 0.0)->creatureUID;
    play(0.1);
    hatchery().ApplyFeeding(true);
    // The feeding only fills the progress; the timer finishes and is dropped when a frame runs.
    play(0.1);
    EXPECT_EQ(growth(uid), nullptr);  // done and dropped
    // The grown egg stays in its slot until evolveBaby turns it into a baby.
    ASSERT_NE(hatchery().getHatcherySlot(uid), nullptr);
    const auto* baby = hatchery().evolveBaby(uid);
    ASSERT_NE(baby, nullptr);
    EXPECT_EQ(baby->creatureType, eCreatureType::Baby);
}

TEST_F(UserHatcheryTest, EntertainmentSpeedsEveryGrowthUpUntilItEnds) {
    const int uid = hatchery().createCreature(kEgg, now(), 0.0)->creatureUID;
    play(0.1);
    hatchery().startEntertain(now());
    EXPECT_EQ(hatchery().entertainCount(), 2);
    hatchery().addHatcherySlot();
    const auto* egg = hatchery().createEgg(1);  // made during the entertainment
    ASSERT_NE(egg, nullptr);
    const int second = egg->creatureUID;
    play(10.0);
    EXPECT_FLOAT_EQ(growth(uid)->getSpeed(), 1.5f);
    // The speed-up must reach creatures added after the entertainment began, not only those
    // growing at its start.
    EXPECT_FLOAT_EQ(growth(second)->getSpeed(), 1.5f);
    // Ends 10 s after the 300 s entertainment. The first egg is then at about 300 × 1.5 + 10 = 460
    // s of its 600 s, so its timer still exists for the speed check.
    play(300.0);
    EXPECT_FLOAT_EQ(growth(uid)->getSpeed(), 1.0f);
}

TEST_F(UserHatcheryTest, RemovingACreatureMovesTheOthersUpAndFreesItsUid) {
    hatchery().addHatcherySlot();
    const int egg = hatchery().createCreature(kEgg, now(), 0.0)->creatureUID;
    const int baby = hatchery().createCreature(kBaby, now(), 0.0)->creatureUID;
    EXPECT_EQ(egg, 1);
    EXPECT_EQ(baby, 2);
    hatchery().removeCreature(egg);
    const auto& slots = hatchery().hatcherySlots();
    // Slots are keyed from 1. The baby moves from slot 2 to slot 1 and keeps uid 2, so its timer
    // is still found.
    EXPECT_EQ(slots.at(1).creatureUID, 2);
    EXPECT_EQ(slots.at(1).creatureType, eCreatureType::Baby);
    // A type id of 0 marks an empty slot.
    EXPECT_EQ(slots.at(2).creatureTypeById, 0);
    // The freed uid 1 is the next one handed out, ahead of uids not used so far.
    EXPECT_EQ(hatchery().createCreature(kEgg, now(), 0.0)->creatureUID, 1);
    hatchery().removeCreature(77);  // held by no slot
    EXPECT_EQ(hatchery().getCreatureCount(), 2);
}

TEST_F(UserHatcheryTest, NotifyTimeIsTheSoonestBabyEggsLeftOut) {
    // Three creatures follow and a fresh player has two slots.
    hatchery().addHatcherySlot();
    hatchery().createCreature(kBaby, now().addSeconds(-(1800 - 120)), 0.0);
    hatchery().createCreature(kBaby, now().addSeconds(-(1800 - 40)), 0.0);
    // With 10 s left the egg would be the soonest of all, so a result near 40 s shows that eggs
    // are skipped.
    hatchery().createCreature(kEgg, now().addSeconds(-(600 - 10)), 0.0);
    play(0.1);
    const auto when = hatchery().getNotifyTime();
    ASSERT_TRUE(when.has_value());
    EXPECT_NEAR((*when - now()).totalSeconds(), 39.9, 0.3);
}

TEST_F(UserHatcheryTest, DailyCountsRefillWhenADayPassedSinceTheStoredReset) {
    UserHatcheryData::Data data;
    data.feedCount = 1;
    data.entertainCount = 0;
    data.matingSlotCount = 1;
    data.hatcherySlotCount = 2;
    // Any reset day before today refills both counts to 5 and 3, however many days have passed.
    data.resetBuffUsageTime = now().date().addDays(-3);
    hatchery().setData(&data);
    EXPECT_EQ(hatchery().feedCount(), 5);
    EXPECT_EQ(hatchery().entertainCount(), 3);
    // With the reset already done today the stored 1 and 0 stand, so restarting the app gives no
    // new uses.
    data.resetBuffUsageTime = now().date();
    hatchery().setData(&data);
    EXPECT_EQ(hatchery().feedCount(), 1);
    EXPECT_EQ(hatchery().entertainCount(), 0);
}

TEST_F(UserHatcheryTest, GrowthProgressIsCountedOnceAcrossASaveAndALoad) {
    const int uid = hatchery().createCreature(kBaby, now(), 0.0)->creatureUID;
    play(100.0);
    hatchery().ApplyFeeding(false);  // + 360 s
    // 100 s played plus 20 % of 1,800 s gives 460 s. That is 360 s more than the clock shows, so
    // progress cannot be worked out from the start time alone.
    const double atSave = growth(uid)->elapsedDeltaTime();
    EXPECT_NEAR(atSave, 460.0, 0.3);
    reopenAfter(200);
    play(0.1);
    ASSERT_NE(growth(uid), nullptr);
    // Only the 200 s away are added, giving 660 s. Counting from the real start 300 s ago on top
    // of the saved progress would give 760 s.
    EXPECT_NEAR(growth(uid)->elapsedDeltaTime(), atSave + 200.0, 1.2);
}

TEST_F(UserHatcheryTest, AnOlderRecordWithProgressFromTheRealStartIsNotCountedTwice) {
    UserHatcheryData::Data data;
    data.matingSlotCount = 1;
    data.hatcherySlotCount = 2;
    data.feedCount = 5;
    data.entertainCount = 3;
    data.resetBuffUsageTime = now().date();
    UserHatcheryData::HatcherySlotData slot;
    slot.creatureType = eCreatureType::Baby;
    slot.creatureTypeById = kBaby;
    slot.growthStartTime = now().addSeconds(-500);
    // The start lies 500 s back and already covers these 400 s. Adding both would give 900 s; the
    // load has to arrive at 500 s.
    slot.elpasedTime = 400;  // saved 100 s ago
    data.hatcherySlotDatas.push_back(slot);
    hatchery().setData(&data);
    play(0.1);
    // The record holds no uid, so the one given at loading is read from the slot.
    const int uid = hatchery().hatcherySlots().at(1).creatureUID;
    ASSERT_NE(growth(uid), nullptr);
    EXPECT_NEAR(growth(uid)->elapsedDeltaTime(), 500.0, 1.0);
}

TEST_F(UserHatcheryTest, ARestoredEntertainmentGoesOnWithoutTakingAnotherUse) {
    hatchery().createCreature(kEgg, now(), 0.0);
    hatchery().startEntertain(now());
    EXPECT_EQ(hatchery().entertainCount(), 2);
    reopenAfter(60);
    // Restoring must not go through the path that takes a use, or each restart during an
    // entertainment would cost one.
    EXPECT_EQ(hatchery().entertainCount(), 2);
    play(0.1);
    const int uid = hatchery().hatcherySlots().at(1).creatureUID;
    ASSERT_NE(growth(uid), nullptr);
    // 60 s of the 300 s have passed, so the +50 % still applies to the rebuilt timer.
    EXPECT_FLOAT_EQ(growth(uid)->getSpeed(), 1.5f);
}

// What the mating slot and the hatchery slots hold is on disk right after each step, without a later
// save of the modules: a relaunch in between neither loses a parent, an egg or a baby, nor doubles one.
TEST_F(UserHatcheryTest, EveryMatingAndGrowthStepIsStoredAtOnce) {
    // Reads the store afresh on every call, so each check sees the last write and not a copy taken
    // earlier. The result is returned by value and outlives the record it came from.
    auto storedMating = [this] { return stored<UserHatcheryData>(eUserDataKey::Hatchery)->matingDatas.at(0); };
    auto storedCreatures = [this] {
        std::vector<eCreatureType> out;
        // Held in a variable because the loop walks a list inside the record, which has to stay
        // alive until the loop ends.
        const auto record = stored<UserHatcheryData>(eUserDataKey::Hatchery);
        for (const auto& s : record->hatcherySlotDatas)
            if (s.creatureTypeById > 0) out.push_back(s.creatureType);
        return out;
    };
    ASSERT_NE(hatchery().startMating(1, now(), 7, 8), nullptr);
    EXPECT_EQ(storedMating().fishId_1, 7);
    EXPECT_EQ(storedMating().fishId_2, 8);
    EXPECT_TRUE(storedMating().matingStartTime.has_value());

    play(601.0);
    ASSERT_TRUE(hatchery().isMatingComplete(1));
    const auto* egg = hatchery().createEgg(1);
    ASSERT_NE(egg, nullptr);
    // The flag is cleared in the same stored state that holds the egg. Were it still set, a
    // relaunch could make a second egg from one mating.
    EXPECT_FALSE(storedMating().matingComplete);
    EXPECT_EQ(storedCreatures(), (std::vector<eCreatureType>{eCreatureType::Egg}));

    ASSERT_NE(hatchery().evolveBaby(egg->creatureUID), nullptr);
    // The baby replaces the egg in its slot, so exactly one creature is stored.
    EXPECT_EQ(storedCreatures(), (std::vector<eCreatureType>{eCreatureType::Baby}));

    // A stored parent taken back out of the slot: the second stays.
    hatchery().removeMatingFish(1, 0);
    EXPECT_EQ(storedMating().fishId_1, 0);
    EXPECT_EQ(storedMating().fishId_2, 8);
    hatchery().removeMatingFish(1, 1);
    EXPECT_EQ(storedMating().fishId_2, 0);
}

}  // namespace
