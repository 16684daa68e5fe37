// The season-pass and survival works the HUD buttons create, completing on the driver.
#include <gtest/gtest.h>

#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/EventBus/SurvivalEventArgs.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/UI/UISeasonPass/UISeasonPassButton.h"
#include "Scripts/UI/UISingleGame/UISingleGameInfo.h"
#include "Scripts/UI/UISurvival/UISurvivalButton.h"
#include "Scripts/UI/UISurvival/UISurvivalGainStarPanel.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatus.h"
#include "Scripts/UI/UISurvival/UISurvivalPlayingStatusContent.h"
#include "tests/Scripts/UIHud/HudFixture.h"

namespace {

using Corvex::Events::EventManager;
using Corvex::Events::EventManagerEx;
using HudTest::HudFixture;

// Keeps what the listeners received. Each end of a round adds its own entry, so a repeated event
// shows up as a longer list, and flown starts at -1 to tell "no event came" from an event with a
// count of 0.
struct Recorder {
    std::vector<bool> endRounds;
    int flown = -1;
    void onEnd(UISurvivalEndRoundEventArgs& e) { endRounds.push_back(e.isFail); }
    void onStar(UISurvivalGainStarEventArgs& e) { flown = e.eventCount; }
};

GameSchedulerManager* works() { return GameSchedulerManager::instance(); }
// The scheduler gives null for a work that isn't registered, so this asks whether the work of that
// kind with id 1 exists at the moment.
bool hasWork(eScheduler kind) { return works()->GetScheduleWork(kind, 1) != nullptr; }

class HudWorksTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Done before the test body places the bars, so the buttons are set up for a player who is
        // past the tutorial.
        user().userTutorial().completeAll();
    }
    // A fish row of that size type.
    static int fishOfSize(eSizeType size) {
        // The first matching row wins. A result of 0 means the table has no fish of that size,
        // which is why callers check that the id is above 0 before using it.
        for (const auto& row : *UserModuleSupport::table<FishTable>(eTable::Fish))
            if (row.eSizeType == size) return row.id;
        return 0;
    }
};

// Follows one full cycle: the end work completes and hides the button, the next frame creates the
// waiting work, and that work's completion leads to a new season with an end work of its own. The
// single frames between the steps matter, because the follow-up work isn't there yet when the
// completion returns.
TEST_F(HudWorksTest, SeasonPassButtonEndsTheSeasonAndStartsTheNextOneFrameAfter) {
    // The season must be running before the bars are placed: the button then shows at once and its
    // end work exists without a frame having run.
    user().userSeasonPass().start();
    ASSERT_TRUE(user().userSeasonPass().isPlaying());
    placeBars();
    UISeasonPassButton* button = top->uiSingleGameInfo()->m_seasonPassButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->object()->activeSelf());
    ASSERT_TRUE(hasWork(eScheduler::SeasonPassEnd));
    frames(1);
    EXPECT_FALSE(text(button->m_remainingTime).empty());

    // Run up to the season's end.
    const double toEnd = Engine::TimeSpan::fromTicks(user().userSeasonPass().eventEndTime() - Engine::TrustedClock::now().ticks()).totalSeconds();
    ASSERT_GT(toEnd, 0.0);
    // The extra second puts the clock clearly past the end instead of exactly on it.
    m_clock->advance(Engine::TimeSpan::fromSeconds(toEnd + 1.0));
    // A wall-clock work advances at most 0.2 s a frame: catch it up as its owner would after a long pause.
    works()->SyncAllSchedulerWorks();
    EXPECT_FALSE(button->object()->activeSelf()) << "season over";
    // The completion only leaves this flag behind; creating the next work is left to a later
    // frame.
    EXPECT_TRUE(button->isNeedCreateNextEventScheduler());
    EXPECT_FALSE(hasWork(eScheduler::NextSeasonPass)) << "not inside the completion";
    frames(1);
    EXPECT_TRUE(hasWork(eScheduler::NextSeasonPass)) << "the frame after";
    EXPECT_GT(user().userSeasonPass().nextEventTime(), Engine::TrustedClock::now().ticks());

    const double toNext = Engine::TimeSpan::fromTicks(user().userSeasonPass().nextEventTime() - Engine::TrustedClock::now().ticks()).totalSeconds();
    m_clock->advance(Engine::TimeSpan::fromSeconds(toNext + 1.0));
    works()->SyncAllSchedulerWorks();
    frames(1);
    EXPECT_TRUE(button->object()->activeSelf()) << "a new season";
    EXPECT_TRUE(user().userSeasonPass().isPlaying());
    // The new season is already playing, but its end work is checked only after one more frame.
    frames(1);
    EXPECT_TRUE(hasWork(eScheduler::SeasonPassEnd));
}

TEST_F(HudWorksTest, SeasonWithoutASeasonRunningMakesNoTimer) {
    placeBars();
    UISeasonPassButton* button = top->uiSingleGameInfo()->m_seasonPassButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(user().userSeasonPass().isPlaying());
    EXPECT_FALSE(button->object()->activeSelf());
    EXPECT_FALSE(hasWork(eScheduler::SeasonPassEnd));
}

