/*
 * Drives the scheduler manager frame by frame and checks when works complete, how many intervals
 * each completion reports and when ended works disappear. Driver::step feeds a frame's time to the
 * works; a work that reaches its interval calls its callback, and the recorder appends the count
 * to m_counts. The tamper-resistant clock stands still here, so running time comes from frames,
 * while the clock serves start times and catch-up. A work that ends can still be looked up until
 * the next frame's pass drops it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Driver.h"
#include "Engine/Time/TimeSpan.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "tests/Scripts/Scheduler/SchedulerFixture.h"

using Engine::DateTime;
using Engine::Driver;
using Engine::TimeSpan;

namespace {
constexpr float kFrame60 = 1.0f / 60.0f;

TimeSpan seconds(double s) { return TimeSpan::fromSeconds(s); }
}  // namespace

class GameSchedulerManagerTest : public SchedulerFixture {
protected:
    // The base runs first, so the manager initializes on the fresh engine and the hand-moved
    // clock. A failed ASSERT here keeps the test body from running with a null m_manager.
    void SetUp() override {
        SchedulerFixture::SetUp();
        m_manager = GameSchedulerManager::instance();
        ASSERT_NE(m_manager, nullptr);
        m_manager->Initialize();
    }

    // A reach callback that keeps every count it receives.
    ScheduleWork::ReachCallback recorder() {
        // Each entry is one call and its value the intervals that call reported, so size and sum
        // differ: {35, 1} is 36 intervals in two calls.
        return [this](int count) { m_counts.push_back(count); };
    }

    GameSchedulerManager* m_manager = nullptr;
    std::vector<int> m_counts;
};

// Time past an interval carries over: 59 frames make 1003 ms, so the first completion leaves 3 ms.
// After 10200 ms, ten completions have used 10000 ms and 200 ms remain.
TEST_F(GameSchedulerManagerTest, LoopingWorkAtSixtyFramesCompletesOncePerInterval) {
    m_manager->CreateScheduler(eScheduler::Summon, 1, now(), seconds(1), recorder(), true);
    Driver::run(600, kFrame60);
    // 17 ms a frame (16.67 rounded to whole milliseconds): 10.2 s of running time.
    EXPECT_EQ(m_counts, std::vector<int>(10, 1));
    auto* work = m_manager->GetScheduleWork(eScheduler::Summon, 1);
    ASSERT_NE(work, nullptr);
    EXPECT_FALSE(work->IsEnd());
    EXPECT_EQ(work->AccumulateTime(), TimeSpan::fromMilliseconds(200));
}

TEST_F(GameSchedulerManagerTest, FrameTimeIsClampedAndNegativeFramesAddNothing) {
    m_manager->CreateScheduler(eScheduler::RespawnFish, 7, now(), seconds(10), recorder());
    auto* work = m_manager->GetScheduleWork(eScheduler::RespawnFish, 7);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->Evaluate(), 0.0f);
    // A frame of 1.5 s counts as 200 ms, which is 0.02 of the 10 s interval and leaves 9800 ms.
    Driver::step(1.5f);
    EXPECT_EQ(work->AccumulateTime(), TimeSpan::fromMilliseconds(200));
    EXPECT_EQ(work->ElapsedTime(), TimeSpan::fromMilliseconds(200));
    EXPECT_EQ(work->RemainingTime(), TimeSpan::fromMilliseconds(9800));
    EXPECT_FLOAT_EQ(work->Evaluate(), 0.02f);
    Driver::step(-1.0f);
    EXPECT_EQ(work->AccumulateTime(), TimeSpan::fromMilliseconds(200));
    EXPECT_TRUE(m_counts.empty());
}

// The count is accumulated time divided by the interval, with exact halves going to the even
// neighbour: 100 / 40 = 2.5 gives 2, while 140 / 40 = 3.5 gives 4. These works do not loop, so
// each ends whatever its count, even when the callback receives 0.
TEST_F(GameSchedulerManagerTest, CompletionsRoundHalvesToEven) {
    struct Case {
        int intervalMs;
        float frame;
        int expected;
    };
    const Case cases[] = {
        {40, 0.10f, 2},  // 2.5
        {40, 0.14f, 4},  // 3.5
        {40, 0.06f, 2},  // 1.5
        {80, 0.20f, 2},  // 2.5
        {30, 0.10f, 3},  // 3.33
        {0, 0.10f, 1},   // an empty interval counts once
        {-5, 0.10f, 1},
        {0, 0.0f, 0},    // reached with nothing accumulated
    };
    int key = 0;
    for (const auto& c : cases) {
        m_counts.clear();
        // A new key per case, because the previous case's ended work still holds its own.
        ++key;
        m_manager->CreateScheduler(eScheduler::RespawnChest, key, now(), TimeSpan::fromMilliseconds(c.intervalMs),
                                   recorder());
        Driver::step(c.frame);
        EXPECT_EQ(m_counts, std::vector<int>{c.expected}) << "interval " << c.intervalMs << " ms, frame " << c.frame;
        EXPECT_TRUE(m_manager->GetScheduleWork(eScheduler::RespawnChest, key)->IsEnd());
    }
}

TEST_F(GameSchedulerManagerTest, CatchUpReportsMissedIntervalsOnceAndKeepsTheRemainder) {
    // Started 35.5 intervals ago: one count of 35, then half an interval to the next completion.
    const DateTime start = now() - seconds(355);
    // 355 / 10 = 35.5 reports 35: catch-up drops the fraction, where the rounding of frame
    // completions would give 36. The half interval becomes 5 s in the accumulator, and the stored
    // start stays until a frame completes the work.
    m_manager->CreateScheduler(eScheduler::AquariumFishCollect, 3, start, seconds(10), recorder(), true);
    m_manager->SyncScheduleWork(eScheduler::AquariumFishCollect, 3);
    m_manager->SyncScheduleTime(eScheduler::AquariumFishCollect, 3);
    EXPECT_EQ(m_counts, std::vector<int>{35});
    auto* work = m_manager->GetScheduleWork(eScheduler::AquariumFishCollect, 3);
    EXPECT_EQ(work->AccumulateTime(), seconds(5));
    EXPECT_EQ(work->StartTime(), start);

    Driver::run(24, 0.2f);  // 4.8 s
    EXPECT_EQ(m_counts.size(), 1u);
    Driver::step(0.2f);
    EXPECT_EQ(m_counts, (std::vector<int>{35, 1}));
    // The loop re-anchors on the clock.
    EXPECT_EQ(work->StartTime(), now());
}

TEST_F(GameSchedulerManagerTest, WithoutCatchUpAStoredStartWaitsAFullInterval) {
    // The start lies 3.5 intervals back, but only frames fill the accumulator: 49 * 0.2 s = 9.8 s
    // stays silent, and the 50th frame reports 1, not 3.
    m_manager->CreateScheduler(eScheduler::AquariumFishCollect, 1, now() - seconds(35), seconds(10), recorder(), true);
    Driver::run(49, 0.2f);
    EXPECT_TRUE(m_counts.empty());
    Driver::step(0.2f);
    EXPECT_EQ(m_counts, std::vector<int>{1});
}

TEST_F(GameSchedulerManagerTest, NonLoopingCatchUpReportsAndEndsWithoutASecondCall) {
    // 35 / 10 = 3.5 reports 3 and ends the work, since it does not loop. The next frame removes it
    // without reporting the half interval left over.
    m_manager->CreateScheduler(eScheduler::Buff, 4, now() - seconds(35), seconds(10), recorder());
    m_manager->SyncSchedulerWorks(eScheduler::Buff);
    m_manager->SyncSchedulerTimes(eScheduler::Buff);
    EXPECT_EQ(m_counts, std::vector<int>{3});
    ASSERT_NE(m_manager->GetScheduleWork(eScheduler::Buff, 4), nullptr);
    EXPECT_TRUE(m_manager->GetScheduleWork(eScheduler::Buff, 4)->IsEnd());
    Driver::step(kFrame60);
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Buff, 4), nullptr);
    EXPECT_EQ(m_counts, std::vector<int>{3});
}

TEST_F(GameSchedulerManagerTest, CatchUpEdges) {
    m_manager->CreateScheduler(eScheduler::Buff, 1, now(), seconds(10), recorder());
    auto* work = m_manager->GetScheduleWork(eScheduler::Buff, 1);
    // A sync time before the start reports nothing.
    m_manager->SyncScheduleWork(eScheduler::Buff, 1, now() - seconds(100));
    EXPECT_TRUE(m_counts.empty());
    // A start in the future re-anchors to now with an empty accumulator.
    Driver::step(0.2f);
    m_manager->SyncScheduleTime(eScheduler::Buff, 1, now() + seconds(60));
    EXPECT_EQ(work->StartTime(), now());
    EXPECT_EQ(work->AccumulateTime(), TimeSpan());
    EXPECT_FALSE(work->IsEnd());
    // Absent kinds and keys are quiet.
    m_manager->SyncScheduleWork(eScheduler::Radar, 1);
    m_manager->SyncSchedulerTimes(eScheduler::Radar);
    EXPECT_EQ(m_manager->GetScheduleWorkCount(eScheduler::Radar), 0);
}

TEST_F(GameSchedulerManagerTest, WallClockReadsFollowTheTamperResistantClock) {
    m_manager->CreateScheduler(eScheduler::Summon, 1, now(), seconds(1), recorder(), true);
    const DateTime trusted = now();
    // The player moves the phone's date a year ahead: the works do not follow.
    m_clock->setDeviceTime(*DateTime::fromParts(2026, 3, 7, 9, 0, 0, 0, Engine::DateTimeKind::Utc));
    // Five frames of 0.2 s fill the 1 s interval once. That completion re-anchors the start on the
    // tamper-resistant clock, which has not moved, so StartTime still equals the earlier reading.
    Driver::run(5, 0.2f);
    EXPECT_EQ(m_counts, std::vector<int>{1});
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Summon, 1)->StartTime(), trusted);
    m_manager->GetScheduleWork(eScheduler::Summon, 1)->Reset();
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Summon, 1)->ReachTime(), trusted + seconds(1));
}

TEST_F(GameSchedulerManagerTest, CreationsDuringAPassRunAfterIt) {
    // Begins as true so that the check after the step also fails if the callback never runs.
    bool sawSchedulerDuringPass = true;
    m_manager->CreateScheduler(eScheduler::Radar, 1, now(), seconds(0.2), [&](int) {
        // Creations made inside a callback are queued, so lookups from that same callback find
        // neither the new work nor the new scheduler. Both SurvivalRound works must land in one
        // scheduler that does not exist yet when they are queued.
        m_manager->CreateScheduler(eScheduler::Radar, 2, now(), seconds(5), recorder());
        m_manager->CreateScheduler(eScheduler::SurvivalRound, 1, now(), seconds(5), recorder());
        m_manager->CreateScheduler(eScheduler::SurvivalRound, 2, now(), seconds(5), recorder());
        sawSchedulerDuringPass = m_manager->GetScheduler(eScheduler::SurvivalRound) != nullptr ||
                                 m_manager->GetScheduleWork(eScheduler::Radar, 2) != nullptr;
    });
    Driver::step(0.2f);
    EXPECT_FALSE(sawSchedulerDuringPass);
    EXPECT_EQ(m_manager->deferredCount(), 0u);
    EXPECT_NE(m_manager->GetScheduleWork(eScheduler::Radar, 2), nullptr);
    EXPECT_EQ(m_manager->GetScheduleWorkCount(eScheduler::SurvivalRound), 2);
    EXPECT_EQ(m_manager->getAllScheduleWorkCount(), 4);  // the ended key-1 radar work goes next pass
    Driver::step(kFrame60);
    EXPECT_EQ(m_manager->getAllScheduleWorkCount(), 3);
}

TEST_F(GameSchedulerManagerTest, AWorkRecreatedFromItsOwnCompletionReplacesTheEndedOne) {
    int restarts = 0;
    std::function<void(int)> respawn;
    respawn = [&](int) {
        ++restarts;
        // The completing work still holds the key here; the queued creation takes its place after
        // the pass. Completions 1 and 2 create a successor and the third does not, so one frame
        // later the key is empty.
        if (restarts < 3) m_manager->CreateScheduler(eScheduler::RespawnFish, 9, now(), seconds(0.4), respawn);
    };
    m_manager->CreateScheduler(eScheduler::RespawnFish, 9, now(), seconds(0.4), respawn);
    Driver::run(2, 0.2f);
    EXPECT_EQ(restarts, 1);
    auto* work = m_manager->GetScheduleWork(eScheduler::RespawnFish, 9);
    ASSERT_NE(work, nullptr);
    EXPECT_FALSE(work->IsEnd());
    Driver::run(2, 0.2f);
    EXPECT_EQ(restarts, 2);
    Driver::run(2, 0.2f);
    EXPECT_EQ(restarts, 3);
    Driver::step(0.2f);
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::RespawnFish, 9), nullptr);
}

TEST_F(GameSchedulerManagerTest, AnEndedWorkKeepsItsKeyUntilThePass) {
    m_manager->CreateScheduler(eScheduler::AdsShop, 2, now(), seconds(5), recorder());
    m_manager->EndScheduleWork(eScheduler::AdsShop, 2);
    // Outside a pass, an ended work that is still stored blocks its key: this creation is ignored
    // and the interval stays 5 s. It has to be repeated after the frame that removes the old work.
    m_manager->CreateScheduler(eScheduler::AdsShop, 2, now(), seconds(50), recorder());
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::AdsShop, 2)->IntervalTime(), seconds(5));
    Driver::step(kFrame60);
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::AdsShop, 2), nullptr);
    m_manager->CreateScheduler(eScheduler::AdsShop, 2, now(), seconds(50), recorder());
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::AdsShop, 2)->IntervalTime(), seconds(50));
}

TEST_F(GameSchedulerManagerTest, PauseSpeedAndRemoval) {
    m_manager->CreateScheduler(eScheduler::Radar, 1, now(), seconds(10), recorder());
    m_manager->CreateScheduler(eScheduler::Radar, 2, now(), seconds(10), recorder());
    m_manager->EndScheduleWork(eScheduler::Radar, 2);
    // Pausing skips works that have already ended, and it does not keep the pass from removing
    // them: work 2 is gone after the step, while work 1 has gained no time.
    m_manager->SetPause(true, eScheduler::Radar);
    EXPECT_TRUE(m_manager->GetScheduleWork(eScheduler::Radar, 1)->Pause());
    EXPECT_FALSE(m_manager->GetScheduleWork(eScheduler::Radar, 2)->Pause());
    Driver::step(0.2f);
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Radar, 1)->AccumulateTime(), TimeSpan());
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Radar, 2), nullptr);

    m_manager->SetPauseAll(false);
    m_manager->SetSpeed(eScheduler::Radar, 2.0f);
    Driver::step(0.1f);
    EXPECT_EQ(m_manager->GetScheduleWork(eScheduler::Radar, 1)->AccumulateTime(), seconds(0.2));

    // Outside a pass the removal takes effect at once, and the next creation builds the scheduler
    // anew.
    m_manager->RemoveScheduler(eScheduler::Radar);
    EXPECT_EQ(m_manager->GetScheduler(eScheduler::Radar), nullptr);
    m_manager->CreateScheduler(eScheduler::Radar, 1, now(), seconds(10), recorder());
    EXPECT_NE(m_manager->GetScheduleWork(eScheduler::Radar, 1), nullptr);
    m_manager->Dispose();
    EXPECT_EQ(m_manager->GetSchedulerCount(), 0);
    EXPECT_TRUE(m_manager->isRunning());
}

TEST_F(GameSchedulerManagerTest, RemovingFromAReachCallbackWaitsForThePassEnd) {
    // The callback removes its own work, a sibling, another scheduler and then everything while
    // the pass is still under way, so the removals have to wait. The work loops, so completion
    // alone would not remove it.
    m_manager->CreateScheduler(eScheduler::Summon, 1, now(), seconds(0.1), [&](int) {
        m_manager->RemoveScheduleWork(eScheduler::Summon, 1);
        m_manager->RemoveScheduleWork(eScheduler::Summon, 2);
        m_manager->RemoveScheduler(eScheduler::Radar);
        m_manager->Dispose();
    }, true);
    m_manager->CreateScheduler(eScheduler::Summon, 2, now(), seconds(10), recorder());
    m_manager->CreateScheduler(eScheduler::Radar, 1, now(), seconds(10), recorder());
    Driver::step(0.2f);
    EXPECT_EQ(m_manager->GetSchedulerCount(), 0);
    EXPECT_TRUE(m_counts.empty());
}
