#pragma once
// The first visit of a newly acquired map in the single game: a toast, then the tour window; when the tour
// closes the map counts as entered and the tour does not show again.
#include "Scripts/Sequence/PopupSequenceItem.h"

class ObserveMapPopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kToastString = 2184;
    static constexpr float kToastCloseDelay = 1.5f;

    void begin() override;
};
