#pragma once
// The open parameters of every game window; the window openers force some of them per window.
#include "Corvex/UI/UIWindowCreateData.h"

class UIGameWindowCreateData : public Corvex::UIWindowCreateData {
public:
    bool useBlockTouchToClose = true;  // a touch on the outside block closes the window
    bool useBlockEscapeKey = false;    // true: the back key does not close the window
    bool useBlur = false;              // blur the game camera while open
    bool useOpenEvent = true;          // fade in
    bool useCloseEvent = true;         // fade out before closing
    bool useActivePrevWindowEvent = true;    // bring the window beneath back when closing
    bool useDeactivePrevWindowEvent = true;  // dim the window beneath when opening
    float fadeOpenDelay = 0.0f;        // seconds before the fade-in starts
};
