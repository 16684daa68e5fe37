// The slot quests, the map quest chains and the boss quests.
#include <gtest/gtest.h>

#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Table/QuestTables.h"
#include "tests/support/UserModuleFixture.h"

namespace {

// The game flow with only a game type.
class GameTypeFlow : public IGameFlow {
public:
    // Only the game type can be chosen. The other members return null, false or nothing, so this
    // flow suits only code that asks for the type and does not need a game, a panel or a pooled
    // object.
    explicit GameTypeFlow(eGameType type) : m_type(type) {}
    IFishingGame* currentFishingGame() override { return nullptr; }
    eGameType gameType() const override { return m_type; }
    bool canAddtionalMove() const override { return false; }
    void setCanAddtionalMove(bool) override {}
    IMainPanelUI* currentSceneUI(std::string_view) override { return nullptr; }
    IChestNotificator* currentChestNotificator() override { return nullptr; }
    Engine::Object* popPool(std::string_view) override { return nullptr; }
    void pushPool(Engine::Object*) override {}
    std::optional<PVPRoomPlayers> localPVPRoom() override { return std::nullopt; }
    ISingleGame* currentSingleGame() override { return nullptr; }
    void keepSingleGamePlace() override {}
    void startFlowRoutine(Engine::Routine) override {}

private:
    eGameType m_type;
};

// Loads hand-made records into the modules of the shared player model, so that a test can start in
// the middle of a quest or chain. Where a quest is drawn, the tests compare it with its table row
// and not with a fixed id.
class UserQuestTest : public UserModuleFixture {
protected:
    UserQuest& quests() { return user().userQuest(); }
    // Normal quest 1 (fish 1, 2, 3) and hard quest 4 (fish 3, 6, 22).
    void loadQuests(std::vector<int32_t> normalFish = {}) {
        UserQuestData::Data data;
        // The last value lists the fish already caught for the quest: with {1}, two of its three
        // remain.
        data.quests.push_back({1, eQuestSlot::Normal, normalFish});
        data.quests.push_back({4, eQuestSlot::Hard, {}});
        quests().setData(&data);
    }
};

TEST_F(UserQuestTest, FirstStartHoldsQuestOneAndAHardQuestOfAnAcquiredMapWrittenAtOnce) {
    quests().setData(nullptr);
    EXPECT_EQ(quests().getQuestId(eQuestSlot::Normal), 1);
    // The hard quest is drawn, so its id is not fixed; the slot and map of its row are checked
    // instead.
    const int hard = quests().getQuestId(eQuestSlot::Hard);
    const auto* row = GameTableManager::instance().getRow<QuestRow>(eTable::Quest, hard);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->eQuestSlot, eQuestSlot::Hard);
    EXPECT_EQ(row->mapId, 1);  // only map 1 is acquired
    // The key exists without a call to saveData: the first start stores its draw, so a restart
    // cannot draw again.
    EXPECT_TRUE(store().hasKey("Quest"));
}

TEST_F(UserQuestTest, AFishOfBothQuestsIsRecordedInBoth) {
    loadQuests();
    quests().addFishId(3);
    EXPECT_TRUE(quests().containFishId(eQuestSlot::Normal, 3));
    EXPECT_TRUE(quests().containFishId(eQuestSlot::Hard, 3));
    // Fish 3 is one of the three of quest 1, which leaves 2.
    EXPECT_EQ(quests().getRemainCount(eQuestSlot::Normal), 2);
    quests().addFishId(3);
    // A second catch of the same fish is not added again; a duplicate would make the remaining
    // count too low.
    EXPECT_EQ(quests().getEnumerator().at(eQuestSlot::Normal).completeFishIds.size(), 1u);
}

TEST_F(UserQuestTest, CompletingAQuestLogsItAndRefreshingDrawsANewOne) {
    loadQuests({1});
    // Completes the quest although two of its fish were not caught, so the remaining count falls
    // to 0.
    quests().completeQuest(eQuestSlot::Normal);
    EXPECT_TRUE(quests().isCompleted(eQuestSlot::Normal));
    EXPECT_EQ(quests().getRemainCount(eQuestSlot::Normal), 0);
    EXPECT_EQ(m_services.record().events.back().name, "EventClearQuestNormal");
    const std::string before = storedJson("Quest");
    // Completing it once more must leave the record as it is.
    quests().completeQuest(eQuestSlot::Normal);  // nothing left to record
    EXPECT_EQ(storedJson("Quest"), before);
    // Set by hand so that the refresh below can be seen to clear it; the new quest may then show
    // its own toast.
    quests().isShowedToast = true;
    const int next = quests().refreshQuest(eQuestSlot::Normal);
    EXPECT_GT(next, 0);
    EXPECT_EQ(quests().getQuestId(eQuestSlot::Normal), next);
    EXPECT_FALSE(quests().isShowedToast);
    // The new quest starts with all its fish open. The number comes from the row because the quest
    // is drawn.
    EXPECT_EQ(quests().getRemainCount(eQuestSlot::Normal), static_cast<int>(GameTableManager::instance().getRow<QuestRow>(eTable::Quest, next)->fishIds.size()));
}

