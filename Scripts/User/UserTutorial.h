#pragma once
// The player module of tutorials.
#include "Scripts/DataSerialize/Data/UserTutorialData.h"
#include "Scripts/User/UserRecordModule.h"

class UserTutorial : public UserRecordModule<UserTutorialData, eUserDataKey::Tutorial> {
};
