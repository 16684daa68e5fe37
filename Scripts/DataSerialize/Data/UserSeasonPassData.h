/*
 * A flat record of the season's times, keys, opened steps and received rewards.
 */
#pragma once
// The stored record of UserSeasonPass, kept under the key SeasonPass.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserSeasonPassData : public DataSerializerDataOf<UserSeasonPassData> {
public:
    struct Data : Corvex::SerializeData {
        // Both times are integers, not text, and start at 0.
        int64_t eventEndTime = 0;
        int64_t nextEventTime = 0;
        // Normal and premium steps are tracked apart, so step 3 can be in one list and not in the
        // other.
        std::vector<int32_t> receivedNormalSteps;
        std::vector<int32_t> receivedPremiumSteps;
        int32_t keys = 0;
        int32_t lastOpenStep = 0;
        int32_t keysBuffer = 0;
        int32_t lastOpenStepBuffer = 0;
        bool isPremium = false;
        bool isShowFirstEvent = false;
        TIDECREST_JSON_FIELDS(Data, eventEndTime, nextEventTime, receivedNormalSteps, receivedPremiumSteps, keys, lastOpenStep, keysBuffer, lastOpenStepBuffer, isPremium, isShowFirstEvent)
    };
};