TEST_F(UserQuestTest, MapQuestsCountCatchesOnlyOnEnteredMapsOutsideTheEventMap) {
    auto& chains = user().userMapQuest();
    ASSERT_NE(chains.getQuest(1), nullptr);
    EXPECT_EQ(chains.getQuest(1)->questId, 1);  // asks for fish 1
    chains.increaseQuestClearValue(1);
    EXPECT_EQ(chains.getQuest(1)->questClearValue, 1);
    GameTypeFlow eventMap(eGameType::SingleEventMap);
    {
        // The flow is installed only for this block, and the object is declared outside it so that
        // it outlives its use as a service.
        ScopedService<IGameFlow> installed(&eventMap);
        chains.increaseQuestClearValue(1);
        EXPECT_EQ(chains.getQuest(1)->questClearValue, 1);
    }
    // Map 2 acquired but not entered: its chain does not count.
    user().userMap().acquire(2);
    // The fish is read from the row of map 2's own quest. The 0 below is then due to the map not
    // being entered, not to a wrong fish.
    const int fishOfMap2 = GameTableManager::instance().getRow<MapQuestRow>(eTable::MapQuest, chains.getQuest(2)->questId)->questFishId;
    chains.increaseQuestClearValue(fishOfMap2);
    EXPECT_EQ(chains.getQuest(2)->questClearValue, 0);
    // Moves the chain from quest 1 to quest 2 and takes its count back from 1 to 0.
    chains.runNextQuest(1);
    EXPECT_EQ(chains.getQuest(1)->questId, 2);
    EXPECT_EQ(chains.getQuest(1)->questClearValue, 0);
}

TEST_F(UserQuestTest, ACompletedChainWithANextQuestReopensAtLoad) {
    UserMapQuestData::Data data;
    // Quest 1 is stored with a count of 3, completed and its location found. The load moves on to
    // quest 2 and clears all three, so a chain that ended before quest 2 was added goes on.
    data.mapQuestDatas.push_back({1, 3, true, true});  // quest 1 now leads to quest 2
    user().userMapQuest().setData(&data);
    const auto* quest = user().userMapQuest().getQuest(1);
    EXPECT_EQ(quest->questId, 2);
    EXPECT_EQ(quest->questClearValue, 0);
    EXPECT_FALSE(quest->completed);
    EXPECT_FALSE(quest->isFoundLocation);
    user().userMapQuest().runNextQuest(1);
    user().userMapQuest().runNextQuest(1);
    // The calls go from quest 2 to 3, from 3 to 4, and then find no next quest. Only that last one
    // marks the chain completed.
    user().userMapQuest().runNextQuest(1);  // quest 4 ends the chain
    EXPECT_TRUE(user().userMapQuest().getQuest(1)->completed);
}

TEST_F(UserQuestTest, BossQuestsAreHuntedByFishRewardedOnceAndWrittenOnlyWithAFlag) {
    auto& boss = user().userBossQuest();
    boss.saveData();
    // No boss quest has a flag yet, so the list is empty rather than full of entries set to false.
    EXPECT_EQ(storedJson("BossQuest"), R"({"bossQuestDatas":[]})");
    boss.setHuntedByFish(7);  // boss quest 1
    EXPECT_TRUE(boss.isHunted(1));
    EXPECT_TRUE(boss.isHunted());
    boss.setRewarded(1);
    EXPECT_TRUE(boss.isRewarded(1));
    // Without an id, isHunted asks for a boss that is hunted but not yet rewarded. The flag of
    // quest 1 stays true in the record below, yet nothing is left to collect.
    EXPECT_FALSE(boss.isHunted());
    EXPECT_EQ(storedJson("BossQuest"), R"({"bossQuestDatas":[{"tableId":1,"isHunted":true,"isRewarded":true}]})");
    UserBossQuestData::Data data;
    // 99 is dropped at load, while quest 2 is taken.
    data.bossQuestDatas.push_back({99, true, false});
    data.bossQuestDatas.push_back({2, true, false});
    boss.setData(&data);
    // A load replaces the old state: quest 1 is not in the record, so its reward flag is gone.
    EXPECT_FALSE(boss.isRewarded(1));
    EXPECT_TRUE(boss.isHunted(2));
    EXPECT_FALSE(boss.isHunted(99));
}

}  // namespace
