#pragma once
// The stored record of UserCouponV2, kept under the key CouponV2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonFields.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

class UserCouponV2Data : public DataSerializerDataOf<UserCouponV2Data> {
public:
    struct Data : Corvex::SerializeData {
        std::vector<std::string> usedCoupons;
        TIDECREST_JSON_FIELDS(Data, usedCoupons)
    };
};
