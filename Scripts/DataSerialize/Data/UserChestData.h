/*
 * Holds a list of chest entries that carry their item and reward count themselves beside tableId,
 * so both come back from the save without a lookup. An entry starts unopened.
 */
#pragma once
// The stored record of UserChest, kept under the key Chest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserChestData : public DataSerializerDataOf<UserChestData> {
public:
    struct ChestData {
        int32_t tableId = 0;
        int32_t itemId = 0;
        int32_t rewardCount = 0;
        bool isOpened = false;
        TIDECREST_JSON_FIELDS(ChestData, tableId, itemId, rewardCount, isOpened)
    };

    struct Data : Corvex::SerializeData {
        std::vector<ChestData> chestDatas;
        TIDECREST_JSON_FIELDS(Data, chestDatas)
    };
};
