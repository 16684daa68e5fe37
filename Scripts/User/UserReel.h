#pragma once
// The player module of the reel.
#include "Scripts/DataSerialize/Data/UserReelData.h"
#include "Scripts/User/UserRecordModule.h"

class UserReel : public UserRecordModule<UserReelData, eUserDataKey::Reel> {
};
