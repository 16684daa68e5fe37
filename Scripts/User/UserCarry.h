#pragma once
// The player module of carried fish.
#include "Scripts/DataSerialize/Data/UserCarryData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCarry : public UserRecordModule<UserCarryData, eUserDataKey::Carry> {
};
