#pragma once
// The stored record of UserCatalog, kept under the key Catalog.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCatalogData : public DataSerializerDataOf<UserCatalogData> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<int32_t> fishIds;
        TIDECREST_JSON_FIELDS(Data, fishIds)
    };
};
