#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/RefreshEventArgs.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserBoat.h"
#include "Scripts/User/UserCostume.h"
#include "Scripts/User/UserCrew.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserOptionItem.h"
#include "tests/support/UserModuleFixture.h"

class EquipmentModulesTest : public UserModuleFixture {
protected:
    // The base set-up has to run first: it removes all listeners from the bus, so a subscription
    // made before it would be lost. It also initializes the modules before anything here listens,
    // which keeps events of that phase out of m_log.
    void SetUp() override {
        UserModuleFixture::SetUp();
        listen(eUIBoatLayoutGroupEvent::Refresh, "event.boatList");
        listen(eUICrewLayoutGroupEvent::Refresh, "event.crewList");
        listen(eUICostumeLayoutGroupEvent::Refresh, "event.costumeList");
        listen(eUICarryEvent::Refresh, "event.carry");
        listen(eUINotifiMarkerEvent::CheckAndShowAll, "event.markersAll");
        listen(eUINotifiMarkerEvent::CheckAndShow, "event.marker");
        // listen() drops the event's arguments, so the three events whose id or ability matters
        // get handlers of their own. Their tags 100 to 102 stay clear of the ones listen() counts
        // up from 0, which reach 5 here.
        Corvex::Events::EventManager::AddListener(
            eUIOptionItemLayoutGroupEvent::RefreshById,
            Corvex::Events::EventHandler::bind(this, 100, [this](Corvex::Events::BaseEventArgs& a) {
                // The cast is unchecked and relies on this key being raised with this argument
                // type.
                auto& e = static_cast<UIOptionItemLayoutGroupEventArgs&>(a);
                m_log.push_back(StandIns::line("event.itemList.byId ", e.optionItemId));
            }));
        Corvex::Events::EventManager::AddListener(
            eUIOptionItemLayoutGroupEvent::RefreshByType,
            Corvex::Events::EventHandler::bind(this, 101, [this](Corvex::Events::BaseEventArgs& a) {
                auto& e = static_cast<UIOptionItemLayoutGroupEventArgs&>(a);
                m_log.push_back(StandIns::line("event.itemList.byType ", static_cast<int>(e.abilityType)));
            }));
        Corvex::Events::EventManager::AddListener(
            eUIEquippedOptionItemLayoutGroupEvent::ChangeItemData,
            Corvex::Events::EventHandler::bind(this, 102, [this](Corvex::Events::BaseEventArgs& a) {
                auto& e = static_cast<UIEquippedOptionItemLayoutGroupEventArgs&>(a);
                m_log.push_back(StandIns::line("event.equipped ", static_cast<int>(e.abilityType), " ", e.optionItemId));
            }));
    }

    // The first two option items of one ability, from the table.
    std::pair<int, int> twoItemsOf(eAbilityType type) {
        // Ids are collected in table order, so the same table gives the same pair on each run.
        std::vector<int> ids;
        for (const auto& row : tables().getTable<OptionItemTable>(eTable::OptionItem)->rows())
            if (row.eAbilityType == type) ids.push_back(row.id);
        // A pair of zeros reports an ability with fewer than two rows; a test can rule that out by
        // asserting that the second id is above 0.
        if (ids.size() < 2) return {0, 0};
        return {ids[0], ids[1]};
    }
};

TEST_F(EquipmentModulesTest, AFreshPlayerOwnsAndWearsTheFirstRows) {
    // The three modules are asked through their common base. The element type is spelled out
    // because a braced list of three different pointer types could not be deduced.
    for (UserOwnedItems* module : std::initializer_list<UserOwnedItems*>{&user().userBoat(), &user().userCrew(),
                                                                         &user().userCostume()}) {
        EXPECT_EQ(module->equipId(), 1);
        // Without this check an empty module would skip the inner loop and pass unnoticed.
        ASSERT_FALSE(module->getEnumerator().empty());
        for (const auto& [id, item] : module->getEnumerator()) {
            EXPECT_EQ(item.isAcquired, id == 1);
            EXPECT_FALSE(item.isNewAcquired);
        }
    }
}

