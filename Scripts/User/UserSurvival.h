#pragma once
// The player module of the survival event.
#include "Scripts/DataSerialize/Data/UserSurvivalData.h"
#include "Scripts/User/UserRecordModule.h"
#include "Scripts/User/UserSurvivalStatus.h"

class UserSurvival : public UserRecordModule<UserSurvivalData, eUserDataKey::Survival> {
public:
    using eStatus = UserSurvivalStatus;
};
