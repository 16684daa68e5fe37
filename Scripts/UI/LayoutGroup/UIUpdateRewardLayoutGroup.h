#pragma once
// The six items of an UpdateReward row, one row each in the row's order. Rows are made new and go with the
// list.
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIUpdateRewardLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    int updateRewardId = 0;
};

class UIUpdateRewardLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
};