// The expected log fixes the order: both UI events are raised before the game hears of the change,
// and the move limit is updated before the boat itself is swapped.
TEST_F(EquipmentModulesTest, BoatEquipRaisesItsEventsThenTellsTheGameMoveLimitThenBoat) {
    // A negative id is ignored without a single event or call.
    user().userBoat().equip(-1);
    EXPECT_TRUE(m_log.empty());
    user().userBoat().equip(2);
    EXPECT_EQ(m_log, (StandIns::Log{"canAddtionalMove 0", "event.boatList", "event.carry", "own.updateMoveLimit",
                                    "own.changeBoat 2"}));
    EXPECT_EQ(stored<UserBoatData>(eUserDataKey::Boat)->equipId, 2);
}

// Crew and costume take a shorter path than the boat: one list event, then one call to the game,
// with no carry event and no move limit. A fresh player owns row 1 only, so ids 3 and 4 also show
// that equip does not ask for ownership.
TEST_F(EquipmentModulesTest, CrewAndCostumeEquip) {
    user().userCrew().equip(3);
    user().userCostume().equip(4);
    EXPECT_EQ(m_log, (StandIns::Log{"event.crewList", "own.changeCrew 3", "event.costumeList", "own.changeCostume 4"}));
    EXPECT_EQ(stored<UserCrewData>(eUserDataKey::Crew)->m_equipId, 3);
    EXPECT_EQ(stored<UserCostumeData>(eUserDataKey::Costume)->equipId, 4);
}

TEST_F(EquipmentModulesTest, AcquireOwnsKnownIdsOnly) {
    // An id the module does not know changes nothing: no event is raised and no record is written,
    // so the store still lacks the key.
    user().userBoat().acquire(999);
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(hasStored(eUserDataKey::Boat));
    user().userBoat().acquire(3);
    EXPECT_TRUE(user().userBoat().isAcquired(3));
    EXPECT_EQ(m_log, (StandIns::Log{"event.boatList", "event.markersAll"}));
    const auto record = stored<UserBoatData>(eUserDataKey::Boat);
    // The record lists owned rows only: the starting row 1 and the new row 3, which is why the new
    // one is found at index 1.
    ASSERT_EQ(record->boatDatas.size(), 2u);
    EXPECT_EQ(record->boatDatas[1].tableId, 3);
}

// Loading replaces ownership instead of adding to it: row 1, owned since the set-up, is gone
// because the record does not list it.
TEST_F(EquipmentModulesTest, LoadingResetsOwnsStoredRowsAndFallsBackToRowOne) {
    struct Case {
        int equipId;
        int loadedEquip;
    };
    // Equip id 3 is among the stored rows and is kept. Id 7 is not, so the module falls back to 1.
    // That fallback holds even though row 1 is not owned after this load.
    for (const auto& c : {Case{3, 3}, Case{7, 1}, Case{1, 1}}) {
        UserBoatData::Data data;
        // Id 77 is in the record but must not come out as owned, so a stored id alone is not
        // enough.
        data.boatDatas = {{2}, {3}, {77}};
        data.equipId = c.equipId;
        user().userBoat().setData(&data);
        EXPECT_FALSE(user().userBoat().isAcquired(1));
        EXPECT_TRUE(user().userBoat().isAcquired(2));
        EXPECT_TRUE(user().userBoat().isAcquired(3));
        EXPECT_FALSE(user().userBoat().isAcquired(77));
        EXPECT_EQ(user().userBoat().equipId(), c.loadedEquip) << c.equipId;
    }
    // All three loads together raise no event, so loading does not refresh the UI by itself.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(EquipmentModulesTest, CanAcquiresLooksAtUnownedPrices) {
    const auto* boats = tables().getTable<BoatTable>(eTable::Boat);
    // Starts at the largest value so that the first unowned row's price replaces it. Row 1 is left
    // out of the search because the player already owns it.
    int cheapest = INT32_MAX;
    for (const auto& row : boats->rows())
        if (row.id != 1) cheapest = std::min(cheapest, row.price);
    // The limit is inclusive: gold equal to the cheapest price is enough, and one less is not.
    user().userCurrency().setGold(cheapest);
    EXPECT_TRUE(user().userBoat().canAcquires());
    user().userCurrency().setGold(cheapest - 1);
    EXPECT_FALSE(user().userBoat().canAcquires());
    // With this much gold the price is out of the question, so the final false can only come from
    // having no unowned boat left.
    user().userCurrency().setGold(INT32_MAX);
    for (const auto& row : boats->rows()) user().userBoat().acquire(row.id);
    EXPECT_FALSE(user().userBoat().canAcquires());
}

