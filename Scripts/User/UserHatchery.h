#pragma once
// The player module of the hatchery.
#include "Scripts/DataSerialize/Data/UserHatcheryData.h"
#include "Scripts/User/UserRecordModule.h"

class UserHatchery : public UserRecordModule<UserHatcheryData, eUserDataKey::Hatchery> {
};
