#pragma once
// The items a coupon gave, one pooled row per item pair of its Coupon row, in the row's order. Disposing
// the list sends its rows back to the pool.
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UICouponRewardLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
};
