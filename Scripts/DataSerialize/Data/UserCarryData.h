#pragma once
// The stored record of UserCarry, kept under the key Carry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCarryData : public DataSerializerDataOf<UserCarryData> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<int32_t> carryDatas;
        TIDECREST_JSON_FIELDS(Data, carryDatas)
    };
};
