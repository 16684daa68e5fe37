#pragma once
// The stored record of UserContinuousLoginBait, kept under the key ContinuousLoginBait.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserContinuousLoginBaitData : public DataSerializerDataOf<UserContinuousLoginBaitData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t day = 0;
        std::optional<std::string> nextLoginTime;
        TIDECREST_JSON_FIELDS(Data, day, nextLoginTime)
    };
};
