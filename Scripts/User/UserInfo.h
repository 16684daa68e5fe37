#pragma once
// The player module of general flags.
#include "Scripts/DataSerialize/Data/UserInfoData.h"
#include "Scripts/User/UserRecordModule.h"

class UserInfo : public UserRecordModule<UserInfoData, eUserDataKey::Info> {
};
