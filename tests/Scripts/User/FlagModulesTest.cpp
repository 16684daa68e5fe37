/*
 * Checks the two modules that hold the player's flags and counters: which values reach the store,
 * what loading hands to the sound and ads services, and when counts are reset. Setters are
 * followed by reading the record back, while hasStored shows that a step wrote nothing. Time-based
 * cases rest on the fixture's fixed clock, 2025-03-07 09:00:00.
 */
#include "Engine/Codec/Json.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/User/UserInfo.h"
#include "Scripts/User/UserInfoV2.h"
#include "tests/support/UserModuleFixture.h"

class FlagModulesTest : public UserModuleFixture {};

TEST_F(FlagModulesTest, LoadingSwitchesTheSoundChannelsFirstAndHandsOverTheNoAdsFlag) {
    // One log across the sound and ads services shows the order of the hand-overs.
    struct Order : TestSupport::ServiceRecorder {
        std::vector<std::string> lines;
        void setActiveBgm(bool active) override { lines.push_back(StandIns::line("bgm ", active)); }
        void setActiveSE(bool active) override { lines.push_back(StandIns::line("se ", active)); }
        void setNoAds(bool noAds) override { lines.push_back(StandIns::line("noAds ", noAds)); }
    } order;
    UserInfoData::Data data;
    data.isActiveBgm = false;
    data.isNoAds = true;
    data.caughtFishCount = 12;
    data.moregameOpenTriggerTime = "03/08/2025 00:00:00";
    user().userInfo().setData(&data);
    // The music channel was loaded as off and the effects channel kept its default of on. Both are
    // switched before the ads flag is handed over.
    EXPECT_EQ(order.lines, (std::vector<std::string>{"bgm 0", "se 1", "noAds 1"}));
    // The recorder created in this test took the calls, so the fixture's own recorder saw no music
    // switch.
    EXPECT_TRUE(m_services.record().bgm.empty());
    EXPECT_EQ(user().userInfo().caughtFishCount(), 12);
    EXPECT_EQ(user().userInfo().moregameOpenTriggerTime(), "03/08/2025 00:00:00");
    // Loading must not write the record back.
    EXPECT_FALSE(hasStored(eUserDataKey::Info));
}

TEST_F(FlagModulesTest, RunTimeValuesAreNeverStoredAndSettersSave) {
    // These two values live in memory only, so their setters leave the store untouched; the
    // setters below write the record at once.
    user().userInfo().setCurAquariumId(3);
    user().userInfo().setFishingSuccessCount(4);
    EXPECT_FALSE(hasStored(eUserDataKey::Info));
    user().userInfo().setIsShowedFirstPVP(true);
    EXPECT_TRUE(stored<UserInfoData>(eUserDataKey::Info)->isShowedFirstPVP);
    user().userInfo().setIsActiveSE(false);
    // This setter does two things: it switches the live channel and saves the flag.
    EXPECT_EQ(m_services.record().se, std::vector<bool>{false});
    EXPECT_FALSE(stored<UserInfoData>(eUserDataKey::Info)->isActiveSE);
}

TEST_F(FlagModulesTest, ShopGiftsAreTakenOnceStoredAtOnceAndAnOlderSaveHasNoneTaken) {
    // A record written before the shop's gifts were kept: nothing taken.
    UserInfoData::Data old;
    ASSERT_TRUE(Engine::Json::readLenient(R"({"isNoAds":false,"caughtFishCount":3})", old));
    EXPECT_TRUE(old.takenShopGiftIds.empty());
    user().userInfo().setData(&old);
    EXPECT_FALSE(user().userInfo().isTakenShopGift(2));

    user().userInfo().setTakenShopGift(2);
    user().userInfo().setTakenShopGift(5);
    // Taking gift 2 a second time adds no entry, so the stored list stays 2, 5 in the order of
    // taking.
    user().userInfo().setTakenShopGift(2);
    EXPECT_TRUE(user().userInfo().isTakenShopGift(2));
    EXPECT_FALSE(user().userInfo().isTakenShopGift(3));
    // The local variable hides the fixture's method of the same name from here on, its own
    // initializer included, so the call needs this->.
    auto stored = this->stored<UserInfoData>(eUserDataKey::Info);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->takenShopGiftIds, (std::vector<int>{2, 5}));
    // The count came with the loaded record and was not touched since: saving a gift writes it
    // along instead of resetting it.
    EXPECT_EQ(stored->caughtFishCount, 3);
    // Read back as after a relaunch.
    UserInfoData::Data fresh;
    // Loading an empty record first clears the gifts, so the last check can only pass through the
    // stored record.
    user().userInfo().setData(&fresh);
    EXPECT_FALSE(user().userInfo().isTakenShopGift(5));
    user().userInfo().setData(stored.get());
    EXPECT_TRUE(user().userInfo().isTakenShopGift(5));
}

