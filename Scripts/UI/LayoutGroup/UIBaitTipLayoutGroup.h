#pragma once
// The fish a bait grade can land: one lit cell per active fish of a type and size, not tappable.
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UIBaitTipLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;

    void initialize(UILayoutGroupCreateData* createData) override;
    void addItems(eFishType fishType, eSizeType sizeType);
};

class UIBaitTipLayoutGroupCreateData : public UILayoutGroupCreateData {
public:
    eFishType fishType = eFishType::None;
    eSizeType sizeType = eSizeType::None;
};
