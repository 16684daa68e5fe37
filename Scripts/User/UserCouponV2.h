#pragma once
// The player module of used coupons.
#include "Scripts/DataSerialize/Data/UserCouponV2Data.h"
#include "Scripts/User/UserRecordModule.h"

class UserCouponV2 : public UserRecordModule<UserCouponV2Data, eUserDataKey::CouponV2> {
};
