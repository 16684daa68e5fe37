// The event map's windows and days, the survival rounds and the season pass.
#include <gtest/gtest.h>

#include <set>

#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/Settings/GameSettings.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// Covers three modules of the shared player model, which SetUp returns to its defaults. Time
// passes in two ways here: advance and moveTo shift the clock alone, so a change shows only at the
// next load, status check or query, while play also steps frames, so running timers can end by
// themselves.
class UserEventTest : public UserModuleFixture {
protected:
    void TearDown() override {
        // The elimination test installs its own settings for the whole process. They are dropped
        // here so that the next test does not run with them.
        GameSettings::unload();
        UserModuleFixture::TearDown();
    }
    UserEventMap& eventMap() { return user().userEventMap(); }
    UserSurvival& survival() { return user().userSurvival(); }
    UserSeasonPass& season() { return user().userSeasonPass(); }
    // The record as saved, loaded into the module after the clock moved.
};

TEST_F(UserEventTest, TheWeekdayGivesTheEventMap) {
    struct Case {
        Engine::DateTime day;
        int map;
    };
    // The map id is the weekday counted from Sunday as 1: 9 March 2025 is a Sunday, the 7th a
    // Friday (6) and the 8th a Saturday (7).
    const Case cases[] = {{at(2025, 3, 9, 12, 0, 0), 1}, {at(2025, 3, 7, 12, 0, 0), 6}, {at(2025, 3, 8, 12, 0, 0), 7}};
    for (const auto& c : cases) EXPECT_EQ(eventMap().getEventMapId(c.day), c.map);
    EXPECT_EQ(eventMap().getTodayEventMapId(), 6);  // Friday
    EXPECT_EQ(eventMap().admissionEventMapId(), 6);
    // With no window open the text is "00:00:00", with a two-digit hour. A running window gives a
    // single-digit hour, as in "0:15:00" in the next test.
    EXPECT_EQ(eventMap().getRemainTime(), "00:00:00");
}

TEST_F(UserEventTest, AWindowOverMidnightKeepsItsDayUntilItEnds) {
    moveTo(at(2025, 3, 7, 23, 50, 0));
    eventMap().startEvent();  // 900 s: until 00:05
    eventMap().addFish(11);
    EXPECT_EQ(eventMap().admissionCount(), 1);
    EXPECT_EQ(eventMap().getRemainTime(), "0:15:00");
    play(0.1);
    EXPECT_TRUE(eventMap().isEventing());
    // 600.1 s after the start it is just past midnight on Saturday, whose own map is 7. The
    // admission must stay on Friday's map 6 while the window is open, or the player would change
    // maps in the middle of an event.
    play(600.0);  // 00:00
    EXPECT_EQ(eventMap().admissionEventMapId(), 6);
    EXPECT_TRUE(eventMap().containsFish(11));
    // 905.1 s have now passed, more than the 900 s of the window. Its end moves the admission on
    // to Saturday's map and clears the count and the fish together.
    play(305.0);  // past 00:05
    EXPECT_FALSE(eventMap().isEventing());
    EXPECT_EQ(eventMap().admissionEventMapId(), 7);
    EXPECT_EQ(eventMap().admissionCount(), 0);
    EXPECT_FALSE(eventMap().containsFish(11));
}

TEST_F(UserEventTest, ARestartInsideTheWindowKeepsItsFishAndCount) {
    eventMap().startEvent();
    eventMap().addFish(5);
    // This one record is loaded three times, at 120 s, 1,020 s and 87,420 s after the start, so
    // only the clock decides what each load keeps.
    auto data = saved<UserEventMapData::Data>(eventMap(), eUserDataKey::EventMap);
    advance(120);
    eventMap().setData(&data);
    EXPECT_TRUE(eventMap().containsFish(5));
    EXPECT_EQ(eventMap().admissionCount(), 1);
    EXPECT_TRUE(eventMap().isEventing());
    // Same day after the window: the count stays, the fish go.
    advance(900);
    eventMap().setData(&data);
    EXPECT_EQ(eventMap().admissionCount(), 1);
    EXPECT_FALSE(eventMap().containsFish(5));
    // A later day: both go.
    advance(86400);
    eventMap().setData(&data);
    EXPECT_EQ(eventMap().admissionCount(), 0);
    // The last load is at 09:17 on Saturday, hence map 7.
    EXPECT_EQ(eventMap().admissionEventMapId(), 7);
}

