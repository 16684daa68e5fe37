#pragma once
// The stored record of UserCurrency, kept under the key Currency.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCurrencyData : public DataSerializerDataOf<UserCurrencyData> {
public:
    struct Data : Corvex::SerializeData {
        int64_t gold = 0;
        int32_t pvpPoint = 0;
        TIDECREST_JSON_FIELDS(Data, gold, pvpPoint)
    };
};