TEST_F(EquipmentModulesTest, CostumesEarnedThroughAnOwnedCrewAreOwnedAndNotNewAfterLoading) {
    const CostumeRow* earned = nullptr;
    // Crew 1 is owned from the start, so only costumes tied to a later crew can show that the
    // loaded crew record is what earns them. The first match is kept.
    for (const auto& row : tables().getTable<CostumeTable>(eTable::Costume)->rows())
        if (row.unlockType == eCostumeUnlockType::GetCrew && row.unlockValue > 1 && !earned) earned = &row;
    ASSERT_NE(earned, nullptr);
    UserCrewData::Data crews;
    crews.crewDatas = {{earned->unlockValue}};
    UserCostumeData::Data costumes;
    // A second costume is stored as new and must differ from the earned one: if the earned id is 2
    // this takes 3, otherwise 2.
    costumes.costumeDatas = {{earned->id == 2 ? 3 : 2, true}};
    user().userCrew().setData(&crews);
    user().userCostume().setData(&costumes);
    // Ownership through a crew spans two modules, so this step comes after both records have been
    // set.
    user().postDeserialize();
    EXPECT_TRUE(user().userCostume().isAcquired(earned->id));
    // The earned costume is added without the new mark, while the mark that came with the stored
    // costume survives the same step.
    EXPECT_FALSE(user().userCostume().isNewAcquired(earned->id));
    EXPECT_TRUE(user().userCostume().isNewAcquired(costumes.costumeDatas[0].costumeId));

    m_log.clear();
    user().userCostume().setNewAcquired(999, true);
    // Changing the mark raises the single marker event, not the check of all markers that
    // acquiring a boat raises.
    EXPECT_EQ(m_log, StandIns::Log{"event.marker"});
}

TEST_F(EquipmentModulesTest, OptionItemFreshAnswers) {
    int id = -1;
    // A real ability with nothing equipped still answers true and gives id 0; false is kept for
    // abilities that have no slot, such as None.
    EXPECT_TRUE(user().userOptionItem().tryGetEquipIdByAbility(eAbilityType::BaitGrade, id));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(user().userOptionItem().tryGetEquipIdByAbility(eAbilityType::None, id));
    float value = 0.0f;
    // With nothing equipped the lookup fails and also overwrites the caller's value with -1, so
    // the 0 set above does not survive.
    EXPECT_FALSE(user().userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGrade, value));
    EXPECT_EQ(value, -1.0f);
    EXPECT_FALSE(user().userOptionItem().equip(eAbilityType::None, 3));
    EXPECT_TRUE(m_log.empty());
    // An unknown id counts as full.
    EXPECT_TRUE(user().userOptionItem().isMax(999));
}