TEST_F(HudWorksTest, SurvivalRoundMissedWhileTheRoundWindowIsClosedFailsAndTheNextPressWaitsForTheNextEvent) {
    placeBars();
    UISurvivalButton* button = bottom->m_survivalButton.get();
    ASSERT_NE(button, nullptr);
    Recorder rec;
    // Registered before the round starts, so no end of a round can be missed.
    EventManager::AddListener(eSurvivalEvent::EndRound, {&rec, &Recorder::onEnd});

    button->startSurvival({1, 2, 3});  // what the join window's start does
    EXPECT_EQ(user().userSurvival().status(), UserSurvival::eStatus::Playing);
    ASSERT_TRUE(hasWork(eScheduler::SurvivalRound));
    EXPECT_TRUE(button->isRoundCoolTimeShown());
    run(0.5);
    // Half a second into the round the text already reads 2:59, so part of a second is dropped
    // from the display and not rounded up.
    EXPECT_EQ(text(button->m_roundCoolTime), "2:59");

    // With 2:59 left on the display, 200 seconds is more than the rest of the round.
    m_clock->advance(Engine::TimeSpan::fromSeconds(200));
    works()->SyncAllSchedulerWorks();
    frames(2);
    EXPECT_EQ(user().userSurvival().status(), UserSurvival::eStatus::Fail);
    EXPECT_TRUE(button->object()->activeSelf());
    EXPECT_FALSE(button->isRoundCoolTimeShown());
    // Exactly one event, marked as a failure: a second one, or a success, would make the lists
    // differ.
    ASSERT_EQ(rec.endRounds, std::vector<bool>{true});

    // Failing leaves the button visible. It is this press that hides it and creates the work that
    // waits for the next event.
    button->onClick();
    EXPECT_FALSE(button->object()->activeSelf());
    EXPECT_TRUE(hasWork(eScheduler::NextSurvival));

    // The next event time is an absolute tick count, so the present ticks are taken off to get the
    // span to advance, plus one second to be past it.
    m_clock->advance(Engine::TimeSpan::fromTicks(user().userSurvival().nextEventTime() - Engine::TrustedClock::now().ticks()) +
                     Engine::TimeSpan::fromSeconds(1));
    works()->SyncAllSchedulerWorks();
    frames(2);
    EXPECT_TRUE(button->object()->activeSelf()) << "the next event may start";
}

// The model, the flying stars and the shown count change at different times. The model gets 3 + 1
// = 4 stars, which meets the goal of 4, yet the text stays at 0/4 until the flight is over; only
// then does the round clear, taking its timer and its status with it.
TEST_F(HudWorksTest, StarsFlyToTheButtonAndTheGoalClearsTheRound) {
    auto* starPanel = place<UISurvivalGainStarPanel>(kSurvivalGainStarPanelTemplatePath);
    auto* status = place<UISurvivalPlayingStatus>(kSurvivalPlayingStatusTemplatePath);
    ASSERT_TRUE(starPanel && status);
    placeBars();
    UISurvivalButton* button = bottom->m_survivalButton.get();
    button->startSurvival({1, 2, 3});
    ASSERT_NE(status->content(), nullptr) << "the round's status shows";
    const std::string starsBefore = text(status->content()->m_starCount);
    EXPECT_EQ(starsBefore, "★ 0/4");

    Recorder rec;
    EventManager::AddListener(eSurvivalEvent::GainStar, {&rec, &Recorder::onStar});

    const int big = fishOfSize(eSizeType::Big);  // 3 stars
    ASSERT_GT(big, 0);
    const int small = fishOfSize(eSizeType::Small);  // 1 star
    ASSERT_GT(small, 0);
    user().userSurvival().acquireStar(big);
    user().userSurvival().acquireStar(small);  // the catch-result window counts the stars
    // Announces the catch of the big fish only, so 3 stars fly although the model already holds 4.
    EventManagerEx::Invoke(EventManager::Allocate<UISurvivalSuccessFishingEventArgs>()->Config({0, 0, 0}, big));
    // Checked with no frame in between: the star event has been raised by the time Invoke returns.
    EXPECT_EQ(rec.flown, 3);
    EXPECT_EQ(text(status->content()->m_starCount), starsBefore) << "changes when the stars arrive";
    auto* pool = GamePoolManager::instance()->getPool("UISurvivalGainStar");
    ASSERT_NE(pool, nullptr);
    // Short enough to find stars still in the air. The longer run below lets them all land and go
    // back to the pool, which brings its count to 0.
    run(0.3);
    EXPECT_GT(pool->popCount(), 0);
    run(4.0);
    EXPECT_EQ(pool->popCount(), 0);
    EXPECT_FALSE(hasWork(eScheduler::SurvivalRound)) << "cleared: the round timer is gone";
    EXPECT_TRUE(button->isReadyNextRound());
    EXPECT_EQ(status->content(), nullptr) << "ClearRound removes the status";
}

TEST_F(HudWorksTest, WithoutInternetTheSurvivalButtonStaysHidden) {
    // Set before the bars are placed, so the button finds no connection from the start and no
    // waiting work is made.
    Engine::Network::overrideReachability(Engine::eNetworkReachability::NotReachable);
    placeBars();
    EXPECT_FALSE(bottom->m_survivalButton->object()->activeSelf());
    EXPECT_FALSE(hasWork(eScheduler::NextSurvival));
}

}  // namespace
