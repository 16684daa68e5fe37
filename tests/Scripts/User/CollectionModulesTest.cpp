/*
 * Covers the modules that hold collections: caught fish, carried fish, chests, maps, tutorials and
 * tickets. The tests change a module or load a record into it, then compare its contents with the
 * stored record, the recorded events and the log. Two themes recur: loading repairs or drops
 * entries that break a module's rules, and ids unknown to the tables must not turn up as owned.
 * The chest tests follow a queue of uids, where a freed uid goes to the back.
 */
#include "Corvex/Debug/Console.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Table/FishTable.h"
#include "Scripts/Table/RewardTables.h"
#include "Scripts/User/UserCarry.h"
#include "Scripts/User/UserCatalog.h"
#include "Scripts/User/UserChest.h"
#include "Scripts/User/UserMap.h"
#include "Scripts/User/UserTicket.h"
#include "Scripts/User/UserTutorial.h"
#include "tests/support/UserModuleFixture.h"

class CollectionModulesTest : public UserModuleFixture {
protected:
    // The row is dereferenced unchecked, so only ids present in the fish table may be passed.
    int price(int fishId) { return tables().getRow<FishRow>(eTable::Fish, fishId)->price; }
};

TEST_F(CollectionModulesTest, TheCatalogueCountsDistinctFishWhileTheCarryKeepsEveryCatch) {
    listen(eUICarryEvent::Refresh, "event.carry");
    listen(eUINotifiMarkerEvent::CheckAndShowAll, "event.markersAll");
    auto& catalog = user().userCatalog();
    auto& carry = user().userCarry();
    for (int fish : {3, 3, 5}) {
        catalog.addFish(fish);
        carry.addFish(fish);
    }
    EXPECT_EQ(catalog.fishIds(), (std::vector<int>{3, 5}));
    EXPECT_EQ(catalog.fishCount(), 2);
    // One event per distinct fish: the second catch of fish 3 sends none.
    const std::vector<TestSupport::ServiceRecorder::AnalyticsEvent> events{{"EventCatalogFish_3", "", ""}, {"EventCatalogFish_5", "", ""}};
    EXPECT_EQ(m_services.record().events, events);
    EXPECT_EQ(carry.count(), 3);
    // The 2LL makes the sum a long long, so the expected price is not limited to the range of int.
    EXPECT_EQ(carry.getPrice(), 2LL * price(3) + price(5));
    // Every catch refreshes the carry first and the markers after it, the repeated 3 included.
    EXPECT_EQ(m_log, (StandIns::Log{"event.carry", "event.markersAll", "event.carry", "event.markersAll", "event.carry",
                                    "event.markersAll"}));
    EXPECT_EQ(stored<UserCarryData>(eUserDataKey::Carry)->carryDatas, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(stored<UserCatalogData>(eUserDataKey::Catalog)->fishIds, (std::vector<int>{3, 5}));

    // The second of the two 3s goes, exactly that item.
    const auto second = carry.getEnumerator()[1];
    carry.removeFish(second);
    ASSERT_EQ(carry.count(), 2);
    // Both entries have the same fish id, so only comparing the items themselves shows that the
    // first one stayed.
    EXPECT_NE(carry.getEnumerator()[0], second);
    EXPECT_EQ(carry.getEnumerator()[0]->fishTableId, 3);
    // An id of -1 is ignored and the count stays at 2.
    carry.addFish(-1);
    EXPECT_EQ(carry.count(), 2);
    carry.removeAllFish();
    EXPECT_EQ(carry.getPrice(), 0);
    EXPECT_TRUE(stored<UserCarryData>(eUserDataKey::Carry)->carryDatas.empty());
}

TEST_F(CollectionModulesTest, LoadingBeforeInitializeLeavesTheListsEmpty) {
    UserCarry carry;
    UserCarryData::Data carried;
    carried.carryDatas = {3, 4};
    // Without initialize, a load is dropped silently for both modules, and the saveData call
    // further down writes no record either. A module therefore has to be initialized before its
    // record is loaded.
    carry.setData(&carried);
    EXPECT_EQ(carry.count(), 0);
    UserCatalog catalog;
    UserCatalogData::Data caught;
    caught.fishIds = {3, 4};
    catalog.setData(&caught);
    EXPECT_TRUE(catalog.fishIds().empty());
    EXPECT_EQ(catalog.fishCount(), 0);
    catalog.saveData();
    EXPECT_FALSE(hasStored(eUserDataKey::Catalog));
}

TEST_F(CollectionModulesTest, InactiveAndUnknownCatalogueFishCountNowhere) {
    UserCatalogData::Data data;
    data.fishIds = {1, 41, 2, 9999, 1};
    user().userCatalog().setData(&data);
    // The repeated 1 is dropped and the stored order kept. All four distinct ids stay in the list,
    // yet only two of them count as fish, so the list size must not be used as the catalogue
    // count.
    EXPECT_EQ(user().userCatalog().fishIds(), (std::vector<int>{1, 41, 2, 9999}));
    EXPECT_EQ(user().userCatalog().fishCount(), 2);
    const auto* fish = tables().getTable<FishTable>(eTable::Fish);
    EXPECT_EQ(user().userCatalog().maxFishCount(), fish->activeRowFishCount());
    EXPECT_FALSE(hasStored(eUserDataKey::Catalog));
}

TEST_F(CollectionModulesTest, ChestUidsComeFromTheQueueAndAreRenumberedOnLoad) {
    auto& chests = user().userChest();
    ASSERT_GE(chests.maxChest(), 4);
    ASSERT_LE(chests.maxChest(), UserChest::PoolSize);
    int uid = 0;
    const int level = Corvex::Console::level();
    // Raised so that the create and remove messages below reach the capture; the earlier level is
    // put back after the block.
    Corvex::Console::setLevel(Corvex::Console::eLevel::Max);
    {
        Engine::LogCapture capture;
        for (int expected : {1, 2, 3}) {
            ASSERT_TRUE(chests.acquireChest(10 + expected, uid, 5, 7));
            EXPECT_EQ(uid, expected);
        }
        chests.removeChest(2);
        EXPECT_TRUE(capture.contains("Create Chest UID3"));
        EXPECT_TRUE(capture.contains("Remove Chest UID2"));
    }
    Corvex::Console::setLevel(level);
    // Only the removal shows up in the log; the three acquisitions leave no entry.
    EXPECT_EQ(m_log, StandIns::Log{"chestRow.removeItem 2"});
    ASSERT_TRUE(chests.acquireChest(20, uid, 5, 7));
    EXPECT_EQ(uid, 4);
    // Uid 2 waits behind every uid already queued.
    while (chests.acquireChest(21, uid, 0, 1)) EXPECT_NE(uid, 2);
    // The acquisition that ended the loop failed, and a failed one sets the uid to 0.
    EXPECT_EQ(uid, 0);
    EXPECT_EQ(static_cast<int>(chests.getEnumerator().size()), chests.maxChest());

    chests.setOpened(3, true);
    EXPECT_TRUE(chests.isOpened(3));
    // Chest 2 was removed and its uid not handed out again, so queries for it answer with false
    // and 0 instead of failing.
    EXPECT_FALSE(chests.isOpened(2));
    EXPECT_EQ(chests.getTableId(2), 0);
    EXPECT_EQ(chests.getTableId(4), 20);
    {
        Engine::LogCapture capture;
        chests.removeChest(0);
        EXPECT_TRUE(capture.contains("Assertion failed"));
    }

    const auto record = stored<UserChestData>(eUserDataKey::Chest);
    UserChestData::Data data = *record;
    // The stored list is already at the maximum, so one record in front makes it one too long. The
    // new one becomes uid 1, the others move up by one and the last is dropped.
    data.chestDatas.insert(data.chestDatas.begin(), {30, 0, 2, false});
    chests.setData(&data);
    std::vector<int> uids;
    for (const auto& [key, chest] : chests.getEnumerator()) uids.push_back(key);
    ASSERT_EQ(static_cast<int>(uids.size()), chests.maxChest());  // the one beyond the most is dropped
    for (int i = 0; i < static_cast<int>(uids.size()); ++i) EXPECT_EQ(uids[i], i + 1);
    EXPECT_EQ(chests.getChest(1)->tableId, 30);
    // The inserted record contains no 1, so this item id comes from the load and not from the
    // stored values.
    EXPECT_EQ(chests.getChest(1)->itemId, 1);
}

TEST_F(CollectionModulesTest, ChestUidsNeverRepeat) {
    auto& chests = user().userChest();
    ASSERT_TRUE(chests.createChest(1, 1, 1, 1, false));
    ASSERT_TRUE(chests.createChest(1, 3, 1, 1, true));
    // Uid 3 is taken, and the refused call must not touch the chest that has it: it is still
    // opened afterwards. Uids outside 1 to PoolSize are refused as well.
    EXPECT_FALSE(chests.createChest(1, 3, 9, 9, false));
    EXPECT_FALSE(chests.createChest(1, 0, 1, 1, false));
    EXPECT_FALSE(chests.createChest(1, UserChest::PoolSize + 1, 1, 1, false));
    EXPECT_TRUE(chests.isOpened(3));
    int uid = 0;
    ASSERT_TRUE(chests.acquireChest(2, uid, 1, 1));
    // Creating a chest with a given uid takes that uid out of the queue. With 1 and 3 gone, the
    // next two are 2 and 4, and four fewer than PoolSize remain.
    EXPECT_EQ(uid, 2);
    ASSERT_TRUE(chests.acquireChest(2, uid, 1, 1));
    EXPECT_EQ(uid, 4);
    EXPECT_EQ(chests.freeUidCount(), static_cast<size_t>(UserChest::PoolSize - 4));
}

namespace {
// A Common table that allows more chests than there are uids.
class WideChest : public UserChest {
protected:
    // Five above the number of uids, so the uids run out before the chest limit does. With a
    // PoolSize of 20 this is the 25 named in the error message.
    int readMaxChest() const override { return PoolSize + 5; }
};
}  // namespace

TEST_F(CollectionModulesTest, ChestsBeyondTheUidsAreRefusedWithAnError) {
    WideChest chests;
    {
        Engine::LogCapture capture;
        // The limit that is too high is reported, but the module still works and serves every uid
        // it has.
        chests.initialize();
        EXPECT_TRUE(capture.contains(Engine::LogType::Error, "MaxChest 25"));
    }
    // A freed uid waits behind every uid already queued: 1, 2, 3, free 2, then 4..20, then 2.
    int uid = 0;
    std::vector<int> uids;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(chests.acquireChest(1, uid, 2, 3));
        uids.push_back(uid);
    }
    chests.removeChest(2);
    // Empties the queue: 17 uids from 4 to 20 and then the freed 2, which makes 21 acquisitions
    // with the first three but only 20 chests held.
    while (chests.freeUidCount() > 0) {
        ASSERT_TRUE(chests.acquireChest(1, uid, 2, 3));
        uids.push_back(uid);
    }
    std::vector<int> expected{1, 2, 3};
    for (int next = 4; next <= UserChest::PoolSize; ++next) expected.push_back(next);
    expected.push_back(2);
    EXPECT_EQ(uids, expected);
    const auto before = stored<UserChestData>(eUserDataKey::Chest);
    ASSERT_EQ(before->chestDatas.size(), static_cast<size_t>(UserChest::PoolSize));
    {
        Engine::LogCapture capture;
        // Set to -1 beforehand so that the 0 below must have been written by the failing call.
        uid = -1;
        EXPECT_FALSE(chests.acquireChest(9, uid, 2, 3));
        EXPECT_EQ(uid, 0);
        EXPECT_TRUE(capture.contains(Engine::LogType::Error, "No free chest uid left"));
    }
    EXPECT_EQ(chests.getEnumerator().size(), static_cast<size_t>(UserChest::PoolSize));
    EXPECT_EQ(chests.getTableId(21), 0);

    // A freed uid serves again.
    chests.removeChest(7);
    ASSERT_TRUE(chests.acquireChest(9, uid, 2, 3));
    // The queue was empty before the removal, so the freed uid is the only one it can hand out.
    EXPECT_EQ(uid, 7);

    // A stored list longer than the uids loads the first twenty.
    UserChestData::Data data;
    // Table ids 100 to 124 for 25 chests. The first twenty get uids 1 to 20, so uid 20 ends with
    // table id 119 and the others are refused with the logged error.
    for (int i = 0; i < UserChest::PoolSize + 5; ++i) data.chestDatas.push_back({100 + i, 1, 1, false});
    {
        Engine::LogCapture capture;
        chests.setData(&data);
        EXPECT_TRUE(capture.contains(Engine::LogType::Error, "No free chest uid left"));
    }
    ASSERT_EQ(chests.getEnumerator().size(), static_cast<size_t>(UserChest::PoolSize));
    EXPECT_EQ(chests.getTableId(UserChest::PoolSize), 100 + UserChest::PoolSize - 1);
}

