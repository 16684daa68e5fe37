// The stored JSON forms of the save records: member names, order and defaults are what saves on players'
// devices already hold, so they must never drift.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Codec/Json.h"
#include "Scripts/DataSerialize/CloudData.h"
#include "Scripts/DataSerialize/RestoreData.h"
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/Data/UserCouponData.h"
#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"

namespace {

// One record to check: a name for the test, a function that writes the record and the exact text
// it must give. The function is called inside the test, so building the tables writes no JSON.
struct RecordCase {
    const char* name;
    std::function<std::string()> write;
    const char* json;
};

// googletest finds this by the type of its argument and uses it to show a parameter. Without it
// the parameter would be printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

template <class D>
std::string defaultJson() {
    // D{} leaves each member at its own default, so the text shows both the names and the default
    // values.
    return Engine::Json::write(D{});
}

// Each text is compared as a whole, so a renamed, moved, added or dropped member fails, as does a
// changed default. Odd spellings such as defulatBaitSize are part of the stored form and must
// stay. Members without a value are written as null and not left out, while some dates start at
// 0001-01-01T00:00:00 instead.
const RecordCase kDefaults[] = {
    {"Info", defaultJson<UserInfoData::Data>,
     R"({"isActiveBgm":true,"isActiveSE":true,"isAskReview":false,"isNoAds":false,"caughtFishCount":0,)"
     R"("isShowCartoon":false,"isActiveVibration":true,"isGetNewbiePackage":false,"isShowedNewbiePackage":false,)"
     R"("isGetGraywhalePackage":false,"isGetLeviathanPackage":false,"isGetNewUserPackage":false,)"
     R"("isShowedNewUserPackage":false,"isShowedFirstPVP":false,"isShowedHatcheryEvent":false,)"
     R"("moregameOpenTriggerTime":null,"takenShopGiftIds":[]})"},
    {"Map", defaultJson<UserMapData::Data>, R"({"mapDatas":[],"curMapId":0})"},
    {"Currency", defaultJson<UserCurrencyData::Data>, R"({"gold":0,"pvpPoint":0})"},
    {"Status", defaultJson<UserStatusData::Data>, R"({"defulatBaitSize":0,"currentBaitSize":0})"},
    {"InfoV2", defaultJson<UserInfoV2Data::Data>,
     R"({"isReceivedMistPlayReward":false,"findLocationWithAdsCount":0,"findLocationWithGoldCount":0,)"
     R"("findLocationCoolTime":null})"},
    {"Crew", defaultJson<UserCrewData::Data>, R"({"m_equipId":0,"crewDatas":[]})"},
    {"Hatchery", defaultJson<UserHatcheryData::Data>,
     R"({"matingDatas":[],"hatcherySlotDatas":[],"feedCount":0,"entertainCount":0,"entertainStartTime":null,)"
     R"("resetBuffUsageTime":"0001-01-01T00:00:00","matingSlotCount":0,"hatcherySlotCount":0})"},
    {"PVPSettings", defaultJson<UserPVPSettingsData::Data>,
     R"({"roomCreateableCount":0,"roomCreateableResetTime":"0001-01-01T00:00:00","curPVPTicketValueId":0})"},
    {"Survival", defaultJson<UserSurvivalData::Data>,
     R"({"round":0,"roundEndTime":0,"nextEventTime":0,"players":0,"stars":0,"otherProfileIconIds":[],)"
     R"("remainOtherProfileIndices":[],"status":0})"},
    {"SeasonPass", defaultJson<UserSeasonPassData::Data>,
     R"({"eventEndTime":0,"nextEventTime":0,"receivedNormalSteps":[],"receivedPremiumSteps":[],"keys":0,)"
     R"("lastOpenStep":0,"keysBuffer":0,"lastOpenStepBuffer":0,"isPremium":false,"isShowFirstEvent":false})"},
    {"Profile", defaultJson<UserProfileData::Data>,
     R"({"userId":null,"userIconId":0,"userFrameId":0,"userPVPWin":0,"userPVPLose":0,"userPVPHighestScore":0,)"
     R"("userPVPMapId":0,"userPVPRank":0,"isHighScoreRenewal":false,"isRewardedPVPInvitation":false,)"
     R"("iconDatas":[],"frameDatas":[]})"},
    {"Buff", defaultJson<UserBuffData::Data>, R"({"resetTriggerTime":null,"buffDatas":[]})"},
    {"Aquarium with a fish",
     [] {
         UserAquariumData::Data data;
         UserAquariumData::AquariumData aquarium;
         aquarium.tableId = 2;
         aquarium.slotCount = 4;
         // Larger than 32 bits can hold; it must come out as a plain integer with all its digits.
         aquarium.safeGold = 9000000000;
         // Stored as text, so it must appear in the JSON exactly as given here.
         aquarium.feedSchedulerTime = "03/07/2025 18:05:09";
         UserAquariumData::AquariumFishData fish;
         fish.fishId = 7;
         // Each coordinate is written as a floating-point number, so -2 and 0 come out as -2.0 and
         // 0.0.
         fish.aquariumPos = Engine::Vector3(1.5f, -2.0f, 0.0f);
         // The second fish is left at its defaults, so that a list entry with a position and one
         // whose position is null are both pinned.
         aquarium.fishDatas = {fish, UserAquariumData::AquariumFishData{}};
         data.aquariumDatas.push_back(aquarium);
         return Engine::Json::write(data);
     },
     R"({"aquariumDatas":[{"tableId":2,"slotCount":4,"safeGold":9000000000,"feedSchedulerTime":"03/07/2025 18:05:09",)"
     R"("fishDatas":[{"fishId":7,"fishEndStartSchedulerTime":null,"fishCollectFinalSchedulerTime":null,)"
     R"("aquariumPos":{"x":1.5,"y":-2.0,"z":0.0}},{"fishId":0,"fishEndStartSchedulerTime":null,)"
     R"("fishCollectFinalSchedulerTime":null,"aquariumPos":null}]}]})"},
};

// Shared by the two tables below. The prefixes Records and EntryRecords keep their tests apart,
// which is needed because the name Crew occurs in both.
class DefaultRecordTest : public ::testing::TestWithParam<RecordCase> {};

// Compares the text and not the parsed values, since a comparison of parsed objects could miss a
// change in member order or number format.
TEST_P(DefaultRecordTest, WritesStoredNamesInOrder) { EXPECT_EQ(GetParam().write(), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(Records, DefaultRecordTest, ::testing::ValuesIn(kDefaults),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so this
                             // case's spaces are replaced: "Aquarium with a fish" becomes
                             // "Aquarium_with_a_fish".
                             std::string name = info.param.name;
                             // Takes each character by reference so that it is replaced in place.
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative values, which a plain char can hold.
                             for (auto& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A record holding one default entry in each of its lists, so that the entry records' names are pinned too.
template <class D, class F>
std::function<std::string()> withEntries(F fill) {
    // Captures the filler by value, because the returned function is stored in a table and runs
    // long after withEntries() has returned. Each call fills a fresh record, so repeated calls
    // give the same text. D has to be named by the caller; F is deduced from the lambda.
    return [fill] {
        D data;
        fill(data);
        return Engine::Json::write(data);
    };
}

// An empty list in the first table says nothing about the names inside its entries, so here a
// default entry is added to show them. Carry and CouponV2 hold plain values, hence the 5 and the
// "A1". Where the filler does nothing, the record is written with its defaults, lists included.
// Coupon and CouponV2 are separate records with different member names, useCouponsV2 and
// usedCoupons, and must not be merged.
const RecordCase kEntryRecords[] = {
    {"OptionItem", withEntries<UserOptionItemData::Data>([](auto& d) { d.items.emplace_back(); }),
     R"({"items":[{"tableId":0,"count":0,"isEquip":false,"isNewAcquired":false}],"adsCoolDowns":[]})"},
    {"Chest", withEntries<UserChestData::Data>([](auto& d) { d.chestDatas.emplace_back(); }),
     R"({"chestDatas":[{"tableId":0,"itemId":0,"rewardCount":0,"isOpened":false}]})"},
    {"Crew", withEntries<UserCrewData::Data>([](auto& d) { d.crewDatas.emplace_back(); }),
     R"({"m_equipId":0,"crewDatas":[{"tableId":0}]})"},
    {"Boat", withEntries<UserBoatData::Data>([](auto& d) { d.boatDatas.emplace_back(); }),
     R"({"equipId":0,"boatDatas":[{"tableId":0}]})"},
    {"Carry", withEntries<UserCarryData::Data>([](auto& d) { d.carryDatas.push_back(5); }), R"({"carryDatas":[5]})"},
    {"Quest", withEntries<UserQuestData::Data>([](auto& d) { d.quests.emplace_back(); }),
     R"({"quests":[{"tableId":0,"questSlot":0,"completeFishIds":[]}]})"},
    {"Rod", withEntries<UserRodData::Data>([](auto&) {}), R"({"tableId":0})"},
    {"Reel", withEntries<UserReelData::Data>([](auto&) {}), R"({"tableId":0})"},
    {"FishLine", withEntries<UserFishLineData::Data>([](auto&) {}), R"({"tableId":0})"},
    {"Catalog", withEntries<UserCatalogData::Data>([](auto&) {}), R"({"fishIds":[]})"},
    {"MapEntry", withEntries<UserMapData::Data>([](auto& d) { d.mapDatas.emplace_back(); }),
     R"({"mapDatas":[{"tableId":0,"isEntry":false}],"curMapId":0})"},
    {"DailyReserve", withEntries<UserDailyReserveData::Data>([](auto&) {}),
     R"({"curTableId":0,"reserveEndTime":null,"isGetReward":false})"},
    {"Tutorial", withEntries<UserTutorialData::Data>([](auto& d) { d.tutorialDatas.emplace_back(); }),
     R"({"isDoneReelTutorial":false,"tutorialDatas":[{"tableId":0,"isClear":false}]})"},
    {"ShopFreeGold", withEntries<UserShopFreeGoldData::Data>([](auto&) {}), R"({"startTime":null})"},
    {"Summon", withEntries<UserSummonData::Data>([](auto& d) { d.summonDatas.emplace_back(); }),
     R"({"summonDatas":[{"tableId":0,"conditionCount":0}]})"},
    {"ContinuousLoginBait", withEntries<UserContinuousLoginBaitData::Data>([](auto&) {}),
     R"({"day":0,"nextLoginTime":null})"},
    {"EventMap", withEntries<UserEventMapData::Data>([](auto&) {}),
     R"({"fishUIds":[],"admissionCount":0,"startTime":null})"},
    {"BossQuest", withEntries<UserBossQuestData::Data>([](auto& d) { d.bossQuestDatas.emplace_back(); }),
     R"({"bossQuestDatas":[{"tableId":0,"isHunted":false,"isRewarded":false}]})"},
    {"MapQuest", withEntries<UserMapQuestData::Data>([](auto& d) { d.mapQuestDatas.emplace_back(); }),
     R"({"mapQuestDatas":[{"questId":0,"questClearValue":0,"completed":false,"isFoundLocation":false}]})"},
    {"ProfileEntries",
     withEntries<UserProfileData::Data>([](auto& d) {
         // Fills both lists at once, because their entries look alike but use different names:
         // iconId in one and frameId in the other.
         d.iconDatas.emplace_back();
         d.frameDatas.emplace_back();
     }),
     R"({"userId":null,"userIconId":0,"userFrameId":0,"userPVPWin":0,"userPVPLose":0,"userPVPHighestScore":0,)"
     R"("userPVPMapId":0,"userPVPRank":0,"isHighScoreRenewal":false,"isRewardedPVPInvitation":false,)"
     R"("iconDatas":[{"iconId":0}],"frameDatas":[{"frameId":0}]})"},
    {"Ticket", withEntries<UserTicketData::Data>([](auto& d) { d.ticketDatas.emplace_back(); }),
     R"({"ticketDatas":[{"ticketId":0,"count":0}]})"},
    {"Costume", withEntries<UserCostumeData::Data>([](auto& d) { d.costumeDatas.emplace_back(); }),
     R"({"equipId":0,"costumeDatas":[{"costumeId":0,"isNewAcquired":false}]})"},
    {"BuffEntry", withEntries<UserBuffData::Data>([](auto& d) { d.buffDatas.emplace_back(); }),
     R"({"resetTriggerTime":null,"buffDatas":[{"buffId":0,"startTime":null,"dailyUsedCount":0}]})"},
    {"HatcheryEntries",
     withEntries<UserHatcheryData::Data>([](auto& d) {
         // One entry in each of the two lists. The member elpasedTime is stored under that
         // spelling, and as a floating-point 0.0 where the counts beside it are integers.
         d.matingDatas.emplace_back();
         d.hatcherySlotDatas.emplace_back();
     }),
     R"({"matingDatas":[{"fishId_1":0,"fishId_2":0,"matingStartTime":null,"matingComplete":false}],)"
     R"("hatcherySlotDatas":[{"creatureType":0,"creatureTypeById":0,"growthStartTime":null,"elpasedTime":0.0}],)"
     R"("feedCount":0,"entertainCount":0,"entertainStartTime":null,"resetBuffUsageTime":"0001-01-01T00:00:00",)"
     R"("matingSlotCount":0,"hatcherySlotCount":0})"},
    {"UpdateReward", withEntries<UserUpdateRewardData::Data>([](auto&) {}), R"({"recvUpdateRewardIds":[]})"},
    {"CouponV2", withEntries<UserCouponV2Data::Data>([](auto& d) { d.usedCoupons.push_back("A1"); }),
     R"({"usedCoupons":["A1"]})"},
    {"Coupon", withEntries<UserCouponData::Data>([](auto&) {}), R"({"useCouponsV2":[]})"},
    {"FriendSummon", withEntries<UserFriendSummonData::Data>([](auto& d) { d.friendDatas.emplace_back(); }),
     R"({"confirmCount":0,"confirmResetTime":null,"friendDatas":[{"platform":0,"id":null,"isConfirm":false}]})"},
};

// The names in this table consist of letters and digits already, so they serve as test names
// without the replacement used above.
INSTANTIATE_TEST_SUITE_P(EntryRecords, DefaultRecordTest, ::testing::ValuesIn(kEntryRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// The blob's members one by one, in the order the stored blobs hold them.
TEST(SaveRecordTest, CloudDataMembersInStoredOrder) {
    Engine::Json::Value blob;
    // Writes a default blob and parses it again, so the names come from the actual JSON text and
    // not from the C++ members.
    ASSERT_TRUE(Engine::Json::parse(Engine::Json::write(CloudData{}), blob));
    std::vector<std::string> names;
    // The expected order is not alphabetical, so the check depends on the parsed value walking its
    // members in the order of the text. A value type that sorts its keys would fail here.
    for (auto it = blob.begin(); it != blob.end(); ++it) names.push_back(it.key());
    const std::vector<std::string> expected{
        "userInfoData", "userCurrencyData", "userOptionItemData", "userChestData", "userCrewData", "userBoatData",
        "userCarryData", "userQuestData", "userRodData", "userReelData", "userFishLineData", "userAquariumData",
        "userCatalogData", "userMapData", "userDailyReserveData", "userTutorialData", "userShopFreeGold",
        "userSummonData", "userStatusData", "userContinuousLoginBaitData", "userEventMapData", "userBossQuestData",
        "userMapQuestData", "userTicketData", "userProfileData", "userPVPSettingsData", "userCostumeData",
        "userHatcheryData", "userUpdateRewardData", "userCouponV2Data", "userInfoV2Data", "userSurvivalData",
        "userSeasonPassData"};
    EXPECT_EQ(names, expected);
    // The inner record is a nested object. Had it been stored as a text holding JSON, dump() would
    // return it in quotes with escapes.
    EXPECT_EQ(blob["userRodData"].dump(), R"({"tableId":0})");
}

TEST(SaveRecordTest, ReadKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    UserStatusData::Data status;
    // The first name is spelled differently from the stored defulatBaitSize, so it counts as an
    // unknown member: its 3 is dropped, and reading still succeeds.
    ASSERT_TRUE(Engine::Json::readLenient(R"({"defaultBaitSize":3,"currentBaitSize":2})", status));
    EXPECT_EQ(status.defulatBaitSize, 0);  // only the stored spelling counts
    EXPECT_EQ(status.currentBaitSize, 2);

    UserInfoData::Data info;
    // One known member, one unknown member and the rest missing. Only isNoAds changes; isActiveBgm
    // must keep its default of true rather than fall to false.
    ASSERT_TRUE(Engine::Json::readLenient(R"({"isNoAds":true,"later":1})", info));
    EXPECT_TRUE(info.isNoAds);
    EXPECT_TRUE(info.isActiveBgm);
    EXPECT_FALSE(info.moregameOpenTriggerTime.has_value());
}

TEST(SaveRecordTest, AquariumPositionIgnoresFurtherMembers) {
    UserAquariumData::AquariumFishData fish;
    // The position carries a fourth member, magnitude, and its coordinates are written as
    // integers. Both must be accepted: the extra member is skipped and 3 is read as 3.0.
    ASSERT_TRUE(Engine::Json::readLenient(R"({"fishId":3,"aquariumPos":{"x":1,"y":2,"z":3,"magnitude":3.7}})", fish));
    // Stops the test if no position was read, since the next line dereferences it.
    ASSERT_TRUE(fish.aquariumPos.has_value());
    EXPECT_FLOAT_EQ(fish.aquariumPos->z, 3.0f);
}

TEST(SaveRecordTest, CloudDataStartsWithDefaultRecordsAndLacksTheBuffRecord) {
    const std::string json = Engine::Json::write(CloudData{});
    // The buff record has a stored form of its own in the first table, but it is not a part of
    // this blob.
    EXPECT_EQ(json.find("userBuffData"), std::string::npos);
    // rfind with a start of 0 can match just at the beginning of the text, so this is a
    // starts-with test that gives 0 on a match and npos otherwise.
    EXPECT_EQ(json.rfind(R"({"userInfoData":{"isActiveBgm":true)", 0), 0u);
    // Member order where it differs from the key order.
    EXPECT_LT(json.find("\"userShopFreeGold\""), json.find("\"userSummonData\""));
    // The quotes in the search text make it match a complete member name and not a part of a
    // longer one.
    EXPECT_LT(json.find("\"userStatusData\""), json.find("\"userContinuousLoginBaitData\""));
    EXPECT_LT(json.find("\"userTicketData\""), json.find("\"userProfileData\""));

    CloudData read;
    // Tells two cases apart: a member that is present but null clears the record, while a member
    // that is absent leaves the default record in place.
    ASSERT_TRUE(Engine::Json::readLenient(R"({"userCurrencyData":null})", read));
    EXPECT_FALSE(read.userCurrencyData.has_value());
    ASSERT_TRUE(read.userSeasonPassData.has_value());  // absent member: a default record, not none
    ASSERT_TRUE(read.userInfoData.has_value());
    // Looks inside the untouched record: its flags still have their own defaults, here true.
    EXPECT_TRUE(read.userInfoData->isActiveVibration);
}

TEST(SaveRecordTest, RestoreDataStartsEmpty) {
    // Here the records start as null, unlike in CloudData, where they start as default records. A
    // restore record that has been filled in can thus be told from one that has not.
    EXPECT_EQ(Engine::Json::write(RestoreData{}),
              R"({"userCrewData":null,"userBoatData":null,"userMapData":null,"userAquariumData":null,)"
              R"("userInfoData":null,"userRodData":null,"userReelData":null,"userFishLineData":null,)"
              R"("userCatalogData":null,"userCostumeData":null,"userHatcheryData":null,"userUpdateRewardData":null,)"
              R"("userCouponV2Data":null,"userInfoV2Data":null,"userSurvivalData":null,"userSeasonPassData":null})");
}

TEST(SaveRecordTest, EveryKeyHasAHolderOfItsOwnKind) {
    // Goes through the keys that all() returns, so a key added there without a matching holder or
    // name fails here. The key's name is added to the messages to show which one it was.
    for (auto key : UserDataKeys::all()) {
        auto holder = UserDataKeys::makeHolder(key);
        ASSERT_NE(holder, nullptr) << UserDataKeys::name(key);
        std::shared_ptr<Corvex::SerializeData> record;
        // An empty object is enough to get a record, since missing members keep their defaults.
        // The record comes back through the base type, and the holder then has to accept it.
        ASSERT_TRUE(holder->parse("{}", record)) << UserDataKeys::name(key);
        holder->setData(record);
        // Anything but null shows that the holder took over the record it was given.
        EXPECT_NE(holder->toJson(), "null");
        // name() and fromName() must undo each other for each key, which also means that no two
        // keys may share a name.
        EXPECT_EQ(UserDataKeys::fromName(UserDataKeys::name(key)), key);
    }
    EXPECT_EQ(UserDataKeys::name(eUserDataKey::SeasonPass), "SeasonPass");
    // Indices count from 0, so these are the 19th and 20th keys read. They are the same places
    // that userStatusData and userContinuousLoginBaitData have in the blob's member list above.
    EXPECT_EQ(UserDataKeys::readOrder()[18], eUserDataKey::Status);
    EXPECT_EQ(UserDataKeys::readOrder()[19], eUserDataKey::ContinuousLoginBait);
}

}  // namespace
