#pragma once
// The player module of the fishing line.
#include "Scripts/DataSerialize/Data/UserFishLineData.h"
#include "Scripts/User/UserRecordModule.h"

class UserFishLine : public UserRecordModule<UserFishLineData, eUserDataKey::FishLine> {
};
