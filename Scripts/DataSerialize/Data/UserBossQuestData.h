/*
 * Holds a list of boss quest entries with two flags apiece. The flags are stored separately, so
 * hunted but not yet rewarded (true, false) survives a restart.
 */
#pragma once
// The stored record of UserBossQuest, kept under the key BossQuest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserBossQuestData : public DataSerializerDataOf<UserBossQuestData> {
public:
    struct BossQuestData {
        int32_t tableId = 0;
        bool isHunted = false;
        bool isRewarded = false;
        TIDECREST_JSON_FIELDS(BossQuestData, tableId, isHunted, isRewarded)
    };

    struct Data : Corvex::SerializeData {
        std::vector<BossQuestData> bossQuestDatas;
        TIDECREST_JSON_FIELDS(Data, bossQuestDatas)
    };
};
