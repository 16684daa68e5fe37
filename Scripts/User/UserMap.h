#pragma once
// The player module of maps.
#include "Scripts/DataSerialize/Data/UserMapData.h"
#include "Scripts/User/UserRecordModule.h"

class UserMap : public UserRecordModule<UserMapData, eUserDataKey::Map> {
};
