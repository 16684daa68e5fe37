/*
 * A flat record of one survival run, holding its round, times, counts, other profiles and status.
 */
#pragma once
// The stored record of UserSurvival, kept under the key Survival.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"
#include "Scripts/DataSerialize/Data/UserSurvivalStatus.h"

class UserSurvivalData : public DataSerializerDataOf<UserSurvivalData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t round = 0;
        int64_t roundEndTime = 0;
        int64_t nextEventTime = 0;
        int32_t players = 0;
        int32_t stars = 0;
        std::vector<int32_t> otherProfileIconIds;
        std::vector<int32_t> remainOtherProfileIndices;
        // Stored as a number: Playing is saved as 1, so renumbering the enum would change what
        // existing records mean.
        UserSurvivalStatus status = UserSurvivalStatus::None;
        TIDECREST_JSON_FIELDS(Data, round, roundEndTime, nextEventTime, players, stars, otherProfileIconIds, remainOtherProfileIndices, status)
    };
};
