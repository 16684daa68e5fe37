// Buffs, the daily reserve, the login streak, the free gold cool-down, update rewards, coupons, the PVP
// profile and the room allowance: the daily boundaries of the tamper-resistant clock.
#include <gtest/gtest.h>

#include "Engine/Services/DeviceInfo.h"
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/Game/GameRankingManager.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// Sample values: DailyReserveTime and PVPRoomCreateableResetMinute 240 (04:00), the rod buff adds 10 for
// 1,800 s once a day, 5 free rooms a day.
class UserDailyTest : public UserModuleFixture {
protected:
    // Runs after each test, also one that stopped at a failed ASSERT, so the device id set by the
    // profile test cannot reach a later test. The override is process-wide state, which the base
    // fixture's own tear-down does not reset.
    void TearDown() override {
        Engine::DeviceInfo::overrideDeviceIdentifier(std::nullopt);
        UserModuleFixture::TearDown();
    }
    UserBuff& buffs() { return user().userBuff(); }
    // A new run of the app: the works are gone, the clock moved, the record loads.
    template <class Data>
    void reopen(UserBase& module, const Data& data, double closedSeconds) {
        // The works must go first: one left from before the restart could still end a buff or
        // cool-down, and the test would no longer show that setData rebuilds the timer from the
        // record. The load comes last so that it reads the moved clock.
        GameSchedulerManager::instance()->Dispose();
        advance(closedSeconds);
        module.setData(&data);
    }
};

TEST_F(UserDailyTest, TheRodBuffAddsItsValueForItsDuration) {
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 0.0);
    // Starting id 99 must leave buff 1 as it was, without a start time.
    buffs().startBuff(99);
    EXPECT_TRUE(buffs().buffs().at(1).startTime.empty());
    buffs().startBuff(1);
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 10.0);
    EXPECT_EQ(buffs().buffs().at(1).dailyUsedCount, 1);
    // play steps 0.1 s a frame, so this goes about two frames past the 1,800 s. Frames are needed
    // here because no load takes place that could find the buff over.
    play(1800.2);
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 0.0);
    EXPECT_TRUE(buffs().buffs().at(1).startTime.empty());
}

TEST_F(UserDailyTest, ABuffRunsOnWhileTheAppIsClosed) {
    moveTo(at(2025, 3, 7, 10, 0, 0));
    buffs().startBuff(1);
    advance(300);
    // The record is taken at 10:05 and loaded twice, so each reopen starts from the same state and
    // only the clock differs. The buff began at 10:00: the first load is 1,200 s into its 1,800 s,
    // the second 2,100 s.
    const auto data = saved<UserBuffData::Data>(buffs(), eUserDataKey::Buff);
    reopen(buffs(), data, 900);  // 10:20: 10 minutes left
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 10.0);
    EXPECT_FALSE(buffs().buffs().at(1).startTime.empty());
    reopen(buffs(), data, 900);  // 10:35: over
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 0.0);
    EXPECT_TRUE(buffs().buffs().at(1).startTime.empty());
    // Running out clears the start time but does not give back the day's use.
    EXPECT_EQ(buffs().buffs().at(1).dailyUsedCount, 1);
}

TEST_F(UserDailyTest, ASaveAfterMidnightStillResetsTheDayAtTheNextLoad) {
    moveTo(at(2025, 3, 7, 23, 50, 0));
    buffs().startBuff(1);
    moveTo(at(2025, 3, 8, 0, 10, 0));  // the reset is due but the player is not idle yet
    const auto data = saved<UserBuffData::Data>(buffs(), eUserDataKey::Buff);
    // The save must keep the midnight that has passed. If it moved the trigger on to 03/09, the
    // load at 00:11 would find nothing due and the count would stay at 1.
    EXPECT_EQ(data.resetTriggerTime.value_or(""), "03/08/2025 00:00:00");
    reopen(buffs(), data, 60);
    EXPECT_EQ(buffs().buffs().at(1).dailyUsedCount, 0);
    // By its duration the buff would run from 23:50 to 00:20, so at 00:11 it is the daily reset,
    // not the end of the 1,800 s, that clears it.
    EXPECT_TRUE(buffs().buffs().at(1).startTime.empty());
    EXPECT_DOUBLE_EQ(buffs().getBuffValue(eBuffType::Rod), 0.0);
    // The load has applied the reset, so none is due any more.
    EXPECT_FALSE(buffs().canReset());
}

