#pragma once
// The player module of the rod.
#include "Scripts/DataSerialize/Data/UserRodData.h"
#include "Scripts/User/UserRecordModule.h"

class UserRod : public UserRecordModule<UserRodData, eUserDataKey::Rod> {
};
