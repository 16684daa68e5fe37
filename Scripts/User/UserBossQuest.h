#pragma once
// The player module of boss quests.
#include "Scripts/DataSerialize/Data/UserBossQuestData.h"
#include "Scripts/User/UserRecordModule.h"

class UserBossQuest : public UserRecordModule<UserBossQuestData, eUserDataKey::BossQuest> {
};
