/*
 * Keeps the current map id beside a list of map entries with an entry flag. Nothing in these types
 * ties curMapId to an entry of the list.
 */
#pragma once
// The stored record of UserMap, kept under the key Map.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserMapData : public DataSerializerDataOf<UserMapData> {
public:
    struct MapData {
        int32_t tableId = 0;
        bool isEntry = false;
        TIDECREST_JSON_FIELDS(MapData, tableId, isEntry)
    };

    struct Data : Corvex::SerializeData {
        std::vector<MapData> mapDatas;
        int32_t curMapId = 0;
        TIDECREST_JSON_FIELDS(Data, mapDatas, curMapId)
    };
};
