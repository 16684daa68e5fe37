#pragma once
// The player module of further flags.
#include "Scripts/DataSerialize/Data/UserInfoV2Data.h"
#include "Scripts/User/UserRecordModule.h"

class UserInfoV2 : public UserRecordModule<UserInfoV2Data, eUserDataKey::InfoV2> {
};
