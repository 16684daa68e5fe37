#pragma once
// The stored record of UserRod, kept under the key Rod.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserRodData : public DataSerializerDataOf<UserRodData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t tableId = 0;
        TIDECREST_JSON_FIELDS(Data, tableId)
    };
};
