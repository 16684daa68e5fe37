/*
 * Keeps a list of tutorial entries with a clear flag, and one flag for the reel tutorial outside
 * that list, so setting either leaves the other unchanged.
 */
#pragma once
// The stored record of UserTutorial, kept under the key Tutorial.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserTutorialData : public DataSerializerDataOf<UserTutorialData> {
public:
    struct TutorialData {
        int32_t tableId = 0;
        bool isClear = false;
        TIDECREST_JSON_FIELDS(TutorialData, tableId, isClear)
    };

    struct Data : Corvex::SerializeData {
        bool isDoneReelTutorial = false;
        std::vector<TutorialData> tutorialDatas;
        TIDECREST_JSON_FIELDS(Data, isDoneReelTutorial, tutorialDatas)
    };
};
