#pragma once
// The player module of crews.
#include "Scripts/DataSerialize/Data/UserCrewData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCrew : public UserRecordModule<UserCrewData, eUserDataKey::Crew> {
};
