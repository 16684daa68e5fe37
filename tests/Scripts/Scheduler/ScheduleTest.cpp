/*
 * Checks a single Schedule first and then HatcheryScheduleManager, which holds schedules and
 * updates them each frame. A schedule measures engine time scaled by its speed, reports whole
 * durations through OnComplete, and can also catch up against the clock with SyncCurrentTime.
 * Schedules that are not handed to the manager advance only when a test calls Update, so one call
 * may cover many frames. The manager tracks timers by role and key as well as by id, and the two
 * records are cleared at different moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Corvex/Util/InvalidOperationError.h"
#include "Corvex/Util/UniqueIdPool.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Time.h"
#include "Scripts/Scheduler/HatcheryScheduleManager.h"
#include "tests/Scripts/Scheduler/SchedulerFixture.h"

using Engine::DateTime;
using Engine::Driver;
using Engine::TimeSpan;

class ScheduleTest : public SchedulerFixture {
protected:
    // The default start is evaluated at each call, so it is the clock's reading at that moment.
    std::shared_ptr<Schedule> make(double duration, DateTime start = now()) {
        auto schedule = std::make_shared<Schedule>(start, duration);
        schedule->OnComplete([this](int count) { m_counts.push_back(count); });
        return schedule;
    }
    std::vector<int> m_counts;
};

TEST_F(ScheduleTest, DurationMustBePositive) {
    // A constructor that throws leaves no object to dispose, so an id taken before the duration
    // check would stay used for good. The count must be the same after all three failed
    // constructions.
    const size_t used = Schedule::idPool().usedCount();
    for (double duration : {0.0, -1.0}) {
        try {
            Schedule schedule(now(), duration);
            ADD_FAILURE() << "made with duration " << duration;
        } catch (const Corvex::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "Duration must be greater than zero.");
        }
    }
    EXPECT_THROW(Schedule(now(), TimeSpan()), Corvex::InvalidOperationError);
    EXPECT_EQ(Schedule::idPool().usedCount(), used);
}

TEST_F(ScheduleTest, IdsComeFromTheSharedPoolAndGoBackOnDispose) {
    auto a = make(10);
    auto b = make(10);
    EXPECT_NE(a->getId(), b->getId());
    EXPECT_TRUE(Schedule::idPool().isUsed(a->getId()));
    const int id = a->getId();
    a->Dispose();
    // A repeated Dispose must be harmless and must not give the id back twice.
    a->Dispose();
    EXPECT_FALSE(Schedule::idPool().isUsed(id));
}

TEST_F(ScheduleTest, GrowthAtOneAndAHalfSpeedEndsAfterTwoThirdsOfItsDuration) {
    auto* manager = HatcheryScheduleManager::instance();
    auto growth = make(100);
    growth->SetRealTimeMode(true).SetSpeed(1.5f);
    ASSERT_TRUE(manager->createCreatureSchedule(5, growth));
    // 100 / 1.5 = 66.67 s. After 66.6 s the scaled time is 99.9 s, just short; two more frames
    // bring it to 100.2 s.
    Driver::run(666, 0.1f);  // 66.6 s
    EXPECT_TRUE(m_counts.empty());
    EXPECT_FALSE(growth->isDone());
    Driver::run(2, 0.1f);
    EXPECT_EQ(m_counts, std::vector<int>{1});
    EXPECT_TRUE(growth->isDone());
    EXPECT_EQ(manager->creatureSchedules().count(5), 0u);
}

TEST_F(ScheduleTest, ASlowTimerCountsItsCompletionOnce) {
    auto schedule = make(10);
    schedule->SetRealTimeMode(true).SetSpeed(0.5f);
    // 20 s of frames would be two durations unscaled; at speed 0.5 they are 10 s, hence one
    // completion.
    Driver::run(200, 0.1f);
    schedule->Update();
    EXPECT_TRUE(schedule->isDone());
    EXPECT_EQ(m_counts, std::vector<int>{1});
}

TEST_F(ScheduleTest, ALoopThatJumpsReportsWholeDurationsAndMovesOneDuration) {
    const DateTime start = now();
    auto schedule = make(10);
    schedule->SetLoop(true);
    schedule->AddElapsedTime(25);
    // A zero-length frame leaves the added 25 s exact. Update then reports 25 / 10 = 2 whole
    // durations and keeps 5 s, yet the start moves by 10 s, not 20.
    Driver::step(0.0f);
    schedule->Update();
    EXPECT_EQ(m_counts, std::vector<int>{2});
    EXPECT_EQ(schedule->getStartTime(), start + TimeSpan::fromSeconds(10));
    EXPECT_DOUBLE_EQ(schedule->elapsedDeltaTime(), 5.0);
    EXPECT_FALSE(schedule->isDone());
}

TEST_F(ScheduleTest, SpeedZeroStopsWithoutCountingTheStop) {
    auto schedule = make(100);
    schedule->SetRealTimeMode(true).SetSpeed(0.0f);
    // These 10 s at speed zero must add nothing, even after the speed returns: a result of 10.5
    // instead of 0.5 would mean the stop was counted at the new speed.
    Driver::run(100, 0.1f);
    schedule->Update();
    schedule->SetSpeed(1.0f);
    Driver::step(0.5f);
    schedule->Update();
    EXPECT_NEAR(schedule->elapsedDeltaTime(), 0.5, 1e-9);
}

TEST_F(ScheduleTest, GameTimeStandsStillAtTimeScaleZero) {
    auto schedule = make(10);
    Engine::Time::setTimeScale(0.0f);
    Driver::run(50, 0.1f);
    schedule->Update();
    EXPECT_EQ(schedule->elapsedDeltaTime(), 0.0);
    Engine::Time::setTimeScale(1.0f);
    Driver::run(10, 0.1f);
    schedule->Update();
    EXPECT_NEAR(schedule->elapsedDeltaTime(), 1.0, 1e-6);
}

TEST_F(ScheduleTest, ProgressAndElapsedSetters) {
    auto schedule = make(100);
    // The ratio call leaves 50 s, half of the 100 s duration; the 10 s set before are not kept on
    // top.
    schedule->SetElapsedTime(10).AddElapsedTimeByRatio(0.5);
    EXPECT_DOUBLE_EQ(schedule->elapsedDeltaTime(), 50.0);
    EXPECT_FLOAT_EQ(schedule->elapsedRatio(), 0.5f);
    EXPECT_EQ(schedule->remainingTime(), TimeSpan::fromSeconds(50));
    // Taking off 60 s with only 50 s remaining overshoots the end, so the ratios stop at 1 and 0.
    schedule->ReduceTime(60);
    EXPECT_FLOAT_EQ(schedule->elapsedRatio(), 1.0f);
    EXPECT_FLOAT_EQ(schedule->remainingRatio(), 0.0f);
    schedule->ExtendTime(60);
    EXPECT_EQ(schedule->endTime(), schedule->getStartTime() + TimeSpan::fromSeconds(100));
}

TEST_F(ScheduleTest, CatchUpAgainstTheClock) {
    // 25 s since the start at speed 2: 5 whole durations of 10 s... of scaled time 50 s.
    auto schedule = make(10, now() - TimeSpan::fromSeconds(25));
    schedule->SetSpeed(2.0f);
    schedule->SyncCurrentTime();
    EXPECT_EQ(m_counts, std::vector<int>{5});
    EXPECT_TRUE(schedule->isDone());
    EXPECT_DOUBLE_EQ(schedule->elapsedDeltaTime(), 0.0);

    m_counts.clear();
    // 35 / 10 reports 3 and leaves 5 s. Catch-up keeps a loop's stored start, whereas a completion
    // in Update moves it.
    auto loop = make(10, now() - TimeSpan::fromSeconds(35));
    loop->SetLoop(true).SyncCurrentTime();
    EXPECT_EQ(m_counts, std::vector<int>{3});
    EXPECT_FALSE(loop->isDone());
    EXPECT_DOUBLE_EQ(loop->elapsedDeltaTime(), 5.0);
    EXPECT_EQ(loop->getStartTime(), now() - TimeSpan::fromSeconds(35));

    m_counts.clear();
    auto future = make(10, now() + TimeSpan::fromSeconds(5));
    future->SyncCurrentTime();
    EXPECT_TRUE(m_counts.empty());
    EXPECT_EQ(future->elapsedDeltaTime(), 0.0);
}

class HatcheryScheduleManagerTest : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        m_manager = HatcheryScheduleManager::instance();
        ASSERT_NE(m_manager, nullptr);
    }
    HatcheryScheduleManager* m_manager = nullptr;
};

TEST_F(HatcheryScheduleManagerTest, ARestoredMatingPastItsDurationCompletesAtOnce) {
    auto mating = make(60, now() - TimeSpan::fromSeconds(90));
    mating->SetRealTimeMode(true);
    ASSERT_TRUE(m_manager->createMatingSchedule(1, mating));
    // 90 / 60 = 1.5 reports 1. Completion frees the key at once, but the timer itself stays with
    // the manager: the first frame still lists it by id, and the second removes and disposes it
    // without another report.
    mating->SyncCurrentTime();
    EXPECT_EQ(m_counts, std::vector<int>{1});
    EXPECT_TRUE(mating->isDone());
    EXPECT_EQ(m_manager->matingSchedules().count(1), 0u);
    EXPECT_TRUE(m_manager->Contains(mating));

    Driver::step(0.1f);
    EXPECT_EQ(m_manager->schedules().count(mating->getId()), 1u);
    const int id = mating->getId();
    Driver::step(0.1f);
    EXPECT_TRUE(m_manager->schedules().empty());
    EXPECT_TRUE(mating->isDisposed());
    EXPECT_FALSE(Schedule::idPool().isUsed(id));
    EXPECT_EQ(m_counts, std::vector<int>{1});
}

TEST_F(HatcheryScheduleManagerTest, ASecondTimerForATrackedKeyIsNotRegistered) {
    auto first = make(60);
    auto second = make(10);
    first->SetRealTimeMode(true);
    second->SetRealTimeMode(true);
    ASSERT_TRUE(m_manager->createMatingSchedule(2, first));
    EXPECT_FALSE(m_manager->createMatingSchedule(2, second));
    ASSERT_TRUE(m_manager->createCreatureSchedule(7, make(60)));
    EXPECT_FALSE(m_manager->createCreatureSchedule(7, make(5)));
    // 15 s outlasts the refused 10 s and 5 s timers but not the 60 s ones, so any report here
    // would come from a refused timer.
    Driver::run(150, 0.1f);  // 15 s: the refused timers never ran
    EXPECT_TRUE(m_counts.empty());
    ASSERT_EQ(m_manager->matingSchedules().count(2), 1u);
    EXPECT_EQ(m_manager->matingSchedules().at(2), first);
    EXPECT_EQ(m_manager->creatureSchedules().count(7), 1u);
    EXPECT_EQ(m_manager->schedules().size(), 2u);
}

TEST_F(HatcheryScheduleManagerTest, RolesForgetTheirTimersOnCompletionAndDispose) {
    auto reset = make(1);
    reset->SetLoop(true);
    auto entertain = make(1);
    m_manager->createResetBuffUsageSchedule(reset);
    m_manager->createEntertainBuffSchedule(entertain);
    EXPECT_EQ(m_manager->resetBuffUsageSchdule(), reset);
    // 1.2 s completes both 1 s timers once. The loop loses its role but keeps running, so the
    // manager still contains it.
    Driver::run(12, 0.1f);
    EXPECT_EQ(m_manager->entertainBuffSchedule(), nullptr);
    EXPECT_EQ(m_manager->resetBuffUsageSchdule(), nullptr);  // a loop's completion forgets it too
    EXPECT_TRUE(m_manager->Contains(reset));

    auto growth = make(100);
    m_manager->createCreatureSchedule(3, growth);
    m_manager->removeCreatureSchedule(3);
    m_manager->removeCreatureSchedule(3);
    EXPECT_EQ(m_manager->creatureSchedules().count(3), 0u);
    // Removed before it was ever added: that removal finds nothing and the timer still joins.
    Driver::step(0.1f);
    EXPECT_TRUE(m_manager->Contains(growth));
    // Contains turns false immediately, while the disposal waits for the next frame.
    m_manager->Remove(growth);
    EXPECT_FALSE(m_manager->Contains(growth));
    Driver::step(0.1f);
    EXPECT_TRUE(growth->isDisposed());

    auto forced = make(100);
    m_manager->createMatingSchedule(4, forced);
    Driver::step(0.1f);
    forced->ForceComplete();
    EXPECT_EQ(m_counts.back(), 1);
    Driver::step(0.1f);
    EXPECT_TRUE(forced->isDisposed());

    const int resetId = reset->getId();
    m_manager->Dispose();
    EXPECT_TRUE(m_manager->schedules().empty());
    EXPECT_TRUE(reset->isDisposed());
    EXPECT_FALSE(Schedule::idPool().isUsed(resetId));
}