TEST_F(EquipmentModulesTest, EquippingOverAnEquippedItemUnequipsItFirst) {
    const auto [first, second] = twoItemsOf(eAbilityType::Sinker);
    ASSERT_GT(second, 0);
    const int sinker = static_cast<int>(eAbilityType::Sinker);
    ASSERT_TRUE(user().userOptionItem().equip(eAbilityType::Sinker, first));
    m_log.clear();
    ASSERT_TRUE(user().userOptionItem().equip(eAbilityType::Sinker, second));
    // Expected lines are built with the same helper the listeners use, so both sides are formatted
    // alike.
    const auto s = [](auto... p) { return StandIns::line(p...); };
    // The first four lines take the old item off: its list entry is refreshed by id, the slot
    // event carries the old id and the game is told item 0. The last four put the new one on, this
    // time refreshing the list by ability type and passing the new id to the game.
    EXPECT_EQ(m_log, (StandIns::Log{s("event.itemList.byId ", first), s("event.equipped ", sinker, " ", first),
                                    s("own.updateEquipItem ", sinker, " 0"), s("own.updateEquipItemEffect ", sinker),
                                    s("event.itemList.byType ", sinker), s("event.equipped ", sinker, " ", second),
                                    s("own.updateEquipItem ", sinker, " ", second),
                                    s("own.updateEquipItemEffect ", sinker)}));
    EXPECT_TRUE(user().userOptionItem().isEquip(second));
    EXPECT_FALSE(user().userOptionItem().isEquip(first));
    float value = 0.0f;
    EXPECT_TRUE(user().userOptionItem().tryGetEquipAbilityValue(eAbilityType::Sinker, value));
    EXPECT_FLOAT_EQ(value, tables().getRow<OptionItemRow>(eTable::OptionItem, second)->abilityValue);
}

