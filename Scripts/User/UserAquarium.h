#pragma once
// The player module of aquariums.
#include "Scripts/DataSerialize/Data/UserAquariumData.h"
#include "Scripts/User/UserRecordModule.h"

class UserAquarium : public UserRecordModule<UserAquariumData, eUserDataKey::Aquarium> {
};
