#pragma once
// The season ranking's rows (UIRankingLayoutGroupItem), pooled; the ranking window fills it.
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIRankingLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
};
