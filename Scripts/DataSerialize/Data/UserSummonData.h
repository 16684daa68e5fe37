/*
 * Holds a list of summon entries, each pairing a table id with its own condition count, so
 * progress on one entry leaves the others as they are.
 */
#pragma once
// The stored record of UserSummon, kept under the key Summon.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserSummonData : public DataSerializerDataOf<UserSummonData> {
public:
    struct SummonData {
        int32_t tableId = 0;
        int32_t conditionCount = 0;
        TIDECREST_JSON_FIELDS(SummonData, tableId, conditionCount)
    };

    struct Data : Corvex::SerializeData {
        std::vector<SummonData> summonDatas;
        TIDECREST_JSON_FIELDS(Data, summonDatas)
    };
};
