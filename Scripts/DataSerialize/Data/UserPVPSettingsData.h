/*
 * A flat record of a room creation count, the time it resets and a ticket value id.
 */
#pragma once
// The stored record of UserPVPSettings, kept under the key PVPSettings.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserPVPSettingsData : public DataSerializerDataOf<UserPVPSettingsData> {
public:
    struct Data : Corvex::SerializeData {
        int32_t roomCreateableCount = 0;
        // Not optional, so a new record already holds a DateTime value here.
        Engine::DateTime roomCreateableResetTime;
        int32_t curPVPTicketValueId = 0;
        TIDECREST_JSON_FIELDS(Data, roomCreateableCount, roomCreateableResetTime, curPVPTicketValueId)
    };
};
