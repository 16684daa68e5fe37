/*
 * Moves the user's records between the keyed store, an encrypted cloud blob and a restore record.
 * Enum keys are turned into the text keys of DataSerializer, which holds, encrypts and writes each
 * record. Building a blob or a merged restore record reads only the held records, so readAllData
 * or a setter has to fill them first; a record not held comes out as none. Loading goes the other
 * way, through put, which writes each record to the preferences at once. A cloud load overwrites
 * with none, while a restore skips none.
 */
#include "Scripts/DataSerialize/UserDataSerializer.h"

#include <algorithm>
#include <stdexcept>

#include "Corvex/AES/AES.h"
#include "Engine/Codec/Json.h"
#include "Engine/Storage/Preferences.h"

namespace {
std::string keyText(eUserDataKey key) { return std::string(UserDataKeys::name(key)); }

// Lets a record be handled by its enum key alone, with the holder class chosen at run time. The
// key is captured by value because the factory is called after this function has returned.
DataSerializer::HolderFactory factoryFor(eUserDataKey key) {
    return [key] { return UserDataKeys::makeHolder(key); };
}

template <class T, class F>
bool contains(const std::vector<T>& items, F&& same) {
    return std::any_of(items.begin(), items.end(), same);
}

// Both or one of the loaded and current records; `merge` runs only when both exist.
template <class D, class F>
std::optional<D> mergeRecords(std::optional<D> loaded, const std::optional<D>& current, F&& merge) {
    // `loaded` was taken by value, so the merge edits a copy and the caller's record stays as it
    // was.
    if (loaded && current) {
        merge(*loaded, *current);
        return loaded;
    }
    // With just one record present, that one is returned unchanged; with neither, the result is
    // none.
    return loaded ? loaded : current;
}
}  // namespace

std::shared_ptr<Corvex::SerializeData> UserDataSerializer::getData(eUserDataKey key) const {
    return getRecord(keyText(key));
}

// A null record is allowed: the holder is then empty and the stored text is null. The factory
// supplies a holder of the right kind if the key needs one.
bool UserDataSerializer::setData(eUserDataKey key, std::shared_ptr<Corvex::SerializeData> data) {
    return setRecord(keyText(key), std::move(data), factoryFor(key));
}

bool UserDataSerializer::readData(eUserDataKey key) { return readRecord(keyText(key), factoryFor(key)); }

// Names the base version explicitly, since this class has a writeData of its own that takes the
// enum key.
bool UserDataSerializer::writeData(eUserDataKey key) { return DataSerializer::writeData(keyText(key)); }

bool UserDataSerializer::readAllData() {
    bool ok = true;
    // The call stands before `&& ok` on purpose: the other way round, the first failure would
    // short-circuit and leave the remaining keys unread. One bad record thus costs only itself,
    // and the result is still false.
    for (auto key : UserDataKeys::readOrder()) ok = readData(key) && ok;
    return ok;
}

bool UserDataSerializer::writeAllData() {
    bool ok = true;
    // As in readAllData, the call comes first so that every key is written even after one has
    // failed.
    for (auto key : UserDataKeys::readOrder()) ok = writeData(key) && ok;
    return ok;
}

bool UserDataSerializer::isDataEmpty() { return isDataEmpty(Engine::Preferences::shared()); }

// Looks only at whether a key is present, without decrypting anything. A key stored with the text
// null therefore counts as data, and a single present key is enough for false.
bool UserDataSerializer::isDataEmpty(const Engine::Preferences& preferences) {
    for (auto key : UserDataKeys::all())
        if (preferences.hasKey(UserDataKeys::name(key))) return false;
    return true;
}

// Copies the held record into the field, so later changes to the field do not reach the store. The
// holder type must be named by the caller, because it cannot be deduced from its nested Data type.
template <class THolder>
void UserDataSerializer::take(std::optional<typename THolder::Data>& field, eUserDataKey key) const {
    auto held = getData<THolder>(key);
    // The field is reset when nothing is held, so it cannot keep a value from before the call.
    if (held) field = *held;
    else field.reset();
}

