// Aquarium fish earning gold on wall-clock works: packed slots and uids, the safe's cap, feeding, and the
// catch-up of gold and life after the app was closed.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// Fish 7 of the sample tables: collect 1 gold a second for a life of 1,200 s.
constexpr int kFish = 7;
constexpr int kLife = 1200;

// Each test starts from a fresh player or hands setData a record built by hand. Gold and life hang
// on scheduler works, so play lets them tick, while moveTo and advance shift the clock as if the
// app had been closed. What happened in that gap is settled by the next setData.
class UserAquariumTest : public UserModuleFixture {
protected:
    UserAquarium& aquarium() { return user().userAquarium(); }
    // For AquariumFishEnd the key is the fish's uid, not its slot. The result is null once the
    // work has been removed, so tests check it before using it.
    ScheduleWork* work(eScheduler kind, int key) { return GameSchedulerManager::instance()->GetScheduleWork(kind, key); }

    // A stored aquarium 1 with four open slots and one fish whose life started at lifeStart, saved at saveTime.
    UserAquariumData::Data record(Engine::DateTime lifeStart, Engine::DateTime saveTime, int64_t safe = 0) {
        // No uid is set on the fish. Loading hands one out, and the tests then find its works
        // under key 1.
        UserAquariumData::Data data;
        UserAquariumData::AquariumData one;
        one.tableId = 1;
        one.slotCount = 4;
        one.safeGold = safe;
        UserAquariumData::AquariumFishData fish;
        fish.fishId = kFish;
        fish.fishEndStartSchedulerTime = text(lifeStart);
        // The moment up to which gold has been paid; a load pays from here on, and lifeStart only
        // decides where that ends.
        fish.fishCollectFinalSchedulerTime = text(saveTime);
        one.fishDatas.push_back(fish);
        data.aquariumDatas.push_back(one);
        return data;
    }
};

TEST_F(UserAquariumTest, FreshPlayerHasTheDefaultSlotsAndUidsFromOne) {
    EXPECT_EQ(aquarium().getSlotCount(1), 4);
    EXPECT_EQ(aquarium().getSlotCount(2), 2);
    EXPECT_TRUE(aquarium().isFishEmpty(1));
    EXPECT_EQ(aquarium().getSafeGold(1), 0);
    EXPECT_FALSE(aquarium().isMaxSlot(1));
    const auto* first = aquarium().addFish(1, kFish);
    const auto* second = aquarium().addFish(1, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->uid, 1);
    EXPECT_EQ(second->uid, 2);
    EXPECT_EQ(aquarium().getFishcount(1), 2);
    // addFish stores the record itself, as no saveData was called before this check.
    EXPECT_NE(storedJson("Aquarium").find("\"fishId\":7"), std::string::npos);
}

TEST_F(UserAquariumTest, TakingAFishOutKeepsTheOthersPackedWithTheirUids) {
    aquarium().addFishes(1, {1, 2, 3});
    // The second argument is the slot number counted from 1, so fish 2 goes and fish 3 moves from
    // slot 3 to slot 2, keeping uid 3.
    aquarium().removeFish(1, 2);
    const auto& slots = aquarium().getSlotEnumerator(1);
    EXPECT_EQ(slots[0].second.fishId, 1);
    EXPECT_EQ(slots[0].second.uid, 1);
    EXPECT_EQ(slots[1].second.fishId, 3);
    EXPECT_EQ(slots[1].second.uid, 3);
    EXPECT_EQ(slots[2].second.fishId, 0);
    // The life work stays under uid 3 although the fish changed slots; keyed by slot, it would be
    // lost with every move.
    EXPECT_NE(work(eScheduler::AquariumFishEnd, 3), nullptr);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 2), nullptr);
    // Uid 2 went to the tail: the 47 uids before it come first.
    aquarium().removeFish(1, 2);  // fish 3 out, uid 3 behind 2
    // Each turn takes the uid at the head of the free list and puts it back at the tail, which
    // gives 4, 5, 6 and not 4 three times.
    for (int i = 0; i < 3; ++i) {
        const auto* slot = aquarium().addFish(1, 1);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->uid, 4 + i);
        aquarium().removeFishByUID(1, slot->uid);
    }
}

