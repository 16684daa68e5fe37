/*
 * Groups the restorable records into one value that is read from and written to JSON as a whole.
 * UserDataSerializer parses it, merges it with the records held on the device and applies it back
 * through the store. The records are held by value, so editing a RestoreData never changes a
 * record held by the serializer.
 */
#pragma once
// The restore record: the sixteen restorable module records, each none until set.
#include <optional>

#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"
#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"

// None means there is nothing to restore for that record: applying the restore skips it, and
// merging falls back to the device's record where that record is merged at all.
struct RestoreData {
    std::optional<UserCrewData::Data> userCrewData;
    std::optional<UserBoatData::Data> userBoatData;
    std::optional<UserMapData::Data> userMapData;
    std::optional<UserAquariumData::Data> userAquariumData;
    std::optional<UserInfoData::Data> userInfoData;
    std::optional<UserRodData::Data> userRodData;
    std::optional<UserReelData::Data> userReelData;
    std::optional<UserFishLineData::Data> userFishLineData;
    std::optional<UserCatalogData::Data> userCatalogData;
    std::optional<UserCostumeData::Data> userCostumeData;
    std::optional<UserHatcheryData::Data> userHatcheryData;
    std::optional<UserUpdateRewardData::Data> userUpdateRewardData;
    std::optional<UserCouponV2Data::Data> userCouponV2Data;
    std::optional<UserInfoV2Data::Data> userInfoV2Data;
    std::optional<UserSurvivalData::Data> userSurvivalData;
    std::optional<UserSeasonPassData::Data> userSeasonPassData;
    // The JSON code knows the fields only through this list, so a field added above has to be
    // named here as well.
    TIDECREST_JSON_FIELDS(RestoreData, userCrewData, userBoatData, userMapData, userAquariumData, userInfoData, userRodData, userReelData, userFishLineData, userCatalogData, userCostumeData, userHatcheryData, userUpdateRewardData, userCouponV2Data, userInfoV2Data, userSurvivalData, userSeasonPassData)
};
