#pragma once
// The player module of quests.
#include "Scripts/DataSerialize/Data/UserQuestData.h"
#include "Scripts/User/UserRecordModule.h"

class UserQuest : public UserRecordModule<UserQuestData, eUserDataKey::Quest> {
};