TEST_F(UserEventTest, SurvivalStartsEnabledAndPlaysRoundsWithStars) {
    // A null record stands for a first start, which opens an event at once without a wait.
    survival().setData(nullptr);
    EXPECT_EQ(survival().status(), UserSurvival::eStatus::isEnableNewEvent);
    EXPECT_EQ(survival().round(), 0);
    EXPECT_FALSE(survival().isClearRound());
    survival().startSurvival({3, 4, 5});
    EXPECT_EQ(survival().status(), UserSurvival::eStatus::Playing);
    EXPECT_EQ(survival().players(), 100);
    EXPECT_TRUE(survival().isPlaying());
    // Three indices are passed in, yet there are 11 other profiles.
    EXPECT_EQ(survival().remainOtherProfileIndices().size(), 11u);
    survival().acquireStar(4);  // Large: 2 stars
    EXPECT_FALSE(survival().isClearRound());
    // Star 5 brings the second pair: 2 + 2 reaches the 4 that the round asks for.
    survival().acquireStar(5);
    EXPECT_TRUE(survival().isClearRound());  // round 1 asks for 4
    // startRound moves from round 1 to 2 and starts the stars from 0, so none carry over.
    survival().startRound();
    EXPECT_EQ(survival().round(), 2);
    EXPECT_EQ(survival().stars(), 0);
}

