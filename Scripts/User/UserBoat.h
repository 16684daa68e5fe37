#pragma once
// The player module of boats.
#include "Scripts/DataSerialize/Data/UserBoatData.h"
#include "Scripts/User/UserRecordModule.h"

class UserBoat : public UserRecordModule<UserBoatData, eUserDataKey::Boat> {
};
