/*
 * Bundles the player's module records into one value that is written to and read from JSON as a
 * whole. Each member holds the Data part of a module class, not the module itself, so filling this
 * struct changes no running module; other code has to carry the records across. The member names
 * serve as the JSON keys through the field list at the end. A new record needs its include, its
 * member and its entry in that list.
 */
#pragma once
// The cloud saved game's record: every stored module record but the buff record, which stays on the
// device. Each member starts as a default record; a member read as null becomes none.
#include <optional>

#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserCurrencyData.h"
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/Data/UserDailyReserveData.h"
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/DataSerialize/Data/UserShopFreeGoldData.h"
#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/DataSerialize/Data/UserTicketData.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"
#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"

// A freshly made CloudData already has a value in each member, so has_value() does not show that a
// save was loaded: userCurrencyData tests true before anything is read. An empty member means that
// none was put there, for example by a null in the JSON.
struct CloudData {
    // The initialiser matters: without it the optional would start empty. Code that reads a member
    // must test it first, because dereferencing an empty optional is undefined behaviour and
    // value() throws.
    std::optional<UserInfoData::Data> userInfoData = UserInfoData::Data{};
    std::optional<UserCurrencyData::Data> userCurrencyData = UserCurrencyData::Data{};
    std::optional<UserOptionItemData::Data> userOptionItemData = UserOptionItemData::Data{};
    std::optional<UserChestData::Data> userChestData = UserChestData::Data{};
    std::optional<UserCrewData::Data> userCrewData = UserCrewData::Data{};
    std::optional<UserBoatData::Data> userBoatData = UserBoatData::Data{};
    std::optional<UserCarryData::Data> userCarryData = UserCarryData::Data{};
    // Separate from userBossQuestData and userMapQuestData below; each of the three can be none
    // while the others hold a record.
    std::optional<UserQuestData::Data> userQuestData = UserQuestData::Data{};
    // Rod, reel and fish line are three independent records, so code that combines them has to
    // test each one.
    std::optional<UserRodData::Data> userRodData = UserRodData::Data{};
    std::optional<UserReelData::Data> userReelData = UserReelData::Data{};
    std::optional<UserFishLineData::Data> userFishLineData = UserFishLineData::Data{};
    std::optional<UserAquariumData::Data> userAquariumData = UserAquariumData::Data{};
    std::optional<UserCatalogData::Data> userCatalogData = UserCatalogData::Data{};
    // Event maps are kept apart, in userEventMapData.
    std::optional<UserMapData::Data> userMapData = UserMapData::Data{};
    std::optional<UserDailyReserveData::Data> userDailyReserveData = UserDailyReserveData::Data{};
    std::optional<UserTutorialData::Data> userTutorialData = UserTutorialData::Data{};
    // The one member without the Data ending. The name is also the key in stored saves, so
    // renaming it to match the others would stop existing saves from filling it.
    std::optional<UserShopFreeGoldData::Data> userShopFreeGold = UserShopFreeGoldData::Data{};
    std::optional<UserSummonData::Data> userSummonData = UserSummonData::Data{};
    std::optional<UserStatusData::Data> userStatusData = UserStatusData::Data{};
    std::optional<UserContinuousLoginBaitData::Data> userContinuousLoginBaitData = UserContinuousLoginBaitData::Data{};
    std::optional<UserEventMapData::Data> userEventMapData = UserEventMapData::Data{};
    std::optional<UserBossQuestData::Data> userBossQuestData = UserBossQuestData::Data{};
    std::optional<UserMapQuestData::Data> userMapQuestData = UserMapQuestData::Data{};
    std::optional<UserTicketData::Data> userTicketData = UserTicketData::Data{};
    std::optional<UserProfileData::Data> userProfileData = UserProfileData::Data{};
    std::optional<UserPVPSettingsData::Data> userPVPSettingsData = UserPVPSettingsData::Data{};
    std::optional<UserCostumeData::Data> userCostumeData = UserCostumeData::Data{};
    std::optional<UserHatcheryData::Data> userHatcheryData = UserHatcheryData::Data{};
    std::optional<UserUpdateRewardData::Data> userUpdateRewardData = UserUpdateRewardData::Data{};
    // Versioned by name, with no unversioned coupon record beside it in this struct.
    std::optional<UserCouponV2Data::Data> userCouponV2Data = UserCouponV2Data::Data{};
    // Carried as well as userInfoData, not instead of it: the two have different types and keys,
    // and filling one leaves the other as it was.
    std::optional<UserInfoV2Data::Data> userInfoV2Data = UserInfoV2Data::Data{};
    std::optional<UserSurvivalData::Data> userSurvivalData = UserSurvivalData::Data{};
    std::optional<UserSeasonPassData::Data> userSeasonPassData = UserSeasonPassData::Data{};
    // Members are matched to JSON through this list and not through their declarations. One
    // declared above but left out here still compiles, yet it is neither written nor read, so it
    // would keep its default record after a load and look like a player with no progress in that
    // module. Changing a name here and above changes the key, and records saved under the old key
    // are then no longer found.
    TIDECREST_JSON_FIELDS(CloudData, userInfoData, userCurrencyData, userOptionItemData, userChestData, userCrewData, userBoatData, userCarryData, userQuestData, userRodData, userReelData, userFishLineData, userAquariumData, userCatalogData, userMapData, userDailyReserveData, userTutorialData, userShopFreeGold, userSummonData, userStatusData, userContinuousLoginBaitData, userEventMapData, userBossQuestData, userMapQuestData, userTicketData, userProfileData, userPVPSettingsData, userCostumeData, userHatcheryData, userUpdateRewardData, userCouponV2Data, userInfoV2Data, userSurvivalData, userSeasonPassData)
};
