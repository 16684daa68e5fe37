#pragma once
// The hatchery event window, once ever, while its remote switch is on, in the single game.
#include "Scripts/Sequence/PopupSequenceItem.h"

class HatcheryEventSequenceItem : public PopupSequenceItem {
public:
    void begin() override;
};