TEST_F(UserDailyTest, TheDailyReserveEndsAtFourOClock) {
    struct Case {
        int hour;
        const char* end;
    };
    // The end is the first 04:00 that is not before now. At 03:00 that is an hour away, at exactly
    // 04:00 it is now, and at 05:00 it is tomorrow's. The hours rise because moveTo is meant to go
    // forward.
    const Case cases[] = {{3, "03/08/2025 04:00:00"}, {4, "03/08/2025 04:00:00"}, {5, "03/09/2025 04:00:00"}};
    auto& reserve = user().userDailyReserve();
    for (const auto& c : cases) {
        moveTo(at(2025, 3, 8, c.hour, 0, 0));
        reserve.reserve();
        EXPECT_EQ(reserve.reserveEndTime(), c.end) << c.hour;
        // Only the reserve made at 04:00 is done at once, as its end equals the current time.
        EXPECT_EQ(reserve.isReserveDone(), c.hour == 4) << c.hour;
    }
    EXPECT_EQ(reserve.curTableId(), 4);  // three steps along the chain from row 1
    ASSERT_TRUE(reserve.getNotifyTime().has_value());
    // at() builds a Utc value, so the expected time is marked Unspecified to match the kind of the
    // notify time.
    EXPECT_EQ(*reserve.getNotifyTime(), at(2025, 3, 9, 4, 0, 0).specifyKind(Engine::DateTimeKind::Unspecified));
}

TEST_F(UserDailyTest, TheLoginStreakBreaksAfterFortyEightHours) {
    auto& streak = user().userContinuousLoginBait();
    moveTo(at(2025, 3, 10, 10, 0, 0));  // Monday
    EXPECT_TRUE(streak.isLoginDone());
    streak.doneLogin();
    // A login at 10:00 is past that day's 04:00 boundary, so the next one opens at 04:00 on the
    // 11th.
    EXPECT_EQ(streak.nextLoginTime(), "03/11/2025 04:00:00");
    EXPECT_FALSE(streak.isLoginDone());
    const auto data = saved<UserContinuousLoginBaitData::Data>(streak, eUserDataKey::ContinuousLoginBait);
    // The 48 hours count from the stored next login time, 03/11 04:00, not from the login itself,
    // which is already 65 h back here. The streak therefore holds until 03/13 04:00.
    moveTo(at(2025, 3, 13, 3, 0, 0));  // 47 h later
    streak.setData(&data);
    EXPECT_EQ(streak.day(), 1);
    moveTo(at(2025, 3, 13, 4, 30, 0));  // 48.5 h
    // Loading the same record again shows that the load alone drops the streak and clears the next
    // login time.
    streak.setData(&data);
    EXPECT_EQ(streak.day(), 0);
    EXPECT_TRUE(streak.nextLoginTime().empty());
    // Nine logins in a row end at day 7: the day stops there and does not wrap round to 1.
    for (int i = 0; i < 9; ++i) streak.doneLogin();
    EXPECT_EQ(streak.day(), 7);
    EXPECT_TRUE(streak.isGetReward());
}

TEST_F(UserDailyTest, TheFreeGoldCoolDownSurvivesARestart) {
    auto& freeGold = user().userShopFreeGold();
    freeGold.saveData();
    // With no cool-down started the field is written as an empty text and is not left out.
    EXPECT_EQ(storedJson("ShopFreeGold"), R"({"startTime":""})");
    UserShopFreeGoldData::Data data;
    // 100 s of the 600 s have passed, so the load has to start a work with 500 s to go.
    data.startTime = text(now().addSeconds(-100));
    freeGold.setData(&data);
    auto* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, 2);
    ASSERT_NE(work, nullptr);
    EXPECT_FALSE(work->IsEnd());
    freeGold.saveData();
    // Saving while the work runs must write the original start time. Writing the current time
    // would lengthen the wait at each save.
    EXPECT_EQ(storedJson("ShopFreeGold"), R"({"startTime":")" + *data.startTime + R"("})");
    reopen(freeGold, data, 600);  // the 600 s cool-down is over
    // The work is fetched again because reopen disposed of the scheduler, so the earlier pointer
    // must not be used. 700 s after the start the work still exists, but it has ended.
    EXPECT_TRUE(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, 2)->IsEnd());
}

TEST_F(UserDailyTest, TheSchedulerStoresTheFreeGoldTimerThroughThePlayerModel) {
    auto& freeGold = user().userShopFreeGold();
    freeGold.saveData();
    UserShopFreeGoldData::Data data;
    data.startTime = text(now().addSeconds(-100));
    freeGold.setData(&data);  // the cool-down runs again; the record still holds none
    const std::string stored = R"({"startTime":")" + *data.startTime + R"("})";
    // This makes sure that setData did not write the record itself. Without it the last check
    // could pass even if saveShopScheduler stored nothing.
    ASSERT_NE(storedJson("ShopFreeGold"), stored);
    GameSchedulerManager::instance()->saveShopScheduler();
    EXPECT_EQ(storedJson("ShopFreeGold"), stored);
}