TEST_F(UserAquariumTest, UidZeroAndUnknownIdsChangeNothing) {
    aquarium().addFish(1, 1);
    // Handing back a uid that no fish holds would lengthen the free list and let a bad number be
    // given out later, so the count must not move.
    const size_t free = aquarium().freeUidCount();
    aquarium().removeFishByUID(1, 0);
    aquarium().removeFishByUID(1, -3);
    EXPECT_EQ(aquarium().freeUidCount(), free);
    EXPECT_EQ(aquarium().getFishcount(1), 1);
    EXPECT_EQ(aquarium().addFish(99, 1), nullptr);
    // Capturing starts after the addFish call on aquarium 99, so only the queries below are
    // counted.
    Engine::LogCapture log;
    EXPECT_FALSE(aquarium().canAddFish(99, 1));
    // An unknown aquarium counts as having no slot left to open.
    EXPECT_TRUE(aquarium().isMaxSlot(99));
    EXPECT_EQ(log.count("Key not found"), 2);
    EXPECT_TRUE(aquarium().canAddFish(1, 0));
}

TEST_F(UserAquariumTest, FishEarnEverySecondUpToTheSafesCap) {
    aquarium().addFish(1, kFish);
    // The extra 0.05 s puts the end clearly past the tenth tick, so frame rounding cannot decide
    // whether it is counted.
    play(10.05);
    EXPECT_EQ(aquarium().getSafeGold(1), 10);
    // 10 + 49,988 = 49,998, so two of the next five ticks fill the safe and the other three add
    // nothing.
    aquarium().increaseSafeGold(1, 50000 - 12);  // Aquarium 1 holds 50,000 at most
    play(5.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 50000);
    const int64_t before = user().userCurrency().gold();
    aquarium().collectGold(1);
    EXPECT_EQ(user().userCurrency().gold(), before + 50000);
    EXPECT_EQ(aquarium().getSafeGold(1), 0);
}

TEST_F(UserAquariumTest, ExpectedGoldCountsTheLifeLeftTimesCollect) {
    aquarium().addFish(1, kFish);
    EXPECT_EQ(aquarium().getExpectedSafeGold(1, now().addSeconds(100)), 100);
    // Three lives ahead still gives 1,200, since a fish earns nothing past the end of its life.
    EXPECT_EQ(aquarium().getExpectedSafeGold(1, now().addSeconds(kLife * 3)), kLife);
}

TEST_F(UserAquariumTest, TheHatcheryEventSwitchGivesTheLongerEventLife) {
    GameRemoteConfig::setBool(GameRemoteConfig::kHatcheryEvent, true);
    aquarium().addFish(1, kFish);
    // The switch counts at the moment a fish is added: the first keeps its 2,400 s after the
    // switch is cleared and the second gets the normal life.
    GameRemoteConfig::clear();
    aquarium().addFish(1, kFish);
    ASSERT_NE(work(eScheduler::AquariumFishEnd, 1), nullptr);
    EXPECT_DOUBLE_EQ(work(eScheduler::AquariumFishEnd, 1)->IntervalTime().totalSeconds(), 2400.0);  // eventCollectTime
    EXPECT_DOUBLE_EQ(work(eScheduler::AquariumFishEnd, 2)->IntervalTime().totalSeconds(), kLife);
}

TEST_F(UserAquariumTest, LoadCatchesUpTheGoldWhileTheLifeGoesOn) {
    const auto save = at(2025, 3, 7, 10, 0, 0);
    const auto data = record(save.addSeconds(-600), save);
    // The clock moves before setData because the catch-up is measured against the time of loading.
    // The life runs from 09:50 to 10:10 and the load is at 10:05, so 300 s of gold are due.
    moveTo(save.addSeconds(300));
    aquarium().setData(&data);
    EXPECT_EQ(aquarium().getSafeGold(1), 300);
    auto* life = work(eScheduler::AquariumFishEnd, 1);
    ASSERT_NE(life, nullptr);
    EXPECT_FALSE(life->IsEnd());
    EXPECT_EQ(life->ReachTime(), save.addSeconds(600));
    play(2.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 302);
}

