#pragma once
// One row of a reward list: a Reward table row.
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"

class UIRewardLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int rewardId = 0;
};
