#pragma once
// The player module of update rewards.
#include "Scripts/DataSerialize/Data/UserUpdateRewardData.h"
#include "Scripts/User/UserRecordModule.h"

class UserUpdateReward : public UserRecordModule<UserUpdateRewardData, eUserDataKey::UpdateReward> {
};