// The reverse of take: copies the field into a new shared record and stores it. A field that is
// none is passed on as a null record, which empties the holder and overwrites the stored text with
// null.
template <class THolder>
void UserDataSerializer::put(const std::optional<typename THolder::Data>& field, eUserDataKey key) {
    std::shared_ptr<typename THolder::Data> record;
    if (field) record = std::make_shared<typename THolder::Data>(*field);
    setData<THolder>(key, std::move(record));
}

// Takes a snapshot of the held records without reading the preferences. Each line here has a
// matching put in deserializeCloudData; a record added to only one of the two would be lost on the
// way out or on the way back. UserBuffData, UserCouponData and UserFriendSummonData are not
// copied.
CloudData UserDataSerializer::buildCloudData() const {
    CloudData cloud;
    take<UserInfoData>(cloud.userInfoData, eUserDataKey::Info);
    take<UserCurrencyData>(cloud.userCurrencyData, eUserDataKey::Currency);
    take<UserOptionItemData>(cloud.userOptionItemData, eUserDataKey::OptionItem);
    take<UserChestData>(cloud.userChestData, eUserDataKey::Chest);
    take<UserCrewData>(cloud.userCrewData, eUserDataKey::Crew);
    take<UserBoatData>(cloud.userBoatData, eUserDataKey::Boat);
    take<UserCarryData>(cloud.userCarryData, eUserDataKey::Carry);
    take<UserQuestData>(cloud.userQuestData, eUserDataKey::Quest);
    take<UserRodData>(cloud.userRodData, eUserDataKey::Rod);
    take<UserReelData>(cloud.userReelData, eUserDataKey::Reel);
    take<UserFishLineData>(cloud.userFishLineData, eUserDataKey::FishLine);
    take<UserAquariumData>(cloud.userAquariumData, eUserDataKey::Aquarium);
    take<UserCatalogData>(cloud.userCatalogData, eUserDataKey::Catalog);
    take<UserMapData>(cloud.userMapData, eUserDataKey::Map);
    take<UserDailyReserveData>(cloud.userDailyReserveData, eUserDataKey::DailyReserve);
    take<UserTutorialData>(cloud.userTutorialData, eUserDataKey::Tutorial);
    take<UserShopFreeGoldData>(cloud.userShopFreeGold, eUserDataKey::ShopFreeGold);
    take<UserSummonData>(cloud.userSummonData, eUserDataKey::Summon);
    take<UserStatusData>(cloud.userStatusData, eUserDataKey::Status);
    take<UserContinuousLoginBaitData>(cloud.userContinuousLoginBaitData, eUserDataKey::ContinuousLoginBait);
    take<UserEventMapData>(cloud.userEventMapData, eUserDataKey::EventMap);
    take<UserBossQuestData>(cloud.userBossQuestData, eUserDataKey::BossQuest);
    take<UserMapQuestData>(cloud.userMapQuestData, eUserDataKey::MapQuest);
    take<UserTicketData>(cloud.userTicketData, eUserDataKey::Ticket);
    take<UserProfileData>(cloud.userProfileData, eUserDataKey::Profile);
    take<UserPVPSettingsData>(cloud.userPVPSettingsData, eUserDataKey::PVPSettings);
    take<UserCostumeData>(cloud.userCostumeData, eUserDataKey::Costume);
    take<UserHatcheryData>(cloud.userHatcheryData, eUserDataKey::Hatchery);
    take<UserUpdateRewardData>(cloud.userUpdateRewardData, eUserDataKey::UpdateReward);
    take<UserCouponV2Data>(cloud.userCouponV2Data, eUserDataKey::CouponV2);
    take<UserInfoV2Data>(cloud.userInfoV2Data, eUserDataKey::InfoV2);
    take<UserSurvivalData>(cloud.userSurvivalData, eUserDataKey::Survival);
    take<UserSeasonPassData>(cloud.userSeasonPassData, eUserDataKey::SeasonPass);
    return cloud;
}

