#pragma once
// Create data of the coupon reward list (the Coupon table row whose items it lists) and of its rows.
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

class UICouponRewardLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    int couponId = 0;
};

class UICouponRewardLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int itemId = 0;
    int itemCount = 0;
};
