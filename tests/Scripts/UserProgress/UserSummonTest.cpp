// Normal summons filled by catches of their condition fish, and the friend summon's daily reset.
#include <gtest/gtest.h>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/Services/ISummonService.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// Normal summon 1: ten catches of fish 2 call summon 1, whose fish is 28.
class UserSummonTest : public UserModuleFixture {
protected:
    UserSummon& summons() { return user().userSummon(); }
};

TEST_F(UserSummonTest, AFullCountQueuesTheFishOnceAndFurtherCatchesChangeNothing) {
    // Nine catches are one short of the ten, so the summon must not be ready yet.
    for (int i = 0; i < 9; ++i) summons().increaseConditionCount(2);
    EXPECT_FALSE(summons().canSummon(1));
    summons().increaseConditionCount(2);
    EXPECT_TRUE(summons().canSummon(1));
    EXPECT_TRUE(summons().canSummon());
    const std::string stored = storedJson("Summon");
    summons().increaseConditionCount(2);
    // An eleventh catch neither raises the count nor changes the record.
    EXPECT_EQ(storedJson("Summon"), stored);
    EXPECT_EQ(summons().dequeueCompleteFish(), 28);
    // The fish was queued once, and an empty queue gives 0.
    EXPECT_EQ(summons().dequeueCompleteFish(), 0);
    summons().useConditionFish(0);
    // Neither taking the fish from the queue nor using id 0 spends the ten catches; only the call
    // with id 1 does.
    EXPECT_EQ(summons().getConditionCount(1), 10);
    summons().useConditionFish(1);
    EXPECT_EQ(summons().getConditionCount(1), 0);
}

TEST_F(UserSummonTest, CatchesDuringTheSameSummonDoNotCount) {
    struct RunningSummon : ISummonService {
        // Reports summon 1 as running, the same one that catches of fish 2 call.
        int curSummonedId() const override { return 1; }
    } running;
    {
        ScopedService<ISummonService> installed(&running);
        summons().increaseConditionCount(2);
        EXPECT_EQ(summons().getConditionCount(1), 0);
    }
    // Outside the block the service is gone, so the same catch counts again.
    summons().increaseConditionCount(2);
    EXPECT_EQ(summons().getConditionCount(1), 1);
}

TEST_F(UserSummonTest, AStoredCountAboveTheMaximumLoadsAsTheMaximumWithoutQueueing) {
    UserSummonData::Data data;
    // 25 is above the ten that the summon needs and is cut to 10 at load.
    data.summonDatas.push_back({1, 25});
    data.summonDatas.push_back({42, 3});
    summons().setData(&data);
    int count = 0, max = 0;
    summons().getConditionCount(1, count, max);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(max, 10);
    EXPECT_TRUE(summons().canSummon());
    // The summon is ready after the load, but only a catch that fills the count queues the fish.
    EXPECT_EQ(summons().dequeueCompleteFish(), 0);
    summons().getConditionCount(42, count, max);
    // Both variables still held 10 from the call above, so the sum shows that an unknown id sets
    // them to 0.
    EXPECT_EQ(count + max, 0);
}

TEST_F(UserSummonTest, FriendSummonResetTimeStartsYesterdayAtTheReserveMinute) {
    UserFriendSummon friends;
    friends.updateCheckConfirmReset();
    // It is 09:00 on 7 March. Starting at 04:00 the day before puts the reset time in the past, so
    // it counts as passed at once.
    EXPECT_EQ(friends.confirmResetTime(), "03/06/2025 04:00:00");  // DailyReserveTime 240
    EXPECT_TRUE(friends.isPassedConfirmResetTime());
    friends.confirm(Corvex::ePlatform::Google, "nobody");
    // "nobody" is not a known friend, so the confirmation is not counted.
    EXPECT_EQ(friends.confirmCount(), 0);
    EXPECT_FALSE(friends.canSummon());
}

TEST_F(UserSummonTest, FriendSummonCountsConfirmationsOfKnownFriends) {
    UserFriendSummon friends;
    friends.initialize();
    UserFriendSummonData::Data data;
    data.confirmResetTime = "03/07/2025 13:30:00";
    data.friendDatas.push_back({UserFriendSummonData::ePlatform::Google, std::string("f1"), false});
    // The same friend is stored twice with different flags. The first entry wins, so f1 loads as
    // not confirmed.
    data.friendDatas.push_back({UserFriendSummonData::ePlatform::Google, std::string("f1"), true});
    friends.setData(&data);
    // The date of the stored 13:30 is kept, but its time of day is replaced by the reserve minute,
    // 04:00.
    EXPECT_EQ(friends.confirmResetTime(), "03/07/2025 04:00:00");
    ASSERT_NE(friends.getFriend(Corvex::ePlatform::Google, "f1"), nullptr);
    EXPECT_FALSE(friends.isConfirm(Corvex::ePlatform::Google, "f1"));
    for (int i = 0; i < 3; ++i) friends.confirm(Corvex::ePlatform::Google, "f1");
    EXPECT_TRUE(friends.canSummon());
    // The summon spends the confirmations and the count starts again from 0.
    friends.summon();
    EXPECT_EQ(friends.confirmCount(), 0);
}

}  // namespace
