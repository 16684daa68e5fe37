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
        // The start of the item's double-pack ad cool-down while it runs (older records have none).
        std::optional<std::string> adsStartTime;
        TIDECREST_JSON_FIELDS(OptionItemData, tableId, count, isEquip, isNewAcquired, adsStartTime)
    };

    struct Data : Corvex::SerializeData {
        std::vector<OptionItemData> items;
        TIDECREST_JSON_FIELDS(Data, items)
    };
};