TEST_F(FlagModulesTest, CaughtFishTotal) {
    UserInfoData::Data data;
    data.caughtFishCount = 41;
    user().userInfo().setData(&data);
    user().userInfo().addCaughtFishCount();
    // One catch turns 41 into 42, and the same new total goes to the leaderboard, the analytics
    // property and the store.
    EXPECT_EQ(m_services.record().leaderboard, std::vector<long long>{42});
    EXPECT_EQ(m_services.record().caughtFishProperties, std::vector<int64_t>{42});
    EXPECT_EQ(stored<UserInfoData>(eUserDataKey::Info)->caughtFishCount, 42);

    // A new store without the key lets the last check show that nothing is written at the limit.
    Engine::Preferences::resetShared(m_dir + "/other.db");
    data.caughtFishCount = INT64_MAX;
    user().userInfo().setData(&data);
    user().userInfo().addCaughtFishCount();
    // At the largest value the total stays put instead of wrapping to a negative number.
    EXPECT_EQ(user().userInfo().caughtFishCount(), INT64_MAX);
    EXPECT_FALSE(hasStored(eUserDataKey::Info));
}

TEST_F(FlagModulesTest, FindLocationCountsResetOnceTheirTimePassed) {
    struct Case {
        const char* coolTime;
        bool kept;
    };
    // The clock stands at 09:00:00, so one second later keeps the counts and one second earlier
    // resets them. Text that is not a date is treated like a time that has passed.
    const Case cases[] = {{"03/07/2025 09:00:01", true}, {"03/07/2025 08:59:59", false}, {"garbage", false}, {"", false}};
    for (const auto& c : cases) {
        UserInfoV2Data::Data data;
        data.findLocationWithAdsCount = 2;
        data.findLocationWithGoldCount = 1;
        data.findLocationCoolTime = c.coolTime;
        user().userInfoV2().setData(&data);
        EXPECT_EQ(user().userInfoV2().findLocationWithAdsCount(), c.kept ? 2 : 0) << c.coolTime;
        EXPECT_EQ(user().userInfoV2().findLocationWithGoldCount(), c.kept ? 1 : 0) << c.coolTime;
        if (!c.kept) {
            // A reset also sets the next time, the coming midnight, and saves it; otherwise the
            // counts would be reset again on each load.
            EXPECT_EQ(user().userInfoV2().findLocationCoolTime(), "03/08/2025 00:00:00");
            EXPECT_EQ(stored<UserInfoV2Data>(eUserDataKey::InfoV2)->findLocationCoolTime, "03/08/2025 00:00:00");
        }
    }
}

TEST_F(FlagModulesTest, AMissingRecordResetsAndWrites) {
    // Null stands for no stored record: the module takes its defaults, starts a new cool time and
    // writes the record straight away.
    user().userInfoV2().setData(nullptr);
    EXPECT_TRUE(hasStored(eUserDataKey::InfoV2));
    EXPECT_FALSE(user().userInfoV2().isReceivedMistPlayReward());
    EXPECT_TRUE(user().userInfoV2().isFindLocationCoolTime());
}

TEST_F(FlagModulesTest, ExhaustedNeedsBothLimits) {
    // Common rows 39 and 40 hold 3 and 2.
    auto& info = user().userInfoV2();
    // The ads count is at its limit of 3 while gold is at 1 of 2, so one way is still open. Only
    // the second gold use closes both.
    info.setFindLocationWithAdsCount(3);
    info.setFindLocationWithGoldCount(1);
    EXPECT_FALSE(info.isExhaustedFindLocation());
    info.setFindLocationWithGoldCount(2);
    EXPECT_TRUE(info.isExhaustedFindLocation());
}
