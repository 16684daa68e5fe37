#pragma once
// The player module of the PVP profile.
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/User/UserRecordModule.h"

class UserProfile : public UserRecordModule<UserProfileData, eUserDataKey::Profile> {
};
