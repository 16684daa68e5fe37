#pragma once
// The stored record of UserUpdateReward, kept under the key UpdateReward.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserUpdateRewardData : public DataSerializerDataOf<UserUpdateRewardData> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<int32_t> recvUpdateRewardIds;
        TIDECREST_JSON_FIELDS(Data, recvUpdateRewardIds)
    };
};
