/*
 * Reads small JSON texts straight into single table classes, without the table manager, and checks
 * the lookups they offer over their rows. Some group rows by a key, some follow a chain or compare
 * ranges, and some compare dates with the current time. A lookup without a match answers null, an
 * empty list, an empty optional or 0, depending on its return type, and a few also log an error.
 * The dated tests run on a manual clock, so that times computed from now can be compared exactly.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/ClockSource.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/Table/AdsTables.h"
#include "Scripts/Table/ChestTables.h"
#include "Scripts/Table/CollectionTables.h"
#include "Scripts/Table/DateTables.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/Table/EventTables.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/QuestTables.h"
#include "Scripts/Table/SummonTables.h"
#include "tests/Scripts/Table/TableFixture.h"

namespace {

using RowLookups = GameTablesFixture;

// Null and an empty list both come out empty here, so the checks for null below look at the
// returned pointer itself.
std::vector<int> ids(const std::vector<const FishRow*>* rows) {
    std::vector<int> out;
    if (rows)
        for (const auto* r : *rows) out.push_back(r->id);
    return out;
}

TEST_F(RowLookups, FishTableSortsActiveRowsBySizeAndCountsThem) {
    FishTable fish;
    read(fish, R"([
        {"id":1,"active":true,"fishType":1,"eSizeType":1},
        {"id":2,"active":true,"fishType":1,"eSizeType":3},
        {"id":3,"active":false,"fishType":1,"eSizeType":1},
        {"id":4,"active":true,"fishType":2,"eSizeType":1},
        {"id":5,"active":true,"fishType":1,"eSizeType":1},
        {"id":6,"active":true,"fishType":0,"eSizeType":1}])");
    // Rows 1, 2 and 5 count. Row 3 is inactive, row 4 is a decoration and row 6 has type 0, which
    // belongs to neither group.
    EXPECT_EQ(fish.activeRowFishCount(), 3);
    EXPECT_EQ(fish.activeRowDecoCount(), 1);
    EXPECT_EQ(ids(fish.getRowsBySizeType(eFishType::Fish, eSizeType::Small)), (std::vector<int>{1, 5}));
    EXPECT_EQ(ids(fish.getRowsBySizeType(eFishType::Fish, eSizeType::Big)), (std::vector<int>{2}));
    EXPECT_EQ(ids(fish.getRowsBySizeType(eFishType::Deco, eSizeType::Small)), (std::vector<int>{4}));
    // None in either key gives null, not an empty list, so a caller has to check before iterating.
    EXPECT_EQ(fish.getRowsBySizeType(eFishType::None, eSizeType::Small), nullptr);
    EXPECT_EQ(fish.getRowsBySizeType(eFishType::Fish, eSizeType::None), nullptr);
    EXPECT_NE(fish.getRow(3), nullptr);  // inactive but reachable
    // All five sizes are listed in this fixed order, although the rows above use just two of them.
    std::vector<eSizeType> sizes;
    for (const auto& [size, rows] : fish.getSortFishSizeListsEnumerator()) sizes.push_back(size);
    EXPECT_EQ(sizes, (std::vector<eSizeType>{eSizeType::Small, eSizeType::Large, eSizeType::Big, eSizeType::Huge,
                                             eSizeType::BigHuge}));
}

TEST_F(RowLookups, FishTableWithoutDecorationsHasFiveEmptyDecoLists) {
    FishTable fish;
    read(fish, R"([{"id":1,"active":true,"fishType":1,"eSizeType":2}])");
    EXPECT_EQ(fish.activeRowDecoCount(), 0);
    // The groups exist even with no row to fill them, so they can be iterated without checking for
    // a missing size.
    EXPECT_EQ(fish.getSortDecoSizeListsEnumerator().size(), 5u);
    for (const auto& [size, rows] : fish.getSortDecoSizeListsEnumerator()) EXPECT_TRUE(rows.empty());
}

TEST_F(RowLookups, RodChainFindsLevelsByPower) {
    RodTable rods;
    read(rods, R"([{"id":1,"level":1,"power":2.5,"nextId":2},{"id":2,"level":2,"power":5,"nextId":3},
                  {"id":3,"level":3,"power":7.5,"nextId":0}])");
    struct Case {
        float power;
        int level;
    } cases[] = {{0.0f, 1}, {2.5f, 1}, {2.6f, 2}, {5.0f, 2}, {7.5f, 3}, {7.6f, 0}};
    // The answer is the lowest level whose power is at least the one asked for: 2.5 is still met
    // by level 1, while 2.6 needs level 2 with its power of 5. Nothing reaches 7.6, which gives 0.
    for (const auto& c : cases) EXPECT_EQ(rods.getNeedLevelByPower(c.power), c.level) << c.power;
    EXPECT_EQ(rods.getRowByLevel(2.0f)->id, 2);
    // The level must match exactly. 2.5 is not rounded to a neighbouring level.
    EXPECT_EQ(rods.getRowByLevel(2.5f), nullptr);
    EXPECT_EQ(rods.getRowByLevel(9.0f), nullptr);
    // Following the chain visits every level once.
    int steps = 0;
    // A nextId of 0 ends the chain, so the walk goes 1, 2, 3 and stops.
    for (const RodRow* r = rods.getRow(1); r; r = r->nextId > 0 ? rods.getRow(r->nextId) : nullptr) ++steps;
    EXPECT_EQ(steps, 3);
}

TEST_F(RowLookups, QuestDrawNeverTakesTheLastOfSeveralCandidates) {
    QuestTable quests;
    read(quests, R"([{"id":1,"eQuestSlot":0,"mapId":1,"fishIds":[3,4]},{"id":2,"eQuestSlot":0,"mapId":2},
                    {"id":3,"eQuestSlot":1,"mapId":1},{"id":4,"eQuestSlot":0,"mapId":9}])");
    Engine::Random::seed(11);
    // Rows 1 and 2 are the candidates: row 3 is in another slot and row 4 is on map 9.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(quests.getRandRowBySlotIdx(eQuestSlot::Normal, {1, 2})->id, 1);
    // A single candidate is drawn as it is, and none at all gives null.
    EXPECT_EQ(quests.getRandRowBySlotIdx(eQuestSlot::Hard, {1, 2})->id, 3);
    EXPECT_EQ(quests.getRandRowBySlotIdx(eQuestSlot::Hard, {2}), nullptr);
    EXPECT_TRUE(quests.getRow(1)->containFishId(4));
    EXPECT_FALSE(quests.getRow(1)->containFishId(5));
    // Row 2 has no fishIds in its JSON, which reads as an empty list.
    EXPECT_TRUE(quests.getRow(2)->getFishList().empty());
}

TEST_F(RowLookups, BossQuestChestAndSummonIndexes) {
    BossQuestTable boss;
    read(boss, R"([{"id":1,"mapId":1,"fishId":10},{"id":2,"mapId":2,"fishId":20,"nameColor":{"r":1,"g":0.5,"b":0,"a":1}}])");
    EXPECT_EQ(boss.getRowByMap(2)->id, 2);
    EXPECT_EQ(boss.getRowByFish(10)->id, 1);
    EXPECT_EQ(boss.getRowByMap(3), nullptr);
    EXPECT_FLOAT_EQ(boss.getRow(2)->nameColor.g, 0.5f);

    ChestContentsTable contents;
    read(contents, R"([{"id":1,"chestId":2},{"id":2,"chestId":1},{"id":3,"chestId":2}])");
    ASSERT_EQ(contents.getRows(2).size(), 2u);
    // The rows of one chest keep the order of the asset, so rows 1 and 3 sit at positions 0 and 1.
    EXPECT_EQ(contents.getRows(2)[1]->id, 3);
    Engine::LogCapture log;
    // An unknown chest gives an empty list that can still be iterated, and logs one error.
    EXPECT_TRUE(contents.getRows(7).empty());
    EXPECT_EQ(log.count(Engine::LogType::Error), 1);

    NormalSummonTable summons;
    read(summons, R"([{"id":1,"mapId":1},{"id":2,"mapId":2},{"id":3,"mapId":1}])");
    EXPECT_EQ(summons.getMapByRowsEnumerator(1).size(), 2u);
    EXPECT_TRUE(summons.getMapByRowsEnumerator(5).empty());
}

TEST_F(RowLookups, AdsIdsAreFoundByTheirFourKeys) {
    AdsIdTable ads;
    read(ads, R"([{"id":1,"com":4,"device":1,"unit":3,"unitIndex":0,"appId":"app-a","unitId":"r0"},
                 {"id":2,"com":4,"device":1,"unit":3,"unitIndex":1,"appId":"app-b","unitId":"r1"}])");
    using U = Corvex::AdsUnit;
    EXPECT_EQ(ads.findRow(U::eCom::MediationAd, eDevice::Android, U::eUnit::Reward, 1)->unitId, "r1");
    EXPECT_EQ(ads.findRow(U::eCom::MediationAd, eDevice::IOS, U::eUnit::Reward, 1), nullptr);
    // The app id is looked up by company and device alone. Both rows match here, and the first one
    // gives the answer.
    EXPECT_EQ(ads.getAppId(U::eCom::MediationAd, eDevice::Android), "app-a");
    EXPECT_FALSE(ads.getAppId(U::eCom::Facebook, eDevice::Android).has_value());
}

class DatedRows : public GameTablesFixture {
protected:
    void SetUp() override {
        GameTablesFixture::SetUp();
        // 2025-03-07 18:05:09 local (UTC+9).
        auto utc = *Engine::DateTime::fromParts(2025, 3, 7, 9, 5, 9, 0, Engine::DateTimeKind::Utc);
        Engine::Clocks::setSource(std::make_shared<Engine::ManualClockSource>(utc, Engine::TimeSpan::fromHours(9)));
        // Reset after the source is changed, here and in TearDown(), so that the trusted clock
        // keeps nothing it took from the earlier source.
        Engine::TrustedClock::reset();
    }
    void TearDown() override {
        Engine::Clocks::setSource(nullptr);
        Engine::TrustedClock::reset();
        GameTablesFixture::TearDown();
    }
};

TEST_F(DatedRows, CouponDatesIncludeTheirLastDayAndBrokenDatesReadAsNow) {
    CouponTable coupons;
    read(coupons, R"([
        {"id":1,"startDate":"2025-03-01","endDate":"2025-03-07","coupon":"TIDE2025","item01":[1,100]},
        {"id":2,"startDate":"2025-03-08","endDate":"2025-03-31","coupon":"LATER"},
        {"id":3,"startDate":"soon","endDate":"2025-12-31","coupon":"BROKENSTART"},
        {"id":4,"startDate":"2025-01-01","endDate":"whenever","coupon":"BROKENEND"}])");
    // It is 18:05 on the end date itself, so the last day has to count in full and not end at its
    // midnight.
    EXPECT_TRUE(coupons.findRow("TIDE2025")->isInDate());
    EXPECT_FALSE(coupons.findRow("LATER")->isInDate());
    // A start that cannot be parsed keeps the coupon out of date, although its end is in December.
    // An unreadable end, in the next check, leaves the coupon valid at this moment.
    EXPECT_FALSE(coupons.findRow("BROKENSTART")->isInDate());
    EXPECT_TRUE(coupons.findRow("BROKENEND")->isInDate());
    EXPECT_EQ(coupons.findRow("tide2025"), nullptr);  // codes are case-sensitive
    EXPECT_EQ(coupons.findRow("TIDE2025")->getAllItems(), (std::vector<std::vector<int>>{{1, 100}}));
}

TEST_F(DatedRows, UpdateRewardTakesTheFirstRowInDate) {
    UpdateRewardTable rewards;
    read(rewards, R"([{"id":5,"startDate":"2025-02-01","endDate":"2025-02-28"},
                     {"id":6,"startDate":"2025-03-01","endDate":"2025-03-31","item02":[3,1]},
                     {"id":7,"startDate":"2025-03-05","endDate":"2025-03-09"}])");
    // Row 5 ended in February. Rows 6 and 7 both cover 7 March, and the earlier one in the table
    // wins.
    EXPECT_EQ(rewards.findNowUpdateRewardId(), 6);
    // All six item slots are returned, filled or not, so a position matches its slot: item02 is at
    // index 1.
    EXPECT_EQ(rewards.getRow(6)->getAllItems().size(), 6u);
    EXPECT_EQ(rewards.getRow(6)->getAllItems()[1], (std::vector<int>{3, 1}));
    // The end date comes back as written, at midnight, without the extra day that the date check
    // allows.
    EXPECT_EQ(rewards.getRow(6)->getEndDate(), *Engine::DateTime::fromParts(2025, 3, 31));
}

TEST_F(DatedRows, SurvivalAndSeasonPassRows) {
    SurvivalRoundTable rounds;
    read(rounds, R"([{"id":4,"minRodLevel":1,"maxRodLevel":10,"round":2,"roundTime":60},
                    {"id":2,"minRodLevel":1,"maxRodLevel":10,"round":1},
                    {"id":3,"minRodLevel":1,"maxRodLevel":10,"round":1},
                    {"id":5,"minRodLevel":11,"maxRodLevel":20,"round":7}])");
    // Level 10 is the upper bound of its range and still belongs to it. The asset lists row 4
    // first, yet it comes back last, behind the two rows of round 1.
    auto found = rounds.findRows(10);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->id, 2);
    EXPECT_EQ(found[2]->id, 4);
    EXPECT_EQ(rounds.findRow(1, 1)->id, 2);  // the first of two in the asset
    // The 7 of row 5 is not considered, because that row is for levels 11 to 20.
    EXPECT_EQ(rounds.findLastRound(5), 2);
    EXPECT_TRUE(rounds.findRows(50).empty());
    EXPECT_EQ(rounds.findRow(50, 1), nullptr);
    EXPECT_EQ(rounds.findLastRound(50), 0);
    int64_t now = Engine::DateTime::fromParts(2025, 3, 7, 18, 5, 9)->ticks();
    // The 60 s of roundTime are added to the current time in ticks. Exact equality holds because
    // the manual clock does not move between the calls.
    EXPECT_EQ(rounds.getRow(4)->getRoundEndTime(), now + 60 * Engine::TimeSpan::kTicksPerSecond);

    SurvivalTable survival;
    read(survival, R"([{"id":1,"eventInterval":3600,"rewardGold":100,"eliminatedPlayerRange":[3,3]},
                      {"id":2,"eliminatedPlayerRange":[5]}])");
    const SurvivalRow* row = survival.getRow(1);
    // The range is fixed at 3, half of that is 1.5, and the fraction is dropped, which gives 1.
    EXPECT_EQ(row->getEliminatedPlayers(0.5f), 1);
    EXPECT_EQ(row->getFinalGold(0), 0);
    // 100 gold among 3 is 33 with the remainder dropped. A count of 0, checked above, gives 0 and
    // not a division by zero.
    EXPECT_EQ(row->getFinalGold(3), 33);
    EXPECT_EQ(row->getNextEventTime(), now + 3600 * Engine::TimeSpan::kTicksPerSecond);
    Engine::LogCapture log;
    // A range with one number instead of two is not usable: the result is 0 and one error is
    // logged.
    EXPECT_EQ(survival.getRow(2)->getEliminatedPlayers(1.0f), 0);
    EXPECT_EQ(log.count(Engine::LogType::Error), 1);

    SeasonPassTable pass;
    read(pass, R"([{"id":1,"eventInterval":10,"eventTime":20}])");
    // Both times are counted from now, each from its own field: eventTime gives the end and
    // eventInterval the next event.
    EXPECT_EQ(pass.getRow(1)->getEventEndTime(), now + 20 * Engine::TimeSpan::kTicksPerSecond);
    EXPECT_EQ(pass.getRow(1)->getNextEventTime(), now + 10 * Engine::TimeSpan::kTicksPerSecond);
}

TEST_F(RowLookups, SeasonPassStepsKnowTheirLastStep) {
    SeasonPassStepTable steps;
    std::string json = "[";
    for (int s = 1; s <= 30; ++s)
        json += (s > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(s) + ",\"step\":" + std::to_string(s) +
                ",\"normalItemId\":1,\"premiumItemId\":4,\"normalItemCount\":10,\"premiumItemCount\":2}";
    read(steps, json + "]");
    EXPECT_EQ(steps.lastStep(), 30);
    EXPECT_EQ(steps.findStepRow(12)->id, 12);
    EXPECT_EQ(steps.findStepRow(31), nullptr);
    // The flag picks the premium columns when true and the normal ones when false, hence item 4
    // here and a count of 10 below.
    EXPECT_EQ(steps.getRow(3)->getItemId(true), 4);
    EXPECT_EQ(steps.getRow(3)->getItemCount(false), 10);
    SeasonPassStepTable empty;
    read(empty, "[]");
    // An empty table has no last step, and 0 stands for that.
    EXPECT_EQ(empty.lastStep(), 0);
}

TEST_F(RowLookups, AquariumDefaultSlotsAndResourcePaths) {
    AquariumTable aquariums;
    read(aquariums, R"([{"id":1,"defaultSlotIds":[1,2],"maxSafeGold":9000000000}])");
    EXPECT_TRUE(aquariums.getRow(1)->containDefaultSlotId(2));
    EXPECT_FALSE(aquariums.getRow(1)->containDefaultSlotId(3));
    // The value is beyond the 32-bit range, so it would come out changed if it passed through an
    // int on the way from the JSON to the field.
    EXPECT_EQ(aquariums.getRow(1)->maxSafeGold, 9000000000LL);
}

}  // namespace
