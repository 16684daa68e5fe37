#pragma once
// The player module of PVP room settings.
#include "Scripts/DataSerialize/Data/UserPVPSettingsData.h"
#include "Scripts/User/UserRecordModule.h"

class UserPVPSettings : public UserRecordModule<UserPVPSettingsData, eUserDataKey::PVPSettings> {
};
