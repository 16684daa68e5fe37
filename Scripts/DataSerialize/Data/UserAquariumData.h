/*
 * Nests three levels: the record holds aquariums, and each aquarium holds its own list of fish. A
 * new field must also be named in its struct's field list, or it will not be saved.
 */
#pragma once
// The stored record of UserAquarium, kept under the key Aquarium.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserAquariumData : public DataSerializerDataOf<UserAquariumData> {
public:
    struct AquariumFishData {
        int32_t fishId = 0;
        // An unset optional says that no time is recorded, which differs from an empty text.
        std::optional<std::string> fishEndStartSchedulerTime;
        std::optional<std::string> fishCollectFinalSchedulerTime;
        // Unset is distinct from a position at the origin.
        std::optional<Engine::Vector3> aquariumPos;
        TIDECREST_JSON_FIELDS(AquariumFishData, fishId, fishEndStartSchedulerTime, fishCollectFinalSchedulerTime, aquariumPos)
    };

    struct AquariumData {
        int32_t tableId = 0;
        int32_t slotCount = 0;
        int64_t safeGold = 0;
        std::optional<std::string> feedSchedulerTime;
        std::vector<AquariumFishData> fishDatas;
        TIDECREST_JSON_FIELDS(AquariumData, tableId, slotCount, safeGold, feedSchedulerTime, fishDatas)
    };

    struct Data : Corvex::SerializeData {
        std::vector<AquariumData> aquariumDatas;
        TIDECREST_JSON_FIELDS(Data, aquariumDatas)
    };
};
