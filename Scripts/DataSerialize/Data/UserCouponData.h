#pragma once
// The record of UserCoupon. It has no key: nothing stores or reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCouponData : public DataSerializerDataOf<UserCouponData> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<std::string> useCouponsV2;
        TIDECREST_JSON_FIELDS(Data, useCouponsV2)
    };
};
