/*
 * A flat record with room for one reservation: a table id, an end time and a reward flag.
 */
#pragma once
// The stored record of UserDailyReserve, kept under the key DailyReserve.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserDailyReserveData : public DataSerializerDataOf<UserDailyReserveData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t curTableId = 0;
        // Unset means no end time is recorded.
        std::optional<std::string> reserveEndTime;
        bool isGetReward = false;
        TIDECREST_JSON_FIELDS(Data, curTableId, reserveEndTime, isGetReward)
    };
};
