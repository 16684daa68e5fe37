/*
 * Keeps one equipped id beside a list of costume entries.
 */
#pragma once
// The stored record of UserCostume, kept under the key Costume.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCostumeData : public DataSerializerDataOf<UserCostumeData> {
public:
    struct CostumeData {
        int32_t costumeId = 0;
        // Saved per costume, so the mark lasts across restarts until it is cleared and the record
        // is saved again.
        bool isNewAcquired = false;
        TIDECREST_JSON_FIELDS(CostumeData, costumeId, isNewAcquired)
    };

    struct Data : Corvex::SerializeData {
        int32_t equipId = 0;
        std::vector<CostumeData> costumeDatas;
        TIDECREST_JSON_FIELDS(Data, equipId, costumeDatas)
    };
};
