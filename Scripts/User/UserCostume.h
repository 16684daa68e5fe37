#pragma once
// The player module of costumes.
#include "Scripts/DataSerialize/Data/UserCostumeData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCostume : public UserRecordModule<UserCostumeData, eUserDataKey::Costume> {
};
