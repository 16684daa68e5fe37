/*
 * Holds a list of quests, each with its slot and its own list of completed fish ids.
 */
#pragma once
// The stored record of UserQuest, kept under the key Quest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserQuestData : public DataSerializerDataOf<UserQuestData> {
public:
    struct QuestData {
        int32_t tableId = 0;
        // An entry saved without a slot reads as Normal, so that default is part of the stored
        // form.
        eQuestSlot questSlot = eQuestSlot::Normal;
        std::vector<int32_t> completeFishIds;
        TIDECREST_JSON_FIELDS(QuestData, tableId, questSlot, completeFishIds)
    };

    struct Data : Corvex::SerializeData {
        std::vector<QuestData> quests;
        TIDECREST_JSON_FIELDS(Data, quests)
    };
};
