// The player root over a real store: the start-up sequence, the orders of its steps, what stays in memory,
// and a damaged record on load.
#include <gtest/gtest.h>

#include <set>

#include "Corvex/AES/AES.h"
#include "Engine/Time/DateTimeText.h"
#include "Engine/Time/TrustedClock.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IPlayerState.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModules.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

using TestSupport::testKeys;

// Drives the whole player root against a store and checks both the modules in memory and the text
// left behind. A test usually calls startUp, acts on one or two modules, then reads the store
// again through storedJson or through a further User started on the same store. The second way
// proves more, as it goes through loading as well as saving. The game tables have to be loaded
// before a User starts, because the expected defaults, such as 500 gold, come from their rows.
class UserTest : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
    }
    // Decodes the raw text under the key with the same key and iv that the damaged-record test
    // encodes with, so a check sees what was written and not what a module holds in memory.
    std::string storedJson(std::string_view key) {
        return Corvex::AES::Decode(store().getString(key), testKeys().iv, testKeys().key);
    }
    // The start-up sequence of the logo scene.
    void startUp(User& user) {
        // Asked before initialize, since modules can save from then on and a later answer could
        // already count their records.
        const bool empty = UserDataSerializer::isDataEmpty();
        UserDataSerializer serializer;
        serializer.readAllData();
        user.initialize();
        user.deserialize(serializer, false);
        // Only a first start writes everything. With records present nothing is rewritten here,
        // which is why a damaged record's text survives a start.
        if (empty) user.saveAll();
    }
};

TEST_F(UserTest, FirstStartWritesAll34RecordsAtTheirDefaults) {
    User user;
    startUp(user);
    const auto keys = store().keys();
    EXPECT_EQ(keys.size(), 34u);
    for (auto key : UserDataKeys::all()) {
        const std::string name(UserDataKeys::name(key));
        ASSERT_TRUE(store().hasKey(name)) << name;
        // Each key's own holder must be able to parse the text, so a record stored under the wrong
        // key or in the wrong shape fails here and not only at the next load.
        auto holder = UserDataKeys::makeHolder(key);
        std::shared_ptr<Corvex::SerializeData> record;
        ASSERT_TRUE(holder->parse(storedJson(name), record)) << name;
        EXPECT_NE(record, nullptr) << name;
    }
    EXPECT_EQ(storedJson("Currency"), R"({"gold":500,"pvpPoint":0})");  // Common row 11
    EXPECT_EQ(storedJson("Rod"), R"({"tableId":1})");
    EXPECT_FALSE(UserDataSerializer::isDataEmpty());
}

TEST_F(UserTest, NextStartLoadsTheStoredRecords) {
    {
        User first;
        startUp(first);
        // No saveAll follows, so the 750 below (500 by default plus 250) is reached only if the
        // change itself went to the store.
        first.userCurrency().increaseGold(250);
    }
    User second;
    startUp(second);
    EXPECT_EQ(second.userCurrency().gold(), 750);
}

// The messages and the scheduler below the player model reach it through the registry: the last User made
// answers while it lives, and the one before answers again once it goes.
TEST_F(UserTest, EachUserAnswersAsThePlayerStateWhileItLives) {
    User first;
    startUp(first);
    ASSERT_NE(GameServices::player(), nullptr);
    EXPECT_FLOAT_EQ(GameServices::player()->reelLengthPercent(), first.userReel().lengthPercent());
    {
        User second;
        startUp(second);
        second.userReel().upgrade();
        // Without the upgrade both users would report the same length and the next check could not
        // tell which of them answers.
        ASSERT_NE(second.userReel().lengthPercent(), first.userReel().lengthPercent());
        EXPECT_FLOAT_EQ(GameServices::player()->reelLengthPercent(), second.userReel().lengthPercent());
        EXPECT_EQ(GameServices::player()->equippedBoatId(), second.userBoat().equipId());
        EXPECT_FLOAT_EQ(GameServices::player()->rodPower(), second.userRod().power());
        EXPECT_FLOAT_EQ(GameServices::player()->fishLineLength(), second.userFishLine().length());
    }
    EXPECT_FLOAT_EQ(GameServices::player()->reelLengthPercent(), first.userReel().lengthPercent());
}

TEST_F(UserTest, NothingIsStoredBeforeInitialize) {
    User user;
    user.saveAll();
    user.userCurrency().increaseGold(5);
    UserDataSerializer serializer;
    serializer.readAllData();
    // Feeding a serializer that found no records keeps the 5 gold: they were added to 0, as the
    // default of 500 has not been set without a start.
    user.deserialize(serializer, false);
    EXPECT_TRUE(store().keys().empty());
    EXPECT_EQ(user.userCurrency().gold(), 5);  // the change happens, it is only not saved
}