TEST_F(CollectionModulesTest, MapsLoadByTheirRules) {
    UserMap fresh;
    fresh.initialize();
    EXPECT_EQ(fresh.getAcquired(), std::vector<int>{1});
    EXPECT_TRUE(fresh.isEntry(1));
    EXPECT_EQ(fresh.curMapId(), 1);

    auto& maps = user().userMap();

    UserMapData::Data data;
    // Map 1 loads as entered although its flag is false, the current map 0 becomes 1, and map 99
    // is left out of the acquired list.
    data.mapDatas = {{1, false}, {2, true}, {99, true}};
    data.curMapId = 0;
    maps.setData(&data);
    EXPECT_TRUE(maps.isEntry(1));
    EXPECT_TRUE(maps.isEntry(2));
    EXPECT_EQ(maps.getAcquired(), (std::vector<int>{1, 2}));
    EXPECT_EQ(maps.curMapId(), 1);

    // A record without map 1 does not get it back, unlike a fresh module, and what the previous
    // load acquired is gone. The current map 3 is kept.
    data.mapDatas = {{3, false}};
    data.curMapId = 3;
    maps.setData(&data);
    EXPECT_FALSE(maps.isAcquired(1));
    EXPECT_FALSE(maps.isEntry(1));
    EXPECT_EQ(maps.curMapId(), 3);

    // Entered but not acquired is not written.
    maps.entry(2);
    const auto record = stored<UserMapData>(eUserDataKey::Map);
    ASSERT_EQ(record->mapDatas.size(), 1u);
    EXPECT_EQ(record->mapDatas[0].tableId, 3);
    // An id that is refused as acquired, even when asked for directly and not through a record.
    maps.acquire(99);
    EXPECT_FALSE(maps.isAcquired(99));
}

