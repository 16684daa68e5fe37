// The save store over a real preferences file: writes, read-back rewrites, damaged records, the cloud blob
// and the restore record.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Corvex/AES/AES.h"
#include "Engine/Codec/Json.h"
#include "Engine/Core/Log.h"
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "tests/support/SaveStoreFixture.h"

namespace {

using TestSupport::testKeys;

// The tests drive a UserDataSerializer over the fixture's store and check both what it holds in
// memory and what it left on disk. The helpers below go around the serializer: storeJson plants an
// encrypted record as an earlier run would have left it, and storedJson decrypts what is stored
// now, so neither side of a check relies on the code under test. Both use testKeys(), which must
// be the pair the serializer works with, or its reads would fail.
class UserDataSerializerTest : public TestSupport::SaveStoreFixture {
protected:
    std::string storedJson(eUserDataKey key) {
        return Corvex::AES::Decode(store().getString(UserDataKeys::name(key)), testKeys().iv, testKeys().key);
    }
    void storeJson(eUserDataKey key, const std::string& json) {
        store().setString(UserDataKeys::name(key), Corvex::AES::Encode(json, testKeys().iv, testKeys().key));
        store().flush();
    }
    // Puts a record into the serializer through setData, which also stores it. The ASSERT returns
    // from this helper only, not from the calling test, so a failed write is reported but the test
    // runs on.
    template <class THolder>
    void hold(UserDataSerializer& s, eUserDataKey key, typename THolder::Data data) {
        ASSERT_TRUE(s.setData<THolder>(key, std::make_shared<typename THolder::Data>(std::move(data))));
    }
};

TEST_F(UserDataSerializerTest, FreshStoreReadsAsEmptyHoldersAndWritesNothing) {
    EXPECT_TRUE(UserDataSerializer::isDataEmpty());
    UserDataSerializer serializer;
    EXPECT_TRUE(serializer.readAllData());
    // An absent record still gets a holder, one whose data is null. That is how the count reaches
    // 34 while getData gives nullptr.
    EXPECT_EQ(serializer.holderCount(), 34u);
    EXPECT_EQ(serializer.getData(eUserDataKey::Info), nullptr);
    EXPECT_TRUE(store().keys().empty());
    EXPECT_TRUE(UserDataSerializer::isDataEmpty());
}

TEST_F(UserDataSerializerTest, EachWriteIsEncryptedAndFlushedAtOnce) {
    UserDataSerializer serializer;
    UserCurrencyData::Data currency;
    currency.gold = 1234;
    currency.pvpPoint = 5;
    hold<UserCurrencyData>(serializer, eUserDataKey::Currency, currency);
    // The test never calls flush itself, so this holds only if setData flushes before it returns.
    EXPECT_FALSE(store().hasPendingChanges());
    EXPECT_FALSE(UserDataSerializer::isDataEmpty());
    const std::string stored = store().getString("Currency");
    // A member name showing up in the stored text would mean the record was written as plain JSON.
    EXPECT_EQ(stored.find("gold"), std::string::npos);
    EXPECT_EQ(storedJson(eUserDataKey::Currency), R"({"gold":1234,"pvpPoint":5})");

    // What was flushed is in the file: a second store on it reads it back.
    Engine::Preferences::resetShared(m_storePath);
    UserDataSerializer again;
    ASSERT_TRUE(again.readData(eUserDataKey::Currency));
    ASSERT_NE(again.getData<UserCurrencyData>(eUserDataKey::Currency), nullptr);
    EXPECT_EQ(again.getData<UserCurrencyData>(eUserDataKey::Currency)->gold, 1234);
}

TEST_F(UserDataSerializerTest, ReadingWritesEveryStoredKeyBack) {
    // One known member, one unknown and one missing: the rewrite keeps pvpPoint 3, drops oldMember
    // and fills gold with its default 0.
    storeJson(eUserDataKey::Currency, R"({"pvpPoint":3,"oldMember":1})");
    storeJson(eUserDataKey::Rod, "null");
    UserDataSerializer serializer;
    ASSERT_TRUE(serializer.readAllData());
    // Rewritten in the record's own form; a stored null reads as no record and stays null.
    EXPECT_EQ(storedJson(eUserDataKey::Currency), R"({"gold":0,"pvpPoint":3})");
    EXPECT_EQ(storedJson(eUserDataKey::Rod), "null");
    EXPECT_EQ(serializer.getData(eUserDataKey::Rod), nullptr);
    // Only the two planted keys exist afterwards. The rewrite covers keys that were already stored
    // and creates none for the rest.
    EXPECT_EQ(store().keys().size(), 2u);
}

TEST_F(UserDataSerializerTest, DamagedRecordsAreLoggedKeptAndDoNotStopTheOthers) {
    // Info is the one good record. The four after it each break at a different stage of loading:
    // Base64, decryption, JSON syntax and the type of a member.
    storeJson(eUserDataKey::Info, R"({"isNoAds":true})");
    store().setString("Currency", "not Base64 at all!");
    store().setString("Rod", Corvex::AES::Encode(R"({"tableId":3})", testKeys().iv,
                                                 "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="));  // other key
    storeJson(eUserDataKey::Map, "{not json");
    // Well-formed JSON with text where the record has a number, so it fails only when the members
    // are read.
    storeJson(eUserDataKey::Boat, R"({"equipId":"two"})");
    store().flush();
    // Taken raw, because these two values can't be decrypted with the test keys and have to be
    // compared as stored text.
    const std::string damagedCurrency = store().getString("Currency");
    const std::string damagedRod = store().getString("Rod");

    // Has to exist before readAllData runs, since the failures are logged during that call.
    Engine::LogCapture log;
    UserDataSerializer serializer;
    // One false stands for any failed key; it doesn't mean that loading stopped, as Info below
    // shows.
    EXPECT_FALSE(serializer.readAllData());

    for (auto key : {eUserDataKey::Currency, eUserDataKey::Rod, eUserDataKey::Map, eUserDataKey::Boat}) {
        // A failed key has no holder at all, unlike an absent or null record, which has a holder
        // with null data. Callers can tell damaged from empty by this.
        EXPECT_FALSE(serializer.hasHolder(std::string(UserDataKeys::name(key)))) << UserDataKeys::name(key);
        EXPECT_TRUE(log.contains("Load of " + std::string(UserDataKeys::name(key)) + " failed"));
    }
    ASSERT_NE(serializer.getData<UserInfoData>(eUserDataKey::Info), nullptr);
    EXPECT_TRUE(serializer.getData<UserInfoData>(eUserDataKey::Info)->isNoAds);
    // The write-back that follows a good read must skip failed keys. Otherwise a record that can't
    // be read today would be overwritten and lost for good.
    EXPECT_EQ(store().getString("Currency"), damagedCurrency);
    EXPECT_EQ(store().getString("Rod"), damagedRod);
    EXPECT_EQ(storedJson(eUserDataKey::Map), "{not json");
}

TEST_F(UserDataSerializerTest, AKeyPairThatCannotEncryptStoresNothing) {
    storeJson(eUserDataKey::Currency, R"({"gold":77,"pvpPoint":0})");
    Engine::LogCapture log;
    UserDataSerializer broken(store(), CipherKeyPair{});
    // The new record has gold 0, so if any part of this write reached the store, the 77 planted
    // above would be gone. Encryption therefore has to succeed before the stored value is touched.
    EXPECT_FALSE(broken.setData<UserCurrencyData>(eUserDataKey::Currency, std::make_shared<UserCurrencyData::Data>()));
    EXPECT_EQ(storedJson(eUserDataKey::Currency), R"({"gold":77,"pvpPoint":0})");
    EXPECT_TRUE(log.contains("Save of Currency failed"));
}

TEST_F(UserDataSerializerTest, CloudBlobRoundTripLeavesTheBuffRecordAlone) {
    UserDataSerializer source;
    UserCurrencyData::Data currency;
    currency.gold = 500;
    hold<UserCurrencyData>(source, eUserDataKey::Currency, currency);
    UserBuffData::Data buff;
    buff.resetTriggerTime = "01/02/2025 00:00:00";
    hold<UserBuffData>(source, eUserDataKey::Buff, buff);
    // The blob is the cloud JSON encrypted with the same key pair as the local records, and its
    // bytes are the characters of that encrypted text. Copying them into a string is enough to
    // decode it.
    const auto blob = source.getParseCloudDataToByte();
    const std::string blobText(blob.begin(), blob.end());
    EXPECT_EQ(Corvex::AES::Decode(blobText, testKeys().iv, testKeys().key), source.serializeCloudData());
    EXPECT_EQ(source.serializeCloudData().find("Buff"), std::string::npos);

    // Later the device's buff record changes and the gold is spent; the cloud load brings the gold back.
    storeJson(eUserDataKey::Buff, R"({"resetTriggerTime":"09/09/2025 00:00:00","buffDatas":[]})");
    storeJson(eUserDataKey::Currency, R"({"gold":1,"pvpPoint":0})");
    // A new serializer that has read nothing, so whatever it holds after the load came from the
    // blob.
    UserDataSerializer target;
    target.setParseCloudData(blob);
    EXPECT_EQ(storedJson(eUserDataKey::Currency), R"({"gold":500,"pvpPoint":0})");
    EXPECT_EQ(storedJson(eUserDataKey::Buff), R"({"resetTriggerTime":"09/09/2025 00:00:00","buffDatas":[]})");
    // The load neither writes the buff record nor reads it into memory. The device's own text
    // stays stored, and target has no buff data until something reads that key.
    EXPECT_EQ(target.getData(eUserDataKey::Buff), nullptr);
    // Keys that held no record travel as null and arrive as none.
    EXPECT_EQ(storedJson(eUserDataKey::Map), "null");
    // The source stored only Currency and Buff. The load writes 33 keys, Currency among them and
    // most of them null, and Buff was already there, which makes 34.
    EXPECT_EQ(store().keys().size(), 34u);
}

TEST_F(UserDataSerializerTest, CloudTextWithoutAMemberStoresTheDefaultRecord) {
    storeJson(eUserDataKey::Currency, R"({"gold":900,"pvpPoint":9})");
    UserDataSerializer serializer;
    // The string_view overload takes plain JSON, while the byte overload above takes the encrypted
    // blob.
    serializer.setParseCloudData(std::string_view(R"({"userRodData":{"tableId":4}})"));
    // A missing member and a null one differ: null arrives as no record, but a missing member
    // becomes a default record and replaces what was stored. Here gold 900 and pvpPoint 9 both
    // turn to 0.
    EXPECT_EQ(storedJson(eUserDataKey::Currency), R"({"gold":0,"pvpPoint":0})");
    EXPECT_EQ(storedJson(eUserDataKey::Rod), R"({"tableId":4})");
    ASSERT_NE(serializer.getData<UserInfoData>(eUserDataKey::Info), nullptr);
    // The default record isn't all false and zero: isActiveBgm starts as true, so this shows Info
    // was built from its defaults.
    EXPECT_TRUE(serializer.getData<UserInfoData>(eUserDataKey::Info)->isActiveBgm);
}

TEST_F(UserDataSerializerTest, UnreadableCloudBlobFailsToTheCaller) {
    UserDataSerializer serializer;
    const std::string junk = "definitely not a blob";
    EXPECT_THROW(serializer.setParseCloudData(std::vector<uint8_t>(junk.begin(), junk.end())), std::runtime_error);
    EXPECT_THROW(serializer.setParseCloudData(std::string_view("[1,2")), std::runtime_error);
    // Both overloads must finish parsing before they store anything, so that a bad download can't
    // leave a half-replaced save.
    EXPECT_TRUE(store().keys().empty());
}

TEST_F(UserDataSerializerTest, RestoreSkipsTheRecordsItDoesNotCarry) {
    UserDataSerializer serializer;
    UserSeasonPassData::Data pass;
    pass.keys = 12;
    hold<UserSeasonPassData>(serializer, eUserDataKey::SeasonPass, pass);
    hold<UserRodData>(serializer, eUserDataKey::Rod, UserRodData::Data{});

    // A merged restore record never carries UpdateReward, CouponV2, InfoV2, Survival or SeasonPass.
    serializer.setRestoreData(std::string_view(R"({"userRodData":{"tableId":8},"userSeasonPassData":null})"));
    EXPECT_EQ(storedJson(eUserDataKey::Rod), R"({"tableId":8})");
    // The text says null for the season pass, yet the 12 keys survive in memory and, on the next
    // line, in the store. For an uncarried record, null means "not included", not "delete".
    EXPECT_EQ(serializer.getData<UserSeasonPassData>(eUserDataKey::SeasonPass)->keys, 12);
    EXPECT_NE(storedJson(eUserDataKey::SeasonPass).find(R"("keys":12)"), std::string::npos);
    // A cloud load would have stored a default record for a missing member; a restore leaves an
    // uncarried key alone, so Survival is never created.
    EXPECT_FALSE(store().hasKey("Survival"));
    EXPECT_THROW(serializer.setRestoreData(std::string_view("{oops")), std::runtime_error);
}

TEST_F(UserDataSerializerTest, RestoreOfAnEmptyTextIsAllNone) {
    UserDataSerializer serializer;
    hold<UserRodData>(serializer, eUserDataKey::Rod, UserRodData::Data{});
    // A rod record is held, but the result equals an untouched RestoreData, so empty text skips
    // the merge entirely. The text {} behaves differently: the last merge case below shows it
    // still brings in the held rod.
    EXPECT_EQ(serializer.getRestoreData(""), Engine::Json::write(RestoreData{}));
}

// One row of the merge rules: what is held now, what the loaded record says, what the merge gives.
struct MergeCase {
    // Also used as the suffix of the generated test's name, so it must be unique in the table and
    // made of letters, digits and underscores only.
    const char* name;
    // Fills the serializer with the current records before the merge; a row with no current record
    // does nothing here.
    std::function<void(UserDataSerializer&)> holdCurrent;
    const char* loaded;
    std::function<void(const RestoreData&)> check;
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

template <class THolder>
void put(UserDataSerializer& s, eUserDataKey key, const char* json) {
    // The data starts as a default record and the lenient read overlays it, so a row needs to
    // spell out only the members that matter to its rule.
    auto data = std::make_shared<typename THolder::Data>();
    ASSERT_TRUE(Engine::Json::readLenient(json, *data)) << json;
    s.setData<THolder>(key, data);
}

// Rows for single values take the larger one, such as 15 over 12 for the rod and 6 over 2 for the
// reel. Rows for lists keep the loaded entries first and append those only the current record has:
// catalog [3,7] merged with [7,9,3,11] gives [3,7,9,11].
const MergeCase kMergeCases[] = {
    {"RodTakesTheHigherTable", [](auto& s) { put<UserRodData>(s, eUserDataKey::Rod, R"({"tableId":15})"); },
     R"({"userRodData":{"tableId":12}})",
     [](const RestoreData& r) { EXPECT_EQ(r.userRodData->tableId, 15); }},
    {"ReelKeepsAHigherLoadedTable", [](auto& s) { put<UserReelData>(s, eUserDataKey::Reel, R"({"tableId":2})"); },
     R"({"userReelData":{"tableId":6}})",
     [](const RestoreData& r) { EXPECT_EQ(r.userReelData->tableId, 6); }},
    {"CatalogAppendsMissingIdsInCurrentOrder",
     [](auto& s) { put<UserCatalogData>(s, eUserDataKey::Catalog, R"({"fishIds":[7,9,3,11]})"); },
     R"({"userCatalogData":{"fishIds":[3,7]}})",
     [](const RestoreData& r) { EXPECT_EQ(r.userCatalogData->fishIds, (std::vector<int>{3, 7, 9, 11})); }},
    {"CostumeWithoutACurrentRecordPassesUnchanged", [](auto&) {},
     R"({"userCostumeData":{"equipId":4,"costumeDatas":[{"costumeId":4,"isNewAcquired":true}]}})",
     [](const RestoreData& r) {
         // With nothing to merge, isNewAcquired stays true. The next row shows that flag cleared
         // on an entry added from the current record.
         EXPECT_EQ(Engine::Json::write(*r.userCostumeData), R"({"equipId":4,"costumeDatas":[{"costumeId":4,"isNewAcquired":true}]})");
     }},
    {"CostumeAddsCurrentEntriesAndTakesTheCurrentEquip",
     [](auto& s) { put<UserCostumeData>(s, eUserDataKey::Costume, R"({"equipId":2,"costumeDatas":[{"costumeId":1,"isNewAcquired":true},{"costumeId":2,"isNewAcquired":true}]})"); },
     R"({"userCostumeData":{"equipId":1,"costumeDatas":[{"costumeId":1,"isNewAcquired":false}]}})",
     [](const RestoreData& r) {
         // Costume 1 is in both and keeps the loaded false, although the current record says true.
         // Costume 2 exists only in the current record, and it is added with its true flag
         // cleared.
         EXPECT_EQ(Engine::Json::write(*r.userCostumeData),
                   R"({"equipId":2,"costumeDatas":[{"costumeId":1,"isNewAcquired":false},{"costumeId":2,"isNewAcquired":false}]})");
     }},
    {"CrewAddsCurrentCrewsAndTakesTheCurrentEquip",
     [](auto& s) { put<UserCrewData>(s, eUserDataKey::Crew, R"({"m_equipId":3,"crewDatas":[{"tableId":1},{"tableId":3}]})"); },
     R"({"userCrewData":{"m_equipId":1,"crewDatas":[{"tableId":1},{"tableId":2}]}})",
     [](const RestoreData& r) {
         // Crew 1 is in both and appears once, crew 2 comes from the loaded side, and crew 3 is
         // appended from the current one. The equipped id 3 is current too, so its crew must be in
         // the merged list.
         EXPECT_EQ(Engine::Json::write(*r.userCrewData), R"({"m_equipId":3,"crewDatas":[{"tableId":1},{"tableId":2},{"tableId":3}]})");
     }},
    {"BoatAddsCurrentBoatsAndTakesTheCurrentEquip",
     [](auto& s) { put<UserBoatData>(s, eUserDataKey::Boat, R"({"equipId":5,"boatDatas":[{"tableId":5}]})"); },
     R"({"userBoatData":{"equipId":1,"boatDatas":[{"tableId":1}]}})",
     [](const RestoreData& r) { EXPECT_EQ(Engine::Json::write(*r.userBoatData), R"({"equipId":5,"boatDatas":[{"tableId":1},{"tableId":5}]})"); }},
    {"MapAddsMapsUnenteredAndKeepsEntries",
     [](auto& s) { put<UserMapData>(s, eUserDataKey::Map, R"({"mapDatas":[{"tableId":1,"isEntry":true},{"tableId":2,"isEntry":true}],"curMapId":2})"); },
     R"({"userMapData":{"mapDatas":[{"tableId":1,"isEntry":false}],"curMapId":1}})",
     [](const RestoreData& r) {
         // Map 1 is in both and is entered because the current record says so. Map 2 is only in
         // the current record and is added as not entered, even though it had been entered and is
         // still the current map.
         EXPECT_EQ(Engine::Json::write(*r.userMapData),
                   R"({"mapDatas":[{"tableId":1,"isEntry":true},{"tableId":2,"isEntry":false}],"curMapId":2})");
     }},
    {"AquariumTakesCurrentContentsAndTheLargerSlots",
     [](auto& s) { put<UserAquariumData>(s, eUserDataKey::Aquarium, R"({"aquariumDatas":[{"tableId":1,"slotCount":3,"safeGold":40,"feedSchedulerTime":"01/01/2025 00:00:00","fishDatas":[{"fishId":9}]},{"tableId":2,"slotCount":2,"safeGold":5,"fishDatas":[{"fishId":4}]}]})"); },
     R"({"userAquariumData":{"aquariumDatas":[{"tableId":1,"slotCount":6,"safeGold":1,"fishDatas":[]}]}})",
     [](const RestoreData& r) {
         const auto& a = r.userAquariumData->aquariumDatas;
         // The lines below index both entries, so a wrong size has to end the check here.
         ASSERT_EQ(a.size(), 2u);
         // Slots take the larger count, 6 over 3, while gold, feed time and fish come from the
         // current record even where the loaded one has its own value, as with 40 over 1.
         EXPECT_EQ(a[0].slotCount, 6);
         EXPECT_EQ(a[0].safeGold, 40);
         EXPECT_EQ(a[0].feedSchedulerTime, std::optional<std::string>("01/01/2025 00:00:00"));
         ASSERT_EQ(a[0].fishDatas.size(), 1u);
         EXPECT_EQ(a[0].fishDatas[0].fishId, 9);
         EXPECT_EQ(a[1].tableId, 2);
         // Aquarium 2 is missing from the loaded record. It is added with its id and slot count
         // only: its 5 gold and its fish are not carried over.
         EXPECT_EQ(a[1].slotCount, 2);
         EXPECT_EQ(a[1].safeGold, 0);
         EXPECT_FALSE(a[1].feedSchedulerTime.has_value());
         EXPECT_TRUE(a[1].fishDatas.empty());
     }},
    {"InfoKeepsTheCurrentRecordWithLoadedPurchases",
     [](auto& s) { put<UserInfoData>(s, eUserDataKey::Info, R"({"isActiveBgm":false,"caughtFishCount":30})"); },
     R"({"userInfoData":{"isNoAds":true,"isGetLeviathanPackage":true,"isGetNewUserPackage":true,"caughtFishCount":2}})",
     [](const RestoreData& r) {
         const auto& i = *r.userInfoData;
         // The purchase flags come from the loaded record, while settings and counters such as
         // isActiveBgm and caughtFishCount stay current.
         EXPECT_TRUE(i.isNoAds);
         EXPECT_TRUE(i.isGetLeviathanPackage);
         EXPECT_FALSE(i.isGetNewbiePackage);
         EXPECT_FALSE(i.isActiveBgm);
         EXPECT_EQ(i.caughtFishCount, 30);
         // The new user package is the exception among the purchases: loaded as bought, it comes
         // out as shown but not bought.
         EXPECT_TRUE(i.isShowedNewUserPackage);
         EXPECT_FALSE(i.isGetNewUserPackage);
     }},
    {"HatcheryTakesTheLargerSlotCounts",
     [](auto& s) { put<UserHatcheryData>(s, eUserDataKey::Hatchery, R"({"matingSlotCount":1,"hatcherySlotCount":5,"feedCount":7})"); },
     R"({"userHatcheryData":{"matingSlotCount":3,"hatcherySlotCount":2,"feedCount":1}})",
     [](const RestoreData& r) {
         // Each slot count is compared by itself, so the result mixes both sides: 3 is loaded, 5
         // is current. feedCount isn't maximised; the loaded 1 stands against a current 7.
         EXPECT_EQ(r.userHatcheryData->matingSlotCount, 3);
         EXPECT_EQ(r.userHatcheryData->hatcherySlotCount, 5);
         EXPECT_EQ(r.userHatcheryData->feedCount, 1);
     }},
    {"OnlyTheCurrentRecordAndTheUncarriedOnesStayNone",
     [](auto& s) {
         put<UserRodData>(s, eUserDataKey::Rod, R"({"tableId":3})");
         put<UserSeasonPassData>(s, eUserDataKey::SeasonPass, R"({"keys":3})");
     },
     R"({})",
     [](const RestoreData& r) {
         EXPECT_EQ(r.userRodData->tableId, 3);
         EXPECT_FALSE(r.userCrewData.has_value());
         // Held with 3 keys and still none in the result, because the merge leaves this record
         // out. The crew record above is none for another reason: neither side had one.
         EXPECT_FALSE(r.userSeasonPassData.has_value());
         EXPECT_FALSE(r.userUpdateRewardData.has_value());
     }},
};

class RestoreMergeTest : public TestSupport::SaveStoreFixture, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(RestoreMergeTest, MergesLoadedWithCurrent) {
    UserDataSerializer serializer;
    // Must come before getRestoreData, which merges the loaded text with whatever the serializer
    // holds at that moment.
    GetParam().holdCurrent(serializer);
    RestoreData merged;
    // The merge result is JSON text, so it is read back into a RestoreData for the row's check to
    // look at members.
    ASSERT_TRUE(Engine::Json::readLenient(serializer.getRestoreData(GetParam().loaded), merged));
    GetParam().check(merged);
}

// Each row becomes its own test, such as
// Rules/RestoreMergeTest.MergesLoadedWithCurrent/RodTakesTheHigherTable, and gets a new fixture,
// so no record leaks from one row to the next.
INSTANTIATE_TEST_SUITE_P(Rules, RestoreMergeTest, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
