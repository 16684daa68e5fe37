#pragma once
// The rewards of a package, one row per Reward table id in the package's order. Rows are made new, not
// pooled, and go with the list.
#include <vector>

#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIRewardLayoutGroupItem;

class UIRewardLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void addItems(const std::vector<int>& rewardIds);
};
