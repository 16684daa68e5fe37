#pragma once
// The stored record of UserOptionItem, kept under the key OptionItem.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserOptionItemData : public DataSerializerDataOf<UserOptionItemData> {
public:
    struct OptionItemData {
        int32_t tableId = 0;
        int32_t count = 0;
        bool isEquip = false;
        bool isNewAcquired = false;
        TIDECREST_JSON_FIELDS(OptionItemData, tableId, count, isEquip, isNewAcquired)
    };
    // A running double-pack ad cool-down of an item: when it started.
    struct AdsCoolDownData {
        int32_t tableId = 0;
        std::string startTime;
        TIDECREST_JSON_FIELDS(AdsCoolDownData, tableId, startTime)
    };

    struct Data : Corvex::SerializeData {
        std::vector<OptionItemData> items;
        // Older records have none.
        std::vector<AdsCoolDownData> adsCoolDowns;
        TIDECREST_JSON_FIELDS(Data, items, adsCoolDowns)
    };
};
