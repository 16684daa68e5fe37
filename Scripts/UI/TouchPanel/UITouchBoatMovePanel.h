#pragma once
// The boat-move area: the side of the screen the finger is on steers the boat, read anew at each report.
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/UI/TouchPanel/UITouchPanel.h"

class UITouchBoatMovePanel : public UITouchPanel {
public:
    // Right of the middle of the screen: Right; left of it: Left; exactly on it: None.
    static PlayerMoveDirection getMoveDirection();

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerHeld(float heldTime) override;
};