TEST_F(UserEventTest, EliminationLowersThePlayersToAtLeastOneAndRemovesProfiles) {
    GameSettings settings;
    // The accessor is const, so the cast opens the list for this test. The change has to be made
    // before setInstance below, which puts these settings to use.
    auto& entry = const_cast<GameSettings::Survival&>(settings.survival()).round.eliminateProfiles;
    GameSettings::Survival::Round::EliminateProfile all;
    all.profileCount = 4;
    // The range 0 to 1000 takes in every player count from 100 down to 1, so the entry applies to
    // each elimination here and asks for 4 profiles every time.
    all.playerCounts = Corvex::Int2{0, 1000};
    entry.push_back(all);
    GameSettings::setInstance(settings);
    survival().startSurvival({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    std::set<int> removed;
    const int eliminated = survival().eliminate(removed);
    EXPECT_GE(eliminated, 8);  // [8, 16] x 1.0
    EXPECT_LE(eliminated, 16);
    EXPECT_EQ(survival().players(), 100 - eliminated);
    // oldPlayers keeps the count from before the elimination.
    EXPECT_EQ(survival().oldPlayers, 100);
    EXPECT_EQ(removed.size(), 4u);
    for (int index : removed) EXPECT_TRUE(survival().isEliminated(index));
    EXPECT_EQ(survival().remainOtherProfileIndices().size(), 7u);
    survival().eliminate(removed);
    survival().eliminate(removed);
    // The 11 profiles go 11, 7, 3, 0, so the third call can take only 3. The set holds the
    // profiles of the latest call alone; added up over the calls it would have 11.
    EXPECT_EQ(removed.size(), 3u);  // fewer left than asked for
    // These calls go on after the profiles have run out and ask for more players than are left.
    // The count stops at 1, as the player is never eliminated here.
    for (int i = 0; i < 20; ++i) survival().eliminate(removed);
    EXPECT_EQ(survival().players(), 1);
}

TEST_F(UserEventTest, AnEventWhoseRoundEndedWhileAwayWaitsForTheNextOne) {
    survival().startSurvival({});
    auto data = saved<UserSurvivalData::Data>(survival(), eUserDataKey::Survival);
    advance(600);  // round 1 lasts 180 s
    survival().setData(&data);
    EXPECT_EQ(survival().status(), UserSurvival::eStatus::None);
    // The wait of 3,600 s counts from the load, not from the end of the round. The exact
    // comparison works because the clock stands still between the load and this line.
    EXPECT_EQ(survival().nextEventTime(), now().addSeconds(3600).ticks());
    EXPECT_FALSE(survival().isEnableNewEvent());
    advance(3601);
    // The passing of time alone does not change the status; checkStatus compares it with the next
    // event time.
    survival().checkStatus();
    EXPECT_EQ(survival().status(), UserSurvival::eStatus::isEnableNewEvent);
}

TEST_F(UserEventTest, TheLastRoundDoesNotAdvance) {
    UserSurvivalData::Data data;
    data.status = UserSurvival::eStatus::Playing;
    data.round = GameTableManager::instance().findSurvivalLastRound();
    // The end lies 100 s ahead so that the load keeps the round running. An end in the past would
    // lead to status None, as in the test above.
    data.roundEndTime = now().addSeconds(100).ticks();
    survival().setData(&data);
    ASSERT_TRUE(survival().isLastRound());
    const std::string stored = store().getString("Survival");
    survival().startRound();
    EXPECT_EQ(survival().round(), data.round);
    // On the last round startRound must neither raise the round nor write the record.
    EXPECT_EQ(store().getString("Survival"), stored);
    survival().setFinalReward();
    EXPECT_EQ(survival().status(), UserSurvival::eStatus::FinalReward);
}

TEST_F(UserEventTest, SeasonKeysOpenStepsAndLeftoversWait) {
    season().setData(nullptr);  // a first start begins a season
    EXPECT_TRUE(season().isPlaying());
    EXPECT_TRUE(season().isShowFirstEvent());
    season().acquireKeyBuffer(4);  // size 2
    season().acquireKeyBuffer(5);  // size 2: step 0 needs 3
    // The keys add up to 4. Step 0 takes 3 of them and 1 is left over for step 1.
    EXPECT_EQ(season().lastOpenStepBuffer(), 1);
    EXPECT_EQ(season().keysBuffer(), 1);
    EXPECT_TRUE(season().hasToApply());
    // 1 left over and 3 new keys make 4 again: step 1 takes 3 and 1 remains.
    season().acquireKeyBuffer(7);  // size 3: step 1 needs 3
    EXPECT_EQ(season().lastOpenStepBuffer(), 2);
    EXPECT_EQ(season().keysBuffer(), 1);
    // Keys count in the buffer first, and lastOpenStep catches up with the buffered step only
    // here.
    season().applyBuffer();
    EXPECT_FALSE(season().hasToApply());
    EXPECT_EQ(season().lastOpenStep(), 2);
}

TEST_F(UserEventTest, SeasonRewardsAreGrantedOnce) {
    season().setData(nullptr);
    // The 3 keys open step 0 exactly, so one step has rewards to give.
    season().acquireKeyBuffer(7);
    EXPECT_TRUE(season().isHaveRewardToReceive());
    const int64_t gold = user().userCurrency().gold();
    season().receiveReward(1, false);  // 250 gold
    // The second call must pay nothing, which is why the gold rises by 250 and not 500.
    season().receiveReward(1, false);
    EXPECT_EQ(user().userCurrency().gold(), gold + 250);
    EXPECT_FALSE(season().isHaveRewardToReceive());
    EXPECT_FALSE(season().getNotifyTime().has_value());
    EXPECT_FALSE(season().isAllReceivedRewards());
    season().setIsPremium(true);
    // Turning premium makes a reward available for the step that is already open, and with it a
    // notify time at the end of the season.
    EXPECT_TRUE(season().isHaveRewardToReceive());
    ASSERT_TRUE(season().getNotifyTime().has_value());
    EXPECT_EQ(season().getNotifyTime()->ticks(), season().eventEndTime());
    // One second past the seven days the season is over. The notify time goes too, although the
    // premium reward was not taken.
    advance(604800 + 1);
    EXPECT_FALSE(season().getNotifyTime().has_value());
    EXPECT_FALSE(season().isPlaying());
}

TEST_F(UserEventTest, ASeasonThatEndedWhileAwayIsFollowedByANewOne) {
    season().setData(nullptr);
    season().acquireKeyBuffer(7);
    advance(604800 + 10);
    // The wait has to be set before the status check, which then finds a season that is over and a
    // next one a day away.
    season().setNextEventTime();
    season().checkStatus();
    EXPECT_FALSE(season().isPlaying());  // waiting a day
    advance(86400 + 10);
    season().checkStatus();
    EXPECT_TRUE(season().isPlaying());
    // The new season starts without the step opened in the old one, and the next event time goes
    // back to 0.
    EXPECT_EQ(season().lastOpenStepBuffer(), 0);
    EXPECT_EQ(season().nextEventTime(), 0);
}

}  // namespace
