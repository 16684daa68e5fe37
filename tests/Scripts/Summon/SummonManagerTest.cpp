// The summon timer: the one running summon, its wall-clock work with frozen-time and forced pauses, its
// expiry in the single game (the summon's fish fade out, or all but the hooked one) and elsewhere.
#include <gtest/gtest.h>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Time.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/ISummonService.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "tests/Scripts/Fishing/FishFieldFixture.h"

namespace {

using FishFieldTest::FishFieldFixture;

class SummonManagerTest : public FishFieldFixture {
protected:
    void SetUp() override {
        FishFieldFixture::SetUp();
        // The counter is raised through the event bus, so the tests see the same notice that other
        // listeners of this event would get.
        Corvex::Events::EventManager::AddListener(
            eUISummonMiniEvent::Refresh,
            Corvex::Events::EventHandler::bind(this, 1, [this](Corvex::Events::BaseEventArgs&) { ++refreshes; }));
    }
    void TearDown() override {
        // The time scale is put back here as well, so a test that ends early while time is frozen
        // does not freeze the next one.
        Engine::Time::setTimeScale(1.0f);
        FishFieldFixture::TearDown();
    }
    static SummonManager& summons() { return *SummonManager::instance(); }
    // Gives -1 when there is no work, so a missing timer cannot be mistaken for one that has just
    // reached zero.
    static double remaining() {
        ScheduleWork* w = summons().summonWork();
        return w ? w->RemainingTime().totalSeconds() : -1.0;
    }
    // Goes up once when a summon starts and once when it is ended, so a full life cycle leaves it
    // at 2.
    int refreshes = 0;
};

TEST_F(SummonManagerTest, ASummonRunsItsDurationPausingWhileTimeIsFrozenOrWhileHeld) {
    summons().summon(3);  // 90 s
    EXPECT_TRUE(summons().isSummoning());
    EXPECT_EQ(summons().curSummonedId(), 3);
    ASSERT_NE(GameServices::summon(), nullptr);
    EXPECT_EQ(GameServices::summon()->curSummonedId(), 3);
    EXPECT_EQ(refreshes, 1);
    ASSERT_NE(summons().summonWork(), nullptr);
    EXPECT_DOUBLE_EQ(summons().summonWork()->IntervalTime().totalSeconds(), 90.0);
    play(30.0);
    // 90 - 30 = 60. The tolerance leaves room for time advancing in whole frames.
    EXPECT_NEAR(remaining(), 60.0, 0.25);

    Engine::Time::setTimeScale(0.0f);  // a blurred window freezes game time
    play(20.0);
    EXPECT_NEAR(remaining(), 60.0, 0.25);
    Engine::Time::setTimeScale(1.0f);
    play(10.0);
    EXPECT_NEAR(remaining(), 50.0, 0.25);

    summons().pauseSummonTime();  // held while the summoned fish are shown
    play(20.0);
    EXPECT_NEAR(remaining(), 50.0, 0.25);
    // The time scale is back at 1 here, so the hold alone stopped the countdown. It is a separate
    // flag and lasts until resumeSummonTime().
    EXPECT_TRUE(summons().forcePause());
    summons().resumeSummonTime();
    play(10.0);
    EXPECT_NEAR(remaining(), 40.0, 0.25);
}

TEST_F(SummonManagerTest, OutsideTheSingleGameAnExpiredSummonStaysRecordedUntilRemoved) {
    m_flow.hasGame = false;  // the game flow has no game
    summons().summon(3);
    summons().pauseSummonTime();
    play(1.0);
    summons().resumeSummonTime();
    // One second may have been lost to the hold above, so 91 s more are enough to run out the 90 s
    // of this summon.
    play(91.0);
    EXPECT_EQ(summons().summonWork(), nullptr);
    // Expiry drops the work but not the summoned id. Code that wants to know whether time is left
    // has to look at the work, not at isSummoning().
    EXPECT_TRUE(summons().isSummoning());
    EXPECT_FALSE(summons().forcePause());
    summons().pauseSummonTime();  // no work: nothing to hold
    EXPECT_FALSE(summons().forcePause());
    summons().removeSummon();
    EXPECT_FALSE(summons().isSummoning());
    // One event came from the start and one from removeSummon(); the expiry itself raised none. Id
    // 0 below starts nothing and raises nothing either.
    EXPECT_EQ(refreshes, 2);
    summons().summon(0);
    EXPECT_FALSE(summons().isSummoning());
    EXPECT_EQ(refreshes, 2);
}

TEST_F(SummonManagerTest, InTheSingleGameTheSummonsFishShowOnTheMapAndFadeWhenItExpires) {
    MapManager* maps = startGame(eGameType::Single);
    // Summoned before the map is set, so the map comes up with the summon already running. The
    // fish of other summons exist on it too, but stay inactive.
    summons().summon(1);
    maps->setMap(1);
    auto* field = maps->getFieldMap<FishingFieldMap>();
    Fish* summoned = field->getSummonFish(1, 28);
    Fish* other = field->getSummonFish(4, 31);
    ASSERT_NE(summoned, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(summoned->object()->activeSelf());
    EXPECT_FALSE(other->object()->activeSelf());

    // Just past the end of this summon and still inside the fade: the summon is already over and
    // the sound has played, while the fish is still active. Another 1.2 s completes the fade.
    play(120.05);
    EXPECT_FALSE(summons().isSummoning());
    EXPECT_EQ(sounds, (std::vector<int>{SummonManager::kDisappearSound}));
    EXPECT_TRUE(summoned->object()->activeSelf());  // fading
    play(1.2);
    EXPECT_FALSE(summoned->object()->activeSelf());
    EXPECT_EQ(summoned->getCurStateCase(), Fish::eState::None);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(SummonManagerTest, InTheSingleGameBeforeItsMapIsBuiltAnExpiredSummonEndsWithTheDisappearSound) {
    MapManager* maps = startGame(eGameType::Single);
    // Pins the precondition: setMap() was not called, so the expiry finds no field map to fade
    // fish on and must still end the summon.
    ASSERT_EQ(maps->getFieldMap<FishingFieldMap>(), nullptr);
    summons().summon(1);
    play(120.05);
    EXPECT_FALSE(summons().isSummoning());
    EXPECT_EQ(sounds, (std::vector<int>{SummonManager::kDisappearSound}));
    EXPECT_EQ(refreshes, 2);
}

TEST_F(SummonManagerTest, InAnotherFishingGameAnExpiredSummonStaysRecorded) {
    startGame(eGameType::SingleEventMap);
    summons().summon(1);
    play(120.05);
    // The clean-up on expiry belongs to the single game. In this game type the id stays recorded
    // and no sound is played.
    EXPECT_TRUE(summons().isSummoning());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SummonManagerTest, ASummonExpiringWithItsFishOnTheHookLeavesThatFishThere) {
    MapManager* maps = startGame(eGameType::Single);
    summons().summon(1);
    maps->setMap(1);
    Fish* summoned = maps->getFieldMap<FishingFieldMap>()->getSummonFish(1, 28);
    ASSERT_NE(summoned, nullptr);
    target->hangFish(summoned);
    // Later than the 121.25 s after which the free fish of the fade test is gone, so a full alpha
    // here means that the fade never began. The disappear sound is left out too.
    play(121.5);
    EXPECT_FALSE(summons().isSummoning());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(summoned->object()->activeSelf());
    EXPECT_FLOAT_EQ(summoned->alpha(), 1.0f);
}

TEST_F(SummonManagerTest, LandingTheSummonedFishEndsTheSummon) {
    MapManager* maps = startGame(eGameType::Single);
    summons().summon(1);
    maps->setMap(1);
    Fish* summoned = maps->getFieldMap<FishingFieldMap>()->getSummonFish(1, 28);
    ASSERT_NE(summoned, nullptr);
    summoned->setStateCase(Fish::eState::Follow);
    target->hook = summoned->getHeadPosition();
    // Keeps the hook at -0.5 or lower. A head at 0.2, for example, would give a hook at -0.5, and
    // the next line then moves the fish down by 0.7.
    target->hook.y = std::min(target->hook.y, -0.5f);
    // Shifts the whole fish by the gap between head and hook, so that its head lies exactly on the
    // hook when it is updated.
    summoned->transform()->setPosition(summoned->transform()->position() + (target->hook - summoned->getHeadPosition()));
    frame();
    summoned->frameUpdate();
    EXPECT_EQ(summoned->getCurStateCase(), Fish::eState::Bite);
    ASSERT_EQ(target->results.size(), 1u);
    EXPECT_EQ(target->results[0].first, eFishingResult::Success);
    EXPECT_FALSE(summons().isSummoning());
    // Either outcome is accepted: the scheduler may have dropped the work already or may still
    // hold it marked as ended.
    EXPECT_EQ(GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Summon, 1) == nullptr ||
                  GameSchedulerManager::instance()->GetScheduleWork(eScheduler::Summon, 1)->IsEnd(),
              true);
}

}  // namespace
