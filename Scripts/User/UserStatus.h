#pragma once
// The player module of bait sizes.
#include "Scripts/DataSerialize/Data/UserStatusData.h"
#include "Scripts/User/UserRecordModule.h"

class UserStatus : public UserRecordModule<UserStatusData, eUserDataKey::Status> {
};
