#pragma once
// The player module of friend summons: never initialised, loaded or saved.
#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/User/UserRecordModule.h"

class UserFriendSummon : public UserMemoryModule<UserFriendSummonData> {};