TEST_F(UserDailyTest, UpdateRewardsAndCouponsAreKeptOnce) {
    auto& updates = user().userUpdateReward();
    // Id 0 is not kept and a repeated id is kept once, which leaves only 1 in the list.
    updates.setReceived(0);
    updates.setReceived(1);
    updates.setReceived(1);
    EXPECT_EQ(updates.recvUpdateRewardIds(), std::vector<int>{1});
    EXPECT_TRUE(updates.isReceived(1));
    auto& coupons = user().userCouponV2();
    coupons.useCoupon("TIDE2025SPRING");
    coupons.useCoupon("TIDE2025SPRING");
    EXPECT_TRUE(coupons.isUsed("TIDE2025SPRING"));
    // Coupon codes are compared with their case.
    EXPECT_FALSE(coupons.isUsed("tide2025spring"));
    EXPECT_EQ(storedJson("CouponV2"), R"({"usedCoupons":["TIDE2025SPRING"]})");
}

TEST_F(UserDailyTest, AFirstProfileTakesTheDeviceIdTheDefaultsAndTheFreeItems) {
    // The override has to come before initialize, which takes the user id from it. A separate
    // profile is used because the shared one was initialised in SetUp, before the override
    // existed.
    Engine::DeviceInfo::overrideDeviceIdentifier(std::string("device-42"));
    UserProfile profile;
    profile.initialize();
    EXPECT_EQ(profile.userId, "device-42");
    EXPECT_EQ(profile.userIconId, 1);
    EXPECT_EQ(profile.userFrameId, 1);
    EXPECT_EQ(profile.userPVPGradeId, 1);
    EXPECT_EQ(profile.userPVPRank, 0);
    EXPECT_TRUE(profile.isAcquiredIcon(3));
    EXPECT_FALSE(profile.isAcquiredIcon(4));
    // Icons and frames are owned separately: id 3 is free as an icon but not as a frame.
    EXPECT_FALSE(profile.isAcquiredFrame(3));
    profile.acquireIcon(99);
    EXPECT_FALSE(profile.isAcquiredIcon(99));
}

TEST_F(UserDailyTest, AStoredProfileTakesDefaultsForZeroIdsAndTheGradeOfItsWins) {
    auto& profile = user().userProfile();
    UserProfileData::Data data;
    // The icon id is left unset and so falls back to 1, while the stored frame 5 is kept.
    data.userId = std::string("player-7");
    data.userFrameId = 5;
    data.userPVPWin = 25;
    data.iconDatas = {{4}, {77}};
    profile.setData(&data);
    EXPECT_EQ(profile.userId, "player-7");
    EXPECT_EQ(profile.userIconId, 1);
    EXPECT_EQ(profile.userFrameId, 5);
    EXPECT_EQ(profile.userPVPGradeId, 3);  // 15 to 29 wins
    EXPECT_TRUE(profile.isAcquiredIcon(4));
    profile.saveData();
    // Icon 77 is dropped at load and so is not written back. The search covers the whole record,
    // so no other value in this test may contain "77".
    EXPECT_EQ(storedJson("Profile").find("77"), std::string::npos);
}

TEST_F(UserDailyTest, TheRoomAllowanceRefillsEveryDayAtFourOClock) {
    auto& pvp = user().userPVPSettings();
    // A count below zero is held at 0.
    pvp.setRoomCreateableCount(-1);
    EXPECT_EQ(pvp.roomCreateableCount(), 0);
    pvp.checkThenApplyResetWork();  // first lobby: the reset time is the smallest date-time
    EXPECT_EQ(pvp.roomCreateableCount(), 5);
    EXPECT_EQ(pvp.roomCreateableResetTime(), at(2025, 3, 8, 4, 0, 0).specifyKind(Engine::DateTimeKind::Local));
    // Both values differ from the ones a reset gives, 5 rooms and ticket id 1, so a reset cannot
    // go unseen.
    pvp.setRoomCreateableCount(2);
    pvp.setCurPVPTicketValueId(3);
    moveTo(at(2025, 3, 8, 3, 59, 0));
    pvp.checkThenApplyResetWork();
    EXPECT_EQ(pvp.roomCreateableCount(), 2);
    moveTo(at(2025, 3, 8, 4, 0, 1));
    pvp.checkThenApplyResetWork();
    EXPECT_EQ(pvp.roomCreateableCount(), 5);
    EXPECT_EQ(pvp.curPVPTicketValueId(), 1);
}

TEST_F(UserDailyTest, TheRankEstimateComparesScoresAsFractions) {
    // The third argument is the divisor of the fraction below. When it is 0 there is nothing to
    // divide by, and the rank passed in comes back.
    EXPECT_EQ(GameRankingManager::getFakeRank(7, 10, 0), 7);
    // (100 - 95) / 100 = 0.05 falls in the first band, ranks 51 to 100.
    for (int i = 0; i < 20; ++i) {
        // In whole numbers 5 / 100 would be 0 and the fraction would be lost. Only the band is
        // checked, not an exact rank, and the call is repeated to try it more than once.
        const int rank = GameRankingManager::getFakeRank(0, 95, 100);
        EXPECT_GE(rank, 51);
        EXPECT_LE(rank, 100);
    }
    EXPECT_EQ(GameRankingManager::getFakeRank(60, 95, 100), 60);  // already inside a band
}

}  // namespace
