/*
 * Holds a list of quest entries that store progress as a number and completion as a flag of its
 * own, so changing questClearValue does not by itself change completed.
 */
#pragma once
// The stored record of UserMapQuest, kept under the key MapQuest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserMapQuestData : public DataSerializerDataOf<UserMapQuestData> {
public:
    struct QuestData {
        int32_t questId = 0;
        int32_t questClearValue = 0;
        bool completed = false;
        bool isFoundLocation = false;
        TIDECREST_JSON_FIELDS(QuestData, questId, questClearValue, completed, isFoundLocation)
    };

    struct Data : Corvex::SerializeData {
        std::vector<QuestData> mapQuestDatas;
        TIDECREST_JSON_FIELDS(Data, mapQuestDatas)
    };
};
