#pragma once
// The record of UserFriendSummon. It has no key: nothing stores or reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserFriendSummonData : public DataSerializerDataOf<UserFriendSummonData> {
public:
    // Social platform of a friend, stored as its integer value.
    enum class ePlatform : int { None = 0, Guest = 1, FaceBook = 2, Google = 3, Apple = 4, Twitter = 5, Line = 6 };

    struct FriendData {
        ePlatform platform = ePlatform::None;
        std::optional<std::string> id;
        bool isConfirm = false;
        TIDECREST_JSON_FIELDS(FriendData, platform, id, isConfirm)
    };

    struct Data : Corvex::SerializeData {
        int32_t confirmCount = 0;
        std::optional<std::string> confirmResetTime;
        std::vector<FriendData> friendDatas;
        TIDECREST_JSON_FIELDS(Data, confirmCount, confirmResetTime, friendDatas)
    };
};
