#pragma once
// The player module of the event map.
#include "Scripts/DataSerialize/Data/UserEventMapData.h"
#include "Scripts/User/UserRecordModule.h"

class UserEventMap : public UserRecordModule<UserEventMapData, eUserDataKey::EventMap> {
};
