#pragma once
// Once the event of an event map is over: a toast, then the trip back to the normal map (the current one, or
// map 1), without asking and without an ad.
#include "Scripts/Sequence/PopupSequenceItem.h"

class EventMapEndPopupSequenceItem : public PopupSequenceItem {
public:
    static constexpr int kToastString = 2218;
    static constexpr float kToastCloseDelay = 2.0f;

    void begin() override;
    // The normal map to go back to: the current map's row, or map 1's when there is no current map.
    static int returnMapId();
};