TEST_F(EquipmentModulesTest, UsingTheLastItemUnequipsIt) {
    const auto [item, other] = twoItemsOf(eAbilityType::BaitGuard);
    ASSERT_GT(item, 0);
    const int guard = static_cast<int>(eAbilityType::BaitGuard);
    const auto s = [](auto... p) { return StandIns::line(p...); };
    // Two pieces are needed: the first use leaves one and keeps the item equipped, the second
    // empties it.
    user().userOptionItem().acquire(item, 2);
    user().userOptionItem().equip(eAbilityType::BaitGuard, item);
    m_log.clear();
    user().userOptionItem().useItem(eAbilityType::BaitGuard);
    // While pieces remain, the game hears the new count before the slot event, and the item list
    // is not refreshed.
    EXPECT_EQ(m_log, (StandIns::Log{s("own.updateItem ", item, " 1"), s("event.equipped ", guard, " ", item)}));
    // Keep the stored record alive while its items are read.
    const auto afterFirst = stored<UserOptionItemData>(eUserDataKey::OptionItem);
    ASSERT_TRUE(afterFirst);
    for (const auto& entry : afterFirst->items) {
        if (entry.tableId == item) {
            EXPECT_TRUE(entry.count == 1 && entry.isEquip);
        }
    }
    m_log.clear();
    user().userOptionItem().useItem(eAbilityType::BaitGuard);
    EXPECT_EQ(user().userOptionItem().getCount(item), 0);
    // At count 0 the new count is followed by the same four unequip lines as when another item
    // takes the slot.
    EXPECT_EQ(m_log, (StandIns::Log{s("own.updateItem ", item, " 0"), s("event.itemList.byId ", item),
                                    s("event.equipped ", guard, " ", item), s("own.updateEquipItem ", guard, " 0"),
                                    s("own.updateEquipItemEffect ", guard)}));
    EXPECT_FALSE(user().userOptionItem().isEquip(eAbilityType::BaitGuard));
    const auto afterLast = stored<UserOptionItemData>(eUserDataKey::OptionItem);
    ASSERT_TRUE(afterLast);
    for (const auto& entry : afterLast->items) {
        if (entry.tableId == item) {
            EXPECT_TRUE(entry.count == 0 && !entry.isEquip);
        }
    }
    m_log.clear();
    // The slot is empty now, so a further use does nothing and the count cannot go below 0.
    user().userOptionItem().useItem(eAbilityType::BaitGuard);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(EquipmentModulesTest, AcquireIsNotCappedAndTellsTheGameForAnEquippedItem) {
    const auto [item, other] = twoItemsOf(eAbilityType::HideBait);
    const int max = tables().getRow<OptionItemRow>(eTable::OptionItem, item)->maxCount;
    // One short of the maximum is not full yet. The item is not equipped at this point, and
    // acquiring it leaves the log empty.
    user().userOptionItem().acquire(item, max - 1);
    EXPECT_FALSE(user().userOptionItem().isMax(item));
    EXPECT_TRUE(m_log.empty());
    user().userOptionItem().equip(eAbilityType::HideBait, item);
    m_log.clear();
    user().userOptionItem().acquire(item, 3);
    // The amount is added in full: with a maximum of 10, 9 held plus 3 acquired gives 12, not 10.
    EXPECT_EQ(user().userOptionItem().getCount(item), max + 2);
    EXPECT_TRUE(user().userOptionItem().isMax(item));
    const int hide = static_cast<int>(eAbilityType::HideBait);
    // For the equipped item the slot event and the marker check come first, and the game then gets
    // the total rather than the amount added.
    EXPECT_EQ(m_log, (StandIns::Log{StandIns::line("event.equipped ", hide, " ", item), "event.markersAll",
                                    StandIns::line("own.updateItem ", item, " ", max + 2)}));
    user().userOptionItem().acquire(999, 3);
    EXPECT_EQ(user().userOptionItem().getCount(999), 0);
}

TEST_F(EquipmentModulesTest, OptionItemLoadingEquipsOnlyHeldItems) {
    const auto [a, b] = twoItemsOf(eAbilityType::Fish);
    ASSERT_GT(b, 0);
    UserOptionItemData::Data data;
    // Item a has a count of 0 and b has 2, so the Fish slot goes to b even though a comes first.
    data.items = {{a, 0, true, false}, {b, 2, true, true}};
    user().userOptionItem().setData(&data);
    int id = 0;
    user().userOptionItem().tryGetEquipIdByAbility(eAbilityType::Fish, id);
    EXPECT_EQ(id, b);
    EXPECT_TRUE(user().userOptionItem().isNewAcquired(b));
    data.items = {{a, 0, true, false}};
    // Loading again without b must clear the slot the previous load filled, and a cannot take it
    // with nothing held.
    user().userOptionItem().setData(&data);
    EXPECT_FALSE(user().userOptionItem().isEquip(eAbilityType::Fish));

    user().userOptionItem().acquire(b, 4);
    user().userOptionItem().equip(eAbilityType::Fish, b);
    const auto record = stored<UserOptionItemData>(eUserDataKey::OptionItem);
    // The record has as many entries as the module has items, whether or not they are held, and
    // only b may be marked as equipped.
    ASSERT_EQ(record->items.size(), user().userOptionItem().items().size());
    for (const auto& item : record->items) EXPECT_EQ(item.isEquip, item.tableId == b);
}

TEST_F(EquipmentModulesTest, ItemShopCoolDownsCatchUpWithTheTimeAway) {
    auto* manager = GameSchedulerManager::instance();
    std::vector<int> counts;
    // The scheduler starts 35 seconds in the past with a 10 second interval, as if the player had
    // been away that long.
    const auto start = Engine::TrustedClock::now() - Engine::TimeSpan::fromSeconds(35);
    manager->CreateScheduler(eScheduler::AdsShopItem, 4, start, Engine::TimeSpan::fromSeconds(10),
                             [&](int count) { counts.push_back(count); });
    user().userOptionItem().syncScheduler();
    // The catch-up arrives as one callback with the number of whole intervals, 35 / 10 = 3, not as
    // three callbacks.
    EXPECT_EQ(counts, std::vector<int>{3});
    auto* work = manager->GetScheduleWork(eScheduler::AdsShopItem, 4);
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->IsEnd());
    // The remainder 35 - 3 * 10 = 5 seconds is carried over. It compares exactly because the
    // fixture's clock is set by hand and does not run on during the test.
    EXPECT_EQ(work->AccumulateTime(), Engine::TimeSpan::fromSeconds(5));
}
