/*
 * Tests the player modules that stand on one table row and move to the next by upgrading, along
 * with the bait sizes of the status module. An upgrade is followed through its effects: the new
 * row, the analytics, the value handed to the running game, the refresh event and the stored
 * record. Loading goes through setData, which corrects bad values without writing anything back.
 */
#include <string>

#include "Engine/Core/Driver.h"
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Table/EquipmentTables.h"
#include "Scripts/User/UserCurrency.h"
#include "Scripts/User/UserFishLine.h"
#include "Scripts/User/UserReel.h"
#include "Scripts/User/UserRod.h"
#include "Scripts/User/UserStatus.h"
#include "tests/support/UserModuleFixture.h"

using Event = TestSupport::ServiceRecorder::AnalyticsEvent;
using Upgrade = TestSupport::ServiceRecorder::UpgradeProperty;

class ChainModulesTest : public UserModuleFixture {
protected:
    // Dereferences the row unchecked, so the id must exist. The nextId of the last row is zero or
    // less and must not be passed in.
    const RodRow& rod(int id) { return *tables().getRow<RodRow>(eTable::Rod, id); }
};

TEST_F(ChainModulesTest, AFreshPlayerStandsOnTheFirstRow) {
    auto& rodModule = user().userRod();
    EXPECT_EQ(rodModule.tableId(), 1);
    EXPECT_FLOAT_EQ(rodModule.power(), rod(1).power);
    EXPECT_EQ(rodModule.level(), rod(1).level);
    EXPECT_EQ(rodModule.upgradePrice(), rod(1).upgradePrice);
    EXPECT_EQ(user().userReel().tableId(), 1);
    EXPECT_FLOAT_EQ(user().userFishLine().length(), tables().getRow<FishLineRow>(eTable::FishLine, 1)->length);
}

TEST_F(ChainModulesTest, RodUpgradesFollowTheChainWithAnalyticsMessageAndEvent) {
    listen(eUIRodLevelEvent::Refresh, "event.rodLevel");
    auto& module = user().userRod();
    int expected = 1;
    // Both recorders are emptied on each step so that the exact comparisons below see one upgrade
    // only. The chain needs at least twelve rows after row 1.
    for (int step = 0; step < 12; ++step) {
        m_services.clear();
        m_log.clear();
        // The next row is read from the table rather than counted up, so the test follows the
        // chain even where ids are not consecutive.
        expected = rod(expected).nextId;
        module.upgrade();
        ASSERT_EQ(module.tableId(), expected);
        EXPECT_FLOAT_EQ(module.power(), rod(expected).power);
        // The event text carries the row id, while the upgrade property below carries the level of
        // that row; the two need not be equal.
        const std::vector<Event> events{{"EventUpgrade", "UpgradeRod", "Upgrade"},
                                        {"EventUpgrade", "UpgradeRod", "Level" + std::to_string(expected)}};
        EXPECT_EQ(m_services.record().events, events);
        EXPECT_EQ(m_services.record().upgradeProperties, (std::vector<Upgrade>{{"User_Rod", rod(expected).level}}));
        // The order counts: the game has the new power before the refresh event goes out, so a
        // listener that reads it finds the new value.
        EXPECT_EQ(m_log, (StandIns::Log{"own.setPower", "event.rodLevel"}));
        EXPECT_FLOAT_EQ(m_flow.game.own.lastPower, rod(expected).power);
        EXPECT_EQ(stored<UserRodData>(eUserDataKey::Rod)->tableId, expected);
    }
}