TEST_F(UserTest, StepsRunTheirOwnModuleOrders) {
    User user;
    const auto modules = user.modules();
    // Two more than each order below holds: the coupon and friend summon modules live in memory
    // only and take no part in the steps.
    ASSERT_EQ(modules.size(), 36u);
    // Gives the order's size for a module that is not in it, so an index of 34 below means
    // "absent" and not a position.
    auto indexOf = [&](const std::vector<UserBase*>& order, const UserBase* m) {
        return std::find(order.begin(), order.end(), m) - order.begin();
    };
    const auto init = user.initializeOrder();
    const auto save = user.saveOrder();
    ASSERT_EQ(init.size(), 34u);
    ASSERT_EQ(save.size(), 34u);
    EXPECT_EQ(modules[3], static_cast<UserBase*>(&user.userStatus()));  // fourth property
    EXPECT_EQ(init[7], static_cast<UserBase*>(&user.userCatalog()));
    EXPECT_EQ(init[8], static_cast<UserBase*>(&user.userMap()));
    EXPECT_EQ(indexOf(init, &user.userStatus()), indexOf(init, &user.userShopFreeGold()) + 1);
    EXPECT_EQ(indexOf(save, &user.userMap()), indexOf(save, &user.userCarry()) + 1);
    EXPECT_EQ(indexOf(save, &user.userCatalog()), indexOf(save, &user.userAquarium()) + 1);
    EXPECT_EQ(indexOf(save, &user.userStatus()), indexOf(save, &user.userSummon()) + 1);
    for (const auto* order : {&init, &save}) {
        EXPECT_EQ(indexOf(*order, &user.userCoupon()), 34);
        EXPECT_EQ(indexOf(*order, &user.userFriendSummon()), 34);
    }

    const auto feed = user.deserializeOrder();
    ASSERT_EQ(feed.size(), 34u);
    std::vector<UserBase*> fed;
    std::set<int> keys;
    for (const auto& f : feed) {
        fed.push_back(f.module);
        keys.insert(f.key);
    }
    // A set drops repeats, so 34 keys from 34 entries prove that no record is fed to two modules.
    EXPECT_EQ(keys.size(), 34u);
    EXPECT_LT(indexOf(fed, &user.userCatalog()), indexOf(fed, &user.userCarry()));
    EXPECT_LT(indexOf(fed, &user.userMap()), indexOf(fed, &user.userQuest()));
    EXPECT_EQ(indexOf(fed, &user.userStatus()), indexOf(fed, &user.userSummon()) + 1);
    EXPECT_EQ(indexOf(fed, &user.userTicket()) + 1, indexOf(fed, &user.userProfile()));
    EXPECT_EQ(feed[1].key, static_cast<int>(eUserDataKey::Currency));
}

TEST_F(UserTest, CloudLoadLeavesTheBuffModuleAndRecordAlone) {
    User user;
    startUp(user);
    const std::string buffBefore = storedJson("Buff");
    UserDataSerializer source;
    source.readAllData();
    // The blob is built from the records just stored, so it matches the local state, and any
    // change to the buff comes from the load itself.
    const auto blob = source.getParseCloudDataToByte();

    UserDataSerializer cloud;
    cloud.setParseCloudData(blob);
    user.deserialize(cloud, true);
    EXPECT_EQ(storedJson("Buff"), buffBefore);
    // Still the start of the next day, as startUp left it.
    EXPECT_EQ(user.userBuff().resetTriggerTime(), Engine::DateTimeText::toInvariant(Engine::TrustedClock::now().date().addDays(1)));
}

TEST_F(UserTest, InMemoryModulesNeverReachTheStore) {
    User user;
    startUp(user);
    // Only the key names are compared, so the other modules may rewrite their own records during
    // saveAll.
    const auto before = store().keys();
    user.userCoupon().data().useCouponsV2.push_back("ABCD-1234");
    user.userFriendSummon().updateCheckConfirmReset();
    user.saveAll();
    EXPECT_EQ(store().keys(), before);
    EXPECT_FALSE(user.userCoupon().isInitialized());
}

TEST_F(UserTest, ADamagedRecordKeepsItsModuleAtDefaultsAndTheRestLoads) {
    {
        User first;
        startUp(first);
        first.userCurrency().setGold(4321);
    }
    store().setString("Rod", "%%% broken %%%");
    // Properly encoded but holding a single field: a record need not be complete to load.
    store().setString("Info", Corvex::AES::Encode(R"({"isNoAds":true})", testKeys().iv, testKeys().key));
    store().flush();

    User user;
    // The store is not empty, so startUp skips saveAll and the broken text is still there for the
    // check below.
    startUp(user);
    EXPECT_EQ(user.userCurrency().gold(), 4321);
    EXPECT_TRUE(user.userInfo().isNoAds());
    EXPECT_EQ(user.userRod().tableId(), 1);  // the first row of the chain
    EXPECT_EQ(store().getString("Rod"), "%%% broken %%%");  // kept until the module saves
    user.userRod().saveData();
    EXPECT_EQ(storedJson("Rod"), R"({"tableId":1})");
}

}  // namespace
