#pragma once
// The stored record of UserStatus, kept under the key Status.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserStatusData : public DataSerializerDataOf<UserStatusData> {
public:
    // "defulatBaitSize" is the stored member name; keep the spelling.
    struct Data : Corvex::SerializeData {
        int32_t defulatBaitSize = 0;
        int32_t currentBaitSize = 0;
        TIDECREST_JSON_FIELDS(Data, defulatBaitSize, currentBaitSize)
    };
};
