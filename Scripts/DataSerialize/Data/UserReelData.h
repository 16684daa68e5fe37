#pragma once
// The stored record of UserReel, kept under the key Reel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserReelData : public DataSerializerDataOf<UserReelData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t tableId = 0;
        TIDECREST_JSON_FIELDS(Data, tableId)
    };
};
