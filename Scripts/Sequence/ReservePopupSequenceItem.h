#pragma once
// The daily reserve: today's reward to take or tomorrow's to reserve, as the window manager's opener decides
// from the player's reserve (nothing before the main tutorial is done, nothing while a reserve is running).
#include "Scripts/Sequence/PopupSequenceItem.h"

class ReservePopupSequenceItem : public PopupSequenceItem {
public:
    void begin() override;
};
