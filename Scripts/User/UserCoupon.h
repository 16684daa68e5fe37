#pragma once
// The player module of coupons: never initialised, loaded or saved.
#include "Scripts/DataSerialize/Data/UserCouponData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCoupon : public UserMemoryModule<UserCouponData> {};
