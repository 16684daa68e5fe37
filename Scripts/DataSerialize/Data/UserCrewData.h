#pragma once
// The stored record of UserCrew, kept under the key Crew.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCrewData : public DataSerializerDataOf<UserCrewData> {
public:
    struct CrewData {
        int32_t tableId = 0;
        TIDECREST_JSON_FIELDS(CrewData, tableId)
    };

    // The member name keeps its prefix: stored records carry it.
    struct Data : Corvex::SerializeData {
        int32_t m_equipId = 0;
        std::vector<CrewData> crewDatas;
        TIDECREST_JSON_FIELDS(Data, m_equipId, crewDatas)
    };
};
