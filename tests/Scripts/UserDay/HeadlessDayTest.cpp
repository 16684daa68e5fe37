// A day of the player model without screens: a first start on an empty store, a morning of play, the app
// closed for three hours, and the reopened state, which a second player root loads identically.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Scripts/EventBus/HatcheryEventArgs.h"
#include "Scripts/Scheduler/Schedule.h"
#include "tests/support/UserModuleFixture.h"

namespace {

using Corvex::Events::BaseEventArgs;
using Corvex::Events::EventManager;

// Creatures whose growth finished, heard on the bus.
struct GrowthListener {
    std::vector<int> uids;
    void onGrowthDone(CreatureGrowthDoneEventArgs& args) { uids.push_back(args.creatureUID); }
};

class HeadlessDayTest : public UserModuleFixture {
protected:
    // The logo scene's start-up sequence.
    static void startUp(User& player) {
        const bool empty = UserDataSerializer::isDataEmpty();
        UserDataSerializer serializer;
        serializer.readAllData();
        player.initialize();
        player.deserialize(serializer, false);
        if (empty) player.saveAll();
    }
    // A catch as the catch-result window hands it to the player modules.
    void caught(int fishId) {
        auto& u = user();
        u.userCatalog().addFish(fishId);
        u.userQuest().addFishId(fishId);
        u.userBossQuest().setHuntedByFish(fishId);
        u.userSummon().increaseConditionCount(fishId);
        u.userMapQuest().increaseQuestClearValue(fishId);
        if (u.userSeasonPass().isPlaying()) u.userSeasonPass().acquireKeyBuffer(fishId);
        if (u.userSurvival().status() == UserSurvival::eStatus::Playing) u.userSurvival().acquireStar(fishId);
    }
    // The app's process ends: every timer goes with it.
    static void endProcess() {
        GameSchedulerManager::instance()->Dispose();
        HatcheryScheduleManager::instance()->Dispose();
    }
    std::map<std::string, std::string> storedRecords() {
        std::map<std::string, std::string> records;
        for (const auto& key : store().keys()) records[key] = storedJson(key);
        return records;
    }
};

TEST_F(HeadlessDayTest, ADayOfPlayCatchesUpAfterThreeHoursClosedAndReloadsTheSame) {
    ASSERT_TRUE(UserDataSerializer::isDataEmpty());
    startUp(user());
    EXPECT_EQ(store().keys().size(), 34u);
    EXPECT_TRUE(user().userSeasonPass().isPlaying());
    EXPECT_EQ(user().userQuest().getQuestId(eQuestSlot::Normal), 1);
    const int64_t seasonEnd = user().userSeasonPass().eventEndTime();

    // Morning on map 1: fish 1 and 2 (quest 1, map quest 1, summon 1's condition fish) and a boss fish 7.
    caught(1);
    caught(2);
    caught(7);
    EXPECT_TRUE(user().userCatalog().containFish(7));
    EXPECT_EQ(user().userQuest().getRemainCount(eQuestSlot::Normal), 1);
    EXPECT_EQ(user().userMapQuest().getQuest(1)->questClearValue, 1);
    EXPECT_EQ(user().userSummon().getConditionCount(1), 1);
    EXPECT_TRUE(user().userBossQuest().isHunted(1));
    EXPECT_EQ(user().userSeasonPass().lastOpenStepBuffer(), 1);  // 1 + 1 + 3 keys: step 1, 2 left
    EXPECT_EQ(user().userSeasonPass().keysBuffer(), 2);

    // Fish 7 goes to the aquarium (1 gold a second for 1,200 s); a mating starts; the rod buff runs.
    ASSERT_NE(user().userAquarium().addFish(1, 7), nullptr);
    ASSERT_NE(user().userHatchery().startMating(1, now(), 1, 2), nullptr);
    user().userBuff().startBuff(1);
    user().userEventMap().startEvent();
    user().userEventMap().addFish(31);
    play(600.0);
    ASSERT_TRUE(user().userHatchery().isMatingComplete(1));
    const auto* egg = user().userHatchery().createEgg(1);
    ASSERT_NE(egg, nullptr);
    const int eggUid = egg->creatureUID;
    play(60.0);
    EXPECT_EQ(user().userAquarium().getSafeGold(1), 660);
    EXPECT_DOUBLE_EQ(user().userBuff().getBuffValue(eBuffType::Rod), 10.0);
    user().saveAll();

    // Closed for three hours.
    endProcess();
    advance(3 * 3600);
    GrowthListener growth;
    EventManager::AddListener(eCreatureEvent::GrowthDone, {&growth, &GrowthListener::onGrowthDone});
    startUp(user());

    // The fish earned until its life ended at 1,200 s and no more; the egg finished growing while away.
    EXPECT_EQ(user().userAquarium().getSafeGold(1), 1200);
    play(2.0);
    EXPECT_EQ(user().userAquarium().getSafeGold(1), 1200);
    EXPECT_EQ(growth.uids, std::vector<int>{eggUid});
    const auto* grown = user().userHatchery().getHatcherySlot(eggUid);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->creatureType, eCreatureType::Egg);
    EXPECT_EQ(HatcheryScheduleManager::instance()->creatureSchedules().count(eggUid), 0u);
    EXPECT_FALSE(user().userHatchery().isMatingComplete(1));
    // The season runs on unchanged; the buff and the event window are over, the day's counts stay.
    EXPECT_TRUE(user().userSeasonPass().isPlaying());
    EXPECT_EQ(user().userSeasonPass().eventEndTime(), seasonEnd);
    EXPECT_EQ(user().userSeasonPass().lastOpenStepBuffer(), 1);
    EXPECT_EQ(user().userSeasonPass().keysBuffer(), 2);
    EXPECT_DOUBLE_EQ(user().userBuff().getBuffValue(eBuffType::Rod), 0.0);
    EXPECT_EQ(user().userBuff().buffs().at(1).dailyUsedCount, 1);
    EXPECT_FALSE(user().userEventMap().isEventing());
    EXPECT_EQ(user().userEventMap().admissionCount(), 1);
    EXPECT_FALSE(user().userEventMap().containsFish(31));
    EXPECT_EQ(user().userQuest().getRemainCount(eQuestSlot::Normal), 1);
    EXPECT_EQ(user().userSummon().getConditionCount(1), 1);
    EXPECT_EQ(user().userMapQuest().getQuest(1)->questClearValue, 1);

    // A second root reading the same store at the same moment writes back exactly the same records.
    user().saveAll();
    const auto first = storedRecords();
    endProcess();
    {
        User second;
        startUp(second);
        second.saveAll();
    }
    const auto reloaded = storedRecords();
    ASSERT_EQ(reloaded.size(), first.size());
    for (const auto& [key, json] : first) EXPECT_EQ(reloaded.at(key), json) << key;
}

}  // namespace
