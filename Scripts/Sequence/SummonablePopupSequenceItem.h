#pragma once
// Announces one fish whose summon has completed (the others wait for later runs of the chain).
#include "Scripts/Sequence/PopupSequenceItem.h"

class SummonablePopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kToastString = 2191;

    void begin() override;
};