TEST_F(ChainModulesTest, ReelAndLineUpgradesApplyTheLineLength) {
    user().userReel().upgrade();
    user().userFishLine().upgrade();
    EXPECT_EQ(user().userReel().tableId(), 2);
    EXPECT_EQ(user().userFishLine().tableId(), 2);
    const float length = user().userFishLine().length();
    // The reel's share is a fraction of the line's own length: a length of 10 with a lengthPercent
    // of 0.5 gives 15.
    EXPECT_FLOAT_EQ(m_flow.game.own.lastLength, length + length * user().userReel().lengthPercent());
    const auto& props = m_services.record().upgradeProperties;
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0], (Upgrade{"User_Reel", user().userReel().level()}));
    EXPECT_EQ(props[1].name, "User_FishLine");
    // Each upgrade sends two events, so indexes 0 and 1 belong to the reel, and 3 is the second
    // event of the line.
    EXPECT_EQ(m_services.record().events[3], (Event{"EventUpgrade", "UpgradeFishLine", "Level2"}));
}

TEST_F(ChainModulesTest, LoadingClampsTheStoredRow) {
    const int rows = tables().getRowCount(eTable::Rod);
    // Ids below 1 load as row 1 and ids past the table as its last row, while those in range stay
    // as they are. The record itself is not rewritten, as the check after the loop shows.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {99, rows}};
    for (const auto& [storedId, loaded] : cases) {
        UserRodData::Data data;
        data.tableId = storedId;
        user().userRod().setData(&data);
        EXPECT_EQ(user().userRod().tableId(), loaded) << storedId;
        EXPECT_FLOAT_EQ(user().userRod().power(), rod(loaded).power);
    }
    EXPECT_FALSE(hasStored(eUserDataKey::Rod));
}

TEST_F(ChainModulesTest, TheLastRowDoesNotUpgrade) {
    UserRodData::Data data;
    data.tableId = tables().getRowCount(eTable::Rod);
    user().userRod().setData(&data);
    // Makes sure the table really ends here; with a further row the refusals below would prove
    // nothing.
    ASSERT_LE(rod(data.tableId).nextId, 0);
    EXPECT_TRUE(user().userRod().isMaxLevel());
    EXPECT_FALSE(user().userRod().canUpgrade());
    user().userRod().upgrade();
    EXPECT_EQ(user().userRod().tableId(), data.tableId);
    EXPECT_TRUE(m_services.record().events.empty());
    // No refresh listener is registered in this test, so the empty log speaks for the game calls,
    // such as own.setPower.
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(hasStored(eUserDataKey::Rod));
}

TEST_F(ChainModulesTest, CanUpgradeAsksTheWallet) {
    const int price = user().userRod().upgradePrice();
    user().userCurrency().setGold(price);
    EXPECT_TRUE(user().userRod().canUpgrade());
    // One gold less than the price is refused, while the exact price above is enough.
    user().userCurrency().setGold(price - 1);
    EXPECT_FALSE(user().userRod().canUpgrade());
}

TEST_F(ChainModulesTest, StatusTakesTheDefaultForAnEmptyCurrentSize) {
    struct Case {
        int storedDefault, storedCurrent;
        eSizeType loadedDefault, loadedCurrent;
    };
    // A stored current size of 0 takes the default, so 2 and 0 give Large twice; a size of its
    // own, such as 4, is kept as Huge.
    const Case cases[] = {{2, 0, eSizeType::Large, eSizeType::Large}, {2, 4, eSizeType::Large, eSizeType::Huge}};
    for (const auto& c : cases) {
        UserStatusData::Data data;
        data.defulatBaitSize = c.storedDefault;
        data.currentBaitSize = c.storedCurrent;
        user().userStatus().setData(&data);
        EXPECT_EQ(user().userStatus().eDefaultBaitSize(), c.loadedDefault);
        EXPECT_EQ(user().userStatus().eCurrentBaitSize(), c.loadedCurrent);
    }
    UserStatus fresh;
    fresh.initialize();
    EXPECT_EQ(fresh.eDefaultBaitSize(), eSizeType::None);
    EXPECT_EQ(fresh.eCurrentBaitSize(), eSizeType::None);
    user().userStatus().initialize();
    EXPECT_FALSE(hasStored(eUserDataKey::Status));
}