TEST_F(CollectionModulesTest, TutorialChainsClearedOnLoad) {
    auto& tutorial = user().userTutorial();
    UserTutorialData::Data data;
    // Completion passes on to later steps: 300 is done, so 301 and 302 load as completed despite
    // their false flags. It does not pass backwards, so 201 leaves 200 open.
    data.tutorialDatas = {{300, true}, {301, false}, {302, false}, {200, false}, {201, true}, {9999, true}};
    tutorial.setData(&data);
    EXPECT_TRUE(tutorial.isCompleted(300));
    EXPECT_TRUE(tutorial.isCompleted(301));
    EXPECT_TRUE(tutorial.isCompleted(302));
    EXPECT_FALSE(tutorial.isCompleted(200));  // 201 comes after it in the chain, not before
    EXPECT_TRUE(tutorial.isCompleted(201));
    EXPECT_FALSE(tutorial.isCompleted(1));
    // Tutorial 1 is not in the record and so not completed, which makes it the latest one to do;
    // once all are completed the id is 0.
    EXPECT_EQ(tutorial.getLatestId(), 1);
    EXPECT_FALSE(tutorial.isAllCompleted());
    EXPECT_FALSE(hasStored(eUserDataKey::Tutorial));

    // A later record that names nothing leaves nothing cleared.
    UserTutorialData::Data empty;
    tutorial.setData(&empty);
    EXPECT_FALSE(tutorial.isCompleted(300));
}

