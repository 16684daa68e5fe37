/*
 * A flat record that saves a list of fish ids, an admission count and a start time together, so
 * they are written as one unit.
 */
#pragma once
// The stored record of UserEventMap, kept under the key EventMap.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserEventMapData : public DataSerializerDataOf<UserEventMapData> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<int32_t> fishUIds;
        int32_t admissionCount = 0;
        std::optional<std::string> startTime;
        TIDECREST_JSON_FIELDS(Data, fishUIds, admissionCount, startTime)
    };
};
