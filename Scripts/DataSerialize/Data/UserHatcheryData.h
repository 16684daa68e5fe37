/*
 * Keeps two independent lists, matings and hatchery slots, with the counters and times that belong
 * to the whole hatchery. Times are DateTime values here, not text.
 */
#pragma once
// The stored record of UserHatchery, kept under the key Hatchery.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserHatcheryData : public DataSerializerDataOf<UserHatcheryData> {
public:
    struct MatingData {
        int32_t fishId_1 = 0;
        int32_t fishId_2 = 0;
        // Unset means no start is recorded, so test it before working out a duration.
        std::optional<Engine::DateTime> matingStartTime;
        bool matingComplete = false;
        TIDECREST_JSON_FIELDS(MatingData, fishId_1, fishId_2, matingStartTime, matingComplete)
    };

    struct HatcherySlotData {
        eCreatureType creatureType = eCreatureType::None;
        int32_t creatureTypeById = 0;
        std::optional<Engine::DateTime> growthStartTime;
        // The member name is the stored name; keep the spelling, or older records lose this value.
        double elpasedTime = 0.0;
        TIDECREST_JSON_FIELDS(HatcherySlotData, creatureType, creatureTypeById, growthStartTime, elpasedTime)
    };

    struct Data : Corvex::SerializeData {
        std::vector<MatingData> matingDatas;
        std::vector<HatcherySlotData> hatcherySlotDatas;
        int32_t feedCount = 0;
        int32_t entertainCount = 0;
        std::optional<Engine::DateTime> entertainStartTime;
        // Not optional, unlike the start times: it holds a value even in a new record.
        Engine::DateTime resetBuffUsageTime;
        // Stored apart from the lists, so a count can differ from the list's size.
        int32_t matingSlotCount = 0;
        int32_t hatcherySlotCount = 0;
        TIDECREST_JSON_FIELDS(Data, matingDatas, hatcherySlotDatas, feedCount, entertainCount, entertainStartTime, resetBuffUsageTime, matingSlotCount, hatcherySlotCount)
    };
};
