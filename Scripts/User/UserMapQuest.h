#pragma once
// The player module of map quests.
#include "Scripts/DataSerialize/Data/UserMapQuestData.h"
#include "Scripts/User/UserRecordModule.h"

class UserMapQuest : public UserRecordModule<UserMapQuestData, eUserDataKey::MapQuest> {
};