TEST_F(UserAquariumTest, LoadAfterTheLifeEndedPaysOnlyUpToItsEnd) {
    const auto save = at(2025, 3, 7, 10, 0, 0);
    const auto data = record(save.addSeconds(-600), save);
    moveTo(save.addSeconds(1800));
    aquarium().setData(&data);
    EXPECT_EQ(aquarium().getSafeGold(1), 600);  // gold until 10:10 only
    ASSERT_NE(work(eScheduler::AquariumFishEnd, 1), nullptr);
    // The life is loaded as a work that has already ended; the frames played next remove it.
    EXPECT_TRUE(work(eScheduler::AquariumFishEnd, 1)->IsEnd());
    play(1.5);
    EXPECT_EQ(work(eScheduler::AquariumFishEnd, 1), nullptr);
    // Either state is accepted for the collect work, as both mean that it pays no more.
    EXPECT_TRUE(work(eScheduler::AquariumFishCollect, 1) == nullptr || work(eScheduler::AquariumFishCollect, 1)->IsEnd());
    play(5.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 600);
    // Feeding brings it back for a full life and locks feeding for the cool-down.
    aquarium().reviveScheduler(1);
    EXPECT_NE(work(eScheduler::AdsAquariumFeed, 1), nullptr);
    play(3.05);
    EXPECT_EQ(aquarium().getSafeGold(1), 603);
}

TEST_F(UserAquariumTest, AFishSavedExpiredSitsIdleUntilFed) {
    UserAquariumData::Data data = record(now(), now());
    // A fish without either time has no life to catch up. It keeps its slot but earns nothing
    // until reviveScheduler starts a new life.
    data.aquariumDatas[0].fishDatas[0].fishEndStartSchedulerTime = std::string();
    data.aquariumDatas[0].fishDatas[0].fishCollectFinalSchedulerTime = std::string();
    aquarium().setData(&data);
    EXPECT_EQ(aquarium().getFishcount(1), 1);
    play(3.0);
    EXPECT_EQ(aquarium().getSafeGold(1), 0);
    aquarium().reviveScheduler(1);
    play(2.05);
    EXPECT_EQ(aquarium().getSafeGold(1), 2);
}

TEST_F(UserAquariumTest, AStoredSlotCountAboveTheSlotsOpensEverySlotOnce) {
    UserAquariumData::Data data = record(now(), now());
    // More than aquarium 1 has. The load cuts it to 12, and the next save writes the 12 back over
    // the 99.
    data.aquariumDatas[0].slotCount = 99;
    aquarium().setData(&data);
    EXPECT_EQ(aquarium().getSlotCount(1), 12);
    EXPECT_TRUE(aquarium().isMaxSlot(1));
    aquarium().saveData();
    EXPECT_NE(storedJson("Aquarium").find("\"slotCount\":12"), std::string::npos);
}

TEST_F(UserAquariumTest, SaveAndReloadKeepsSlotsPositionsAndTheSafe) {
    aquarium().addFishes(1, {kFish, 1});
    // Slot 2 here is index 1 in the enumerator below. Positions are cut to two decimals toward
    // zero: 1.239 becomes 1.23, where rounding would give 1.24, and -0.567 becomes -0.56.
    aquarium().setSlotFishPos(1, 2, 1.239f, -0.567f, 3.0f);
    play(4.05);
    aquarium().saveData();
    UserDataSerializer serializer;
    serializer.readAllData();
    auto stored = serializer.getData(eUserDataKey::Aquarium);
    // The old works must go before the clock moves, or they would stand beside the reloaded ones
    // and the 10 s could be paid by both.
    GameSchedulerManager::instance()->Dispose();
    advance(10.0);
    aquarium().setData(stored.get());
    EXPECT_EQ(aquarium().getFishcount(1), 2);
    EXPECT_EQ(aquarium().getSafeGold(1), 8 + 20);  // two fish, 4 s played and 10 s closed
    const auto& pos = aquarium().getSlotEnumerator(1)[1].second.fishPos;
    ASSERT_TRUE(pos.has_value());
    EXPECT_NEAR(pos->x, 1.23f, 1e-5f);
    EXPECT_NEAR(pos->y, -0.56f, 1e-5f);
}

TEST_F(UserAquariumTest, NotifyTimeOnlyForGoldWaitingWithoutAnyLife) {
    EXPECT_FALSE(aquarium().getNotifyTime().has_value());
    aquarium().addFish(1, kFish);
    aquarium().increaseSafeGold(1, 10);
    EXPECT_FALSE(aquarium().getNotifyTime().has_value());  // a life work exists
    // Called without a key, it drops the life works of all fish, leaving gold in the safe and
    // nothing that earns.
    GameSchedulerManager::instance()->RemoveScheduler(eScheduler::AquariumFishEnd);
    ASSERT_TRUE(aquarium().getNotifyTime().has_value());
    // Nothing more will come in, so the notification is due at once and not at some later time.
    EXPECT_EQ(*aquarium().getNotifyTime(), now());
    aquarium().collectGold(1);
    EXPECT_FALSE(aquarium().getNotifyTime().has_value());
}

}  // namespace
