#pragma once
// The stored record of UserFishLine, kept under the key FishLine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserFishLineData : public DataSerializerDataOf<UserFishLineData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t tableId = 0;
        TIDECREST_JSON_FIELDS(Data, tableId)
    };
};
