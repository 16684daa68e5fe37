#pragma once
// The player module of chests.
#include "Scripts/DataSerialize/Data/UserChestData.h"
#include "Scripts/User/UserRecordModule.h"

class UserChest : public UserRecordModule<UserChestData, eUserDataKey::Chest> {
};
