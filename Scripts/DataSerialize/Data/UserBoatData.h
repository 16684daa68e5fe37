/*
 * Keeps one equipped id beside a list of boat entries. The two are stored independently, and
 * nothing in these types checks that equipId matches an entry.
 */
#pragma once
// The stored record of UserBoat, kept under the key Boat.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserBoatData : public DataSerializerDataOf<UserBoatData> {
public:
    struct BoatData {
        int32_t tableId = 0;
        TIDECREST_JSON_FIELDS(BoatData, tableId)
    };

    struct Data : Corvex::SerializeData {
        int32_t equipId = 0;
        std::vector<BoatData> boatDatas;
        TIDECREST_JSON_FIELDS(Data, equipId, boatDatas)
    };
};
