#pragma once
// The player module of the season pass.
#include "Scripts/DataSerialize/Data/UserSeasonPassData.h"
#include "Scripts/User/UserRecordModule.h"

class UserSeasonPass : public UserRecordModule<UserSeasonPassData, eUserDataKey::SeasonPass> {
};
