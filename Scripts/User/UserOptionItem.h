#pragma once
// The player module of option items.
#include "Scripts/DataSerialize/Data/UserOptionItemData.h"
#include "Scripts/User/UserRecordModule.h"

class UserOptionItem : public UserRecordModule<UserOptionItemData, eUserDataKey::OptionItem> {
};
