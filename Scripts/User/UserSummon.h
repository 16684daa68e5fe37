#pragma once
// The player module of summons.
#include "Scripts/DataSerialize/Data/UserSummonData.h"
#include "Scripts/User/UserRecordModule.h"

class UserSummon : public UserRecordModule<UserSummonData, eUserDataKey::Summon> {
};
