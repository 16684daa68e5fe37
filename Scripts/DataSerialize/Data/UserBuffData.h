/*
 * Holds a list of buffs, each with its own start time and daily use count, beside a single reset
 * time shared by the whole record.
 */
#pragma once
// The stored record of UserBuff, kept under the key Buff.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserBuffData : public DataSerializerDataOf<UserBuffData> {
public:
    struct BuffData {
        int32_t buffId = 0;
        // Unset when no start is recorded; the use count is kept regardless.
        std::optional<std::string> startTime;
        int32_t dailyUsedCount = 0;
        TIDECREST_JSON_FIELDS(BuffData, buffId, startTime, dailyUsedCount)
    };

    struct Data : Corvex::SerializeData {
        std::optional<std::string> resetTriggerTime;
        std::vector<BuffData> buffDatas;
        TIDECREST_JSON_FIELDS(Data, resetTriggerTime, buffDatas)
    };
};
