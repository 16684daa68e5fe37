#pragma once
// The player module of the login streak.
#include "Scripts/DataSerialize/Data/UserContinuousLoginBaitData.h"
#include "Scripts/User/UserRecordModule.h"

class UserContinuousLoginBait : public UserRecordModule<UserContinuousLoginBaitData, eUserDataKey::ContinuousLoginBait> {
};
