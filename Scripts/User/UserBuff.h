#pragma once
// The player module of buffs.
#include "Scripts/DataSerialize/Data/UserBuffData.h"
#include "Scripts/User/UserRecordModule.h"

class UserBuff : public UserRecordModule<UserBuffData, eUserDataKey::Buff> {
};