std::string UserDataSerializer::serializeCloudData() const { return Engine::Json::write(buildCloudData()); }

std::string UserDataSerializer::getParseCloudDataToString() const { return serializeCloudData(); }

// The bytes are the characters of the encrypted text. They can be read back by setParseCloudData
// only with the same key pair, since both use keys().
std::vector<uint8_t> UserDataSerializer::getParseCloudDataToByte() const {
    const std::string text = Corvex::AES::Encode(serializeCloudData(), keys().iv, keys().key);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void UserDataSerializer::setParseCloudData(const std::vector<uint8_t>& bytes) {
    const std::string stored(bytes.begin(), bytes.end());
    std::string error;
    auto json = decryptStored(stored, keys(), error);
    // Text that decrypts to nothing is refused like text that does not decrypt, and the message
    // tells the two apart. Throwing here leaves the held and stored records untouched.
    if (!json || json->empty()) throw std::runtime_error("cloud save cannot be read: " + (json ? "empty" : error));
    deserializeCloudData(*json);
}

void UserDataSerializer::setParseCloudData(std::string_view json) { deserializeCloudData(json); }

// Parses the whole blob before the first put, so a parse error throws with no record changed.
// After that each put replaces one record and flushes it; a field that is none replaces the
// device's record with an empty one.
void UserDataSerializer::deserializeCloudData(std::string_view json) {
    CloudData cloud;
    if (auto read = Engine::Json::readLenient(json, cloud); !read)
        throw std::runtime_error("cloud save cannot be parsed: " + read.error);
    // Buff is not in the blob: the device's buff record stays as it is.
    put<UserInfoData>(cloud.userInfoData, eUserDataKey::Info);
    put<UserCurrencyData>(cloud.userCurrencyData, eUserDataKey::Currency);
    put<UserOptionItemData>(cloud.userOptionItemData, eUserDataKey::OptionItem);
    put<UserChestData>(cloud.userChestData, eUserDataKey::Chest);
    put<UserCrewData>(cloud.userCrewData, eUserDataKey::Crew);
    put<UserBoatData>(cloud.userBoatData, eUserDataKey::Boat);
    put<UserCarryData>(cloud.userCarryData, eUserDataKey::Carry);
    put<UserQuestData>(cloud.userQuestData, eUserDataKey::Quest);
    put<UserRodData>(cloud.userRodData, eUserDataKey::Rod);
    put<UserReelData>(cloud.userReelData, eUserDataKey::Reel);
    put<UserFishLineData>(cloud.userFishLineData, eUserDataKey::FishLine);
    put<UserAquariumData>(cloud.userAquariumData, eUserDataKey::Aquarium);
    put<UserCatalogData>(cloud.userCatalogData, eUserDataKey::Catalog);
    put<UserMapData>(cloud.userMapData, eUserDataKey::Map);
    put<UserDailyReserveData>(cloud.userDailyReserveData, eUserDataKey::DailyReserve);
    put<UserTutorialData>(cloud.userTutorialData, eUserDataKey::Tutorial);
    put<UserShopFreeGoldData>(cloud.userShopFreeGold, eUserDataKey::ShopFreeGold);
    put<UserSummonData>(cloud.userSummonData, eUserDataKey::Summon);
    put<UserStatusData>(cloud.userStatusData, eUserDataKey::Status);
    put<UserContinuousLoginBaitData>(cloud.userContinuousLoginBaitData, eUserDataKey::ContinuousLoginBait);
    put<UserEventMapData>(cloud.userEventMapData, eUserDataKey::EventMap);
    put<UserBossQuestData>(cloud.userBossQuestData, eUserDataKey::BossQuest);
    put<UserMapQuestData>(cloud.userMapQuestData, eUserDataKey::MapQuest);
    put<UserTicketData>(cloud.userTicketData, eUserDataKey::Ticket);
    put<UserProfileData>(cloud.userProfileData, eUserDataKey::Profile);
    put<UserPVPSettingsData>(cloud.userPVPSettingsData, eUserDataKey::PVPSettings);
    put<UserCostumeData>(cloud.userCostumeData, eUserDataKey::Costume);
    put<UserHatcheryData>(cloud.userHatcheryData, eUserDataKey::Hatchery);
    put<UserUpdateRewardData>(cloud.userUpdateRewardData, eUserDataKey::UpdateReward);
    put<UserCouponV2Data>(cloud.userCouponV2Data, eUserDataKey::CouponV2);
    put<UserInfoV2Data>(cloud.userInfoV2Data, eUserDataKey::InfoV2);
    put<UserSurvivalData>(cloud.userSurvivalData, eUserDataKey::Survival);
    put<UserSeasonPassData>(cloud.userSeasonPassData, eUserDataKey::SeasonPass);
}

// Only parses; nothing is held or stored until the result is passed to setRestoreData.
RestoreData UserDataSerializer::parseRestore(std::string_view json) {
    RestoreData restore;
    if (auto read = Engine::Json::readLenient(json, restore); !read)
        throw std::runtime_error("restore record cannot be parsed: " + read.error);
    return restore;
}

// Parsing finishes before the other overload starts writing, so bad text throws without a partial
// restore.
void UserDataSerializer::setRestoreData(std::string_view json) { setRestoreData(parseRestore(json)); }

void UserDataSerializer::setRestoreData(const RestoreData& restoreData) {
    // A merged restore record carries no UpdateReward, CouponV2, InfoV2, Survival or SeasonPass record;
    // writing null over those would wipe them, so records that are none are skipped.
    auto apply = [this]<class THolder>(const std::optional<typename THolder::Data>& field, eUserDataKey key) {
        if (field) put<THolder>(field, key);
    };
    // The holder type is spelled out through operator() because the compiler cannot deduce it from
    // the optional's nested Data type.
    apply.operator()<UserCrewData>(restoreData.userCrewData, eUserDataKey::Crew);
    apply.operator()<UserBoatData>(restoreData.userBoatData, eUserDataKey::Boat);
    apply.operator()<UserInfoData>(restoreData.userInfoData, eUserDataKey::Info);
    apply.operator()<UserMapData>(restoreData.userMapData, eUserDataKey::Map);
    apply.operator()<UserAquariumData>(restoreData.userAquariumData, eUserDataKey::Aquarium);
    apply.operator()<UserRodData>(restoreData.userRodData, eUserDataKey::Rod);
    apply.operator()<UserReelData>(restoreData.userReelData, eUserDataKey::Reel);
    apply.operator()<UserFishLineData>(restoreData.userFishLineData, eUserDataKey::FishLine);
    apply.operator()<UserCatalogData>(restoreData.userCatalogData, eUserDataKey::Catalog);
    apply.operator()<UserCostumeData>(restoreData.userCostumeData, eUserDataKey::Costume);
    apply.operator()<UserHatcheryData>(restoreData.userHatcheryData, eUserDataKey::Hatchery);
    apply.operator()<UserUpdateRewardData>(restoreData.userUpdateRewardData, eUserDataKey::UpdateReward);
    apply.operator()<UserCouponV2Data>(restoreData.userCouponV2Data, eUserDataKey::CouponV2);
    apply.operator()<UserInfoV2Data>(restoreData.userInfoV2Data, eUserDataKey::InfoV2);
    apply.operator()<UserSurvivalData>(restoreData.userSurvivalData, eUserDataKey::Survival);
    apply.operator()<UserSeasonPassData>(restoreData.userSeasonPassData, eUserDataKey::SeasonPass);
}

// Merges the given restore text with the held records and returns the result as JSON, without
// applying it. Empty text skips the parse, which would throw on it, and leads to a record whose
// fields are all none.
std::string UserDataSerializer::getRestoreData(std::string_view json) const {
    std::optional<RestoreData> loaded;
    if (!json.empty()) loaded = parseRestore(json);
    return Engine::Json::write(getCompareRestoreData(loaded));
}

// Merges record by record: collections become a union, the equipped or current choice comes from
// the device, and counts and levels take the higher value. Nothing is stored; the result takes
// effect only through setRestoreData.
RestoreData UserDataSerializer::getCompareRestoreData(const std::optional<RestoreData>& restoreData) const {
    RestoreData result;
    // Without a loaded record the device's records are not copied in either, so applying this
    // result would change nothing.
    if (!restoreData) return result;
    const RestoreData& loaded = *restoreData;

    // Each call returns a separate copy of the held record, or none when the key has no record.
    auto current = [this]<class THolder>(eUserDataKey key) {
        std::optional<typename THolder::Data> out;
        take<THolder>(out, key);
        return out;
    };

    result.userCostumeData = mergeRecords(loaded.userCostumeData, current.operator()<UserCostumeData>(eUserDataKey::Costume),
        [](UserCostumeData::Data& l, const UserCostumeData::Data& c) {
            // The union by id starts from the loaded list: loaded 1, 2 and current 2, 3 give 1, 2,
            // 3. Id 2 keeps its loaded entry as it is, and 3 is added with its second value false.
            for (const auto& entry : c.costumeDatas) {
                if (!contains(l.costumeDatas, [&](const auto& e) { return e.costumeId == entry.costumeId; }))
                    l.costumeDatas.push_back({entry.costumeId, false});
            }
            l.equipId = c.equipId;
        });

    result.userCrewData = mergeRecords(loaded.userCrewData, current.operator()<UserCrewData>(eUserDataKey::Crew),
        [](UserCrewData::Data& l, const UserCrewData::Data& c) {
            // The search runs on the growing loaded list, so an id that occurs twice in the
            // current list is still added once. Only the table id is passed on to the new entry.
            for (const auto& entry : c.crewDatas) {
                if (!contains(l.crewDatas, [&](const auto& e) { return e.tableId == entry.tableId; }))
                    l.crewDatas.push_back({entry.tableId});
            }
            l.m_equipId = c.m_equipId;
        });

    result.userBoatData = mergeRecords(loaded.userBoatData, current.operator()<UserBoatData>(eUserDataKey::Boat),
        [](UserBoatData::Data& l, const UserBoatData::Data& c) {
            for (const auto& entry : c.boatDatas) {
                if (!contains(l.boatDatas, [&](const auto& e) { return e.tableId == entry.tableId; }))
                    l.boatDatas.push_back({entry.tableId});
            }
            // Set after the union, so the boat equipped on the device is already in the merged
            // list if the device's list contains it.
            l.equipId = c.equipId;
        });

    result.userMapData = mergeRecords(loaded.userMapData, current.operator()<UserMapData>(eUserDataKey::Map),
        [](UserMapData::Data& l, const UserMapData::Data& c) {
            for (const auto& entry : c.mapDatas) {
                // An iterator is needed here, not just a yes or no, because a map found on both
                // sides may have its flag raised in place.
                auto it = std::find_if(l.mapDatas.begin(), l.mapDatas.end(),
                                       [&](const auto& e) { return e.tableId == entry.tableId; });
                if (it == l.mapDatas.end()) l.mapDatas.push_back({entry.tableId, false});
                else if (entry.isEntry) it->isEntry = true;
            }
            l.curMapId = c.curMapId;
        });

    result.userCatalogData = mergeRecords(loaded.userCatalogData, current.operator()<UserCatalogData>(eUserDataKey::Catalog),
        [](UserCatalogData::Data& l, const UserCatalogData::Data& c) {
            // Loaded ids keep their order and new ones follow: 4, 7 merged with 7, 9 gives 4, 7,
            // 9.
            for (int id : c.fishIds)
                if (std::find(l.fishIds.begin(), l.fishIds.end(), id) == l.fishIds.end()) l.fishIds.push_back(id);
        });

    result.userAquariumData = mergeRecords(loaded.userAquariumData, current.operator()<UserAquariumData>(eUserDataKey::Aquarium),
        [](UserAquariumData::Data& l, const UserAquariumData::Data& c) {
            for (const auto& aquarium : c.aquariumDatas) {
                auto it = std::find_if(l.aquariumDatas.begin(), l.aquariumDatas.end(),
                                       [&](const auto& e) { return e.tableId == aquarium.tableId; });
                if (it != l.aquariumDatas.end()) {
                    // Slots never shrink: 3 loaded and 5 current give 5, and so do 5 and 3. The
                    // gold, feeding time and fish below describe the present state, so they come
                    // from the device and are not added up.
                    it->slotCount = std::max(it->slotCount, aquarium.slotCount);
                    it->safeGold = aquarium.safeGold;
                    it->feedSchedulerTime = aquarium.feedSchedulerTime;
                    it->fishDatas = aquarium.fishDatas;
                } else {
                    UserAquariumData::AquariumData added;
                    added.tableId = aquarium.tableId;
                    added.slotCount = aquarium.slotCount;
                    l.aquariumDatas.push_back(std::move(added));
                }
            }
        });

    // Shared by rod, reel and fishing line, whose merge compares just the table id: loaded 4 and
    // current 6 give 6. Any other members keep their loaded values.
    auto higherTableId = [](auto& l, const auto& c) { l.tableId = std::max(l.tableId, c.tableId); };
    result.userRodData = mergeRecords(loaded.userRodData, current.operator()<UserRodData>(eUserDataKey::Rod), higherTableId);
    result.userReelData = mergeRecords(loaded.userReelData, current.operator()<UserReelData>(eUserDataKey::Reel), higherTableId);
    result.userFishLineData =
        mergeRecords(loaded.userFishLineData, current.operator()<UserFishLineData>(eUserDataKey::FishLine), higherTableId);

    // Info keeps the current record and takes over the purchases of the loaded one.
    auto info = current.operator()<UserInfoData>(eUserDataKey::Info);
    // The direction is the reverse of mergeRecords, which would start from the loaded record.
    // `info` is a copy, so setting flags on it leaves the held record alone.
    if (loaded.userInfoData && info) {
        const auto& l = *loaded.userInfoData;
        // A purchase flag is copied only when it is true, so a loaded false cannot take away a
        // purchase the device already has.
        if (l.isNoAds) info->isNoAds = true;
        if (l.isGetNewbiePackage) info->isGetNewbiePackage = true;
        if (l.isGetGraywhalePackage) info->isGetGraywhalePackage = true;
        if (l.isGetLeviathanPackage) info->isGetLeviathanPackage = true;
        if (l.isGetNewUserPackage) info->isShowedNewUserPackage = l.isGetNewUserPackage;
        result.userInfoData = info;
    } else {
        // Reached when at least one side is none: the one that exists is used, or none if both are
        // missing.
        result.userInfoData = loaded.userInfoData ? loaded.userInfoData : info;
    }

    result.userHatcheryData = mergeRecords(loaded.userHatcheryData, current.operator()<UserHatcheryData>(eUserDataKey::Hatchery),
        [](UserHatcheryData::Data& l, const UserHatcheryData::Data& c) {
            // The two counts are compared separately, so the result can mix both sides: loaded 2
            // and 3 with current 4 and 1 give 4 and 3. The rest of the hatchery stays as loaded.
            l.hatcherySlotCount = std::max(l.hatcherySlotCount, c.hatcherySlotCount);
            l.matingSlotCount = std::max(l.matingSlotCount, c.matingSlotCount);
        });
    return result;
}
