#pragma once
// Acquires every active map whose condition fish is in the catalogue, in table order. Each gets its image
// toast, but the window manager keeps only the first while it is open.
#include "Scripts/Sequence/PopupSequenceItem.h"

class UnlockMapPopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kToastString = 2523;
    static constexpr float kToastCloseDelay = 1.5f;

    void begin() override;
};
