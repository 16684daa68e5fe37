// The wallet: count-up events before the change, markers, sound and analytics on gold changes, and a save
// after each one.
#include <gtest/gtest.h>

#include "Corvex/AES/AES.h"
#include "Corvex/EventBus/EventManager.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/User/UserCurrency.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

using Corvex::Events::BaseEventArgs;
using Corvex::Events::EventHandler;
using Corvex::Events::EventManager;

// One count-up event as it arrived, together with the wallet's gold at that very moment, which
// tells whether the event came before or after the change.
struct Seen {
    eTextLerpEvent kind;
    int64_t from;
    int64_t to;
    int64_t goldWhenRaised;
};

class UserCurrencyTest : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        // The tables have to be loaded before initialize(), since the starting gold comes from
        // them.
        TestSupport::loadGameTablesOnce();
        for (auto kind : {eTextLerpEvent::Gold, eTextLerpEvent::PVPPoint}) {
            m_subscriptions.push_back(EventManager::subscribe<UITextLerpEventArgs>(kind, [this, kind](const UITextLerpEventArgs& lerp) {
                m_lerps.push_back({kind, lerp.from, lerp.to, m_currency.gold()});
            }));
        }
        m_subscriptions.push_back(EventManager::subscribe<UINotifiMarkerEventArgs>(
            eUINotifiMarkerEvent::CheckAndShowAll, [this](const UINotifiMarkerEventArgs& marker) {
                // The event for all markers names no single marker, so its type has to be None.
                EXPECT_EQ(marker.markerType, eNotifiMarker::None);
                ++m_markerChecks;
            }));
        m_currency.initialize();
    }
    // The wallet is stored encrypted. Decoding it with the tests' own pair lets a test compare the
    // plain JSON text, field order included.
    std::string stored() {
        return Corvex::AES::Decode(store().getString("Currency"), TestSupport::testKeys().iv, TestSupport::testKeys().key);
    }

    UserCurrency m_currency;
    std::vector<Seen> m_lerps;
    int m_markerChecks = 0;
    // Declared last and so destroyed first, before the wallet and the lists that the callbacks
    // use.
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};

TEST_F(UserCurrencyTest, StartsWithTheCommonDefaultGold) {
    EXPECT_EQ(m_currency.gold(), 500);
    EXPECT_EQ(m_currency.pvpPoint(), 0);
}

TEST_F(UserCurrencyTest, GoldChangesRaiseTheCountUpFirstAndSave) {
    m_currency.setGold(100);
    // setGold raises events of its own, so they are cleared to leave only those of decreaseGold.
    // The marker counter is not cleared.
    m_lerps.clear();
    m_services.clear();
    // The whole balance may be spent: 100 of 100 passes, 101 does not.
    EXPECT_TRUE(m_currency.canDecreaseGold(100));
    EXPECT_FALSE(m_currency.canDecreaseGold(101));

    m_currency.decreaseGold(100);
    ASSERT_EQ(m_lerps.size(), 1u);
    EXPECT_EQ(m_lerps[0].kind, eTextLerpEvent::Gold);
    EXPECT_EQ(m_lerps[0].from, 100);
    EXPECT_EQ(m_lerps[0].to, 0);
    EXPECT_EQ(m_lerps[0].goldWhenRaised, 100);  // raised before the value changes
    EXPECT_EQ(m_currency.gold(), 0);
    // One check from setGold and one from decreaseGold.
    EXPECT_EQ(m_markerChecks, 2);
    ASSERT_EQ(m_services.record().sounds.size(), 1u);
    const auto& sound = m_services.record().sounds[0];
    EXPECT_EQ(sound.resId, 11006);
    EXPECT_EQ(sound.type, SoundType::SE);
    EXPECT_EQ(sound.sameCount, 3);
    EXPECT_FALSE(sound.loop);
    // Analytics gets the balance after the change, unlike the count-up event, which is raised
    // before it.
    EXPECT_EQ(m_services.record().goldProperties, (std::vector<int64_t>{0}));
    EXPECT_EQ(stored(), R"({"gold":0,"pvpPoint":0})");

    m_currency.increaseGold(-30);  // carried out as asked: the checks belong to the callers
    EXPECT_EQ(m_currency.gold(), -30);
}

// Points take the short path: count-up event and save, but no marker check, sound or analytics
// property.
TEST_F(UserCurrencyTest, PVPPointChangesOnlyCountUpAndSave) {
    m_currency.increasePVPPoint(40);
    m_currency.decreasePVPPoint(15);
    ASSERT_EQ(m_lerps.size(), 2u);
    EXPECT_EQ(m_lerps[0].kind, eTextLerpEvent::PVPPoint);
    EXPECT_EQ(m_lerps[0].to, 40);
    // The second count-up starts where the first ended: 0 + 40 = 40, then 40 - 15 = 25.
    EXPECT_EQ(m_lerps[1].from, 40);
    EXPECT_EQ(m_lerps[1].to, 25);
    EXPECT_EQ(m_markerChecks, 0);
    EXPECT_TRUE(m_services.record().sounds.empty());
    EXPECT_TRUE(m_services.record().goldProperties.empty());
    EXPECT_TRUE(m_currency.canDecreasePVPPoint(25));
    EXPECT_FALSE(m_currency.canDecreasePVPPoint(26));
    EXPECT_EQ(stored(), R"({"gold":500,"pvpPoint":25})");
}

TEST_F(UserCurrencyTest, SumsStopAtTheLimitsInsteadOfWrapping) {
    m_currency.setGold(INT64_MAX - 1);
    // Only 1 fits below the limit, so adding 10 stops at INT64_MAX.
    m_currency.increaseGold(10);
    EXPECT_EQ(m_currency.gold(), INT64_MAX);
    m_currency.setGold(-10);
    // Taking INT64_MAX from -10 would fall below the smallest int64_t. The answer has to be a
    // plain no, not the result of a wrapped subtraction.
    EXPECT_FALSE(m_currency.canDecreaseGold(INT64_MAX));
    m_currency.setPVPPoint(INT32_MIN + 1);
    // The lower end behaves the same way: only 1 of the 5 can be taken before INT32_MIN is
    // reached.
    m_currency.decreasePVPPoint(5);
    EXPECT_EQ(m_currency.pvpPoint(), INT32_MIN);
}

TEST_F(UserCurrencyTest, LoadTakesTheRecordWithoutEvents) {
    UserCurrencyData::Data record;
    record.gold = 77;
    record.pvpPoint = 8;
    m_currency.setData(&record);
    // A missing record leaves the wallet as it is, so the values loaded just before must survive.
    m_currency.setData(nullptr);
    EXPECT_EQ(m_currency.gold(), 77);
    EXPECT_EQ(m_currency.pvpPoint(), 8);
    // Loading does not count up from the old balance, so the UI gets no event for it.
    EXPECT_TRUE(m_lerps.empty());
}

}  // namespace
