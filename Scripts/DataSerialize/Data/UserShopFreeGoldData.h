#pragma once
// The stored record of UserShopFreeGold, kept under the key ShopFreeGold.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserShopFreeGoldData : public DataSerializerDataOf<UserShopFreeGoldData> {
public:
    struct Data : Corvex::SerializeData {
        std::optional<std::string> startTime;
        TIDECREST_JSON_FIELDS(Data, startTime)
    };
};
