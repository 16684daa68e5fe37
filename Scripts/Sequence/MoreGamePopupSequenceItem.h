#pragma once
// The more-games window at exactly the tenth successful catch of a run, at most once a day (the trigger time
// moves to the next midnight of the tamper-resistant clock), never offline for a player without ads.
#include "Scripts/Sequence/PopupSequenceItem.h"

class MoreGamePopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kFishingSuccessCount = 10;

    void begin() override;
};