TEST_F(CollectionModulesTest, TutorialCompletion) {
    auto& tutorial = user().userTutorial();
    // No tutorial needs to belong to the group: the record is written all the same.
    tutorial.completeGroup(424242);
    EXPECT_TRUE(hasStored(eUserDataKey::Tutorial));
    tutorial.completeGroup(3);
    EXPECT_TRUE(tutorial.isCompleted(301));
    tutorial.completeAll();
    EXPECT_EQ(tutorial.getLatestId(), 0);
    EXPECT_TRUE(tutorial.isAllCompleted());
    // Neither completing groups nor completing all sends analytics. The single calls below do,
    // even though everything is already completed by then.
    EXPECT_TRUE(m_services.record().events.empty());
    tutorial.complete(1);
    tutorial.complete(2);
    EXPECT_EQ(m_services.record().events.size(), 2u);
    EXPECT_EQ(m_services.record().events[0].name, "EventTutorialAllComplete");
}

TEST_F(CollectionModulesTest, TicketsNeverGoBelowZero) {
    std::vector<std::pair<int64_t, int64_t>> lerps;
    std::vector<int> args;
    Corvex::Events::EventManager::AddListener(
        eTextLerpEvent::Ticket, Corvex::Events::EventHandler::bind(this, 200, [&](Corvex::Events::BaseEventArgs& a) {
            auto& e = static_cast<UITextLerpEventArgs&>(a);
            lerps.emplace_back(e.from, e.to);
            // The first argument must hold an int, the ticket id; any_cast throws on any other
            // type, and at throws when there are no arguments.
            args.push_back(std::any_cast<int>(e.arguments.at(0)));
        }));
    auto& tickets = user().userTicket();
    const auto* row = tables().getRow<TicketRow>(eTable::Ticket, 1);
    EXPECT_EQ(tickets.getCount(1), row->defaultCount);
    tickets.setTicket(1, 3);
    // Using 5 of 3 tickets stops at 0, and the event reports the real change from 3 to 0, not one
    // to -2.
    tickets.useTicket(1, 5);
    EXPECT_EQ(tickets.getCount(1), 0);
    tickets.acquireTicket(1, 2);
    EXPECT_EQ(lerps, (std::vector<std::pair<int64_t, int64_t>>{{row->defaultCount, 3}, {3, 0}, {0, 2}}));
    EXPECT_EQ(args, (std::vector<int>{1, 1, 1}));

    // Switches to another store, so that the record found below can only come from the next call.
    // Ticket 777 is written through the normal save, yet sends no event and counts as 0.
    Engine::Preferences::resetShared(m_dir + "/other.db");
    tickets.acquireTicket(777, 4);
    EXPECT_EQ(lerps.size(), 3u);
    EXPECT_TRUE(hasStored(eUserDataKey::Ticket));
    EXPECT_EQ(tickets.getCount(777), 0);

    UserTicketData::Data data;
    data.ticketDatas = {{2, 6}, {777, 9}};
    tickets.setData(&data);
    // A ticket missing from a loaded record counts as 0; the default count of its table row is not
    // filled in.
    EXPECT_EQ(tickets.getCount(1), 0);
    EXPECT_EQ(tickets.getCount(2), 6);
}
