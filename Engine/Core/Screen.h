#pragma once
// The device screen as the game sees it: pixel size, safe area and density. Settable (tests, the window).
#include "Engine/Math/Rect.h"

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    // Sets the size; the safe area becomes the whole screen.
    static void setSize(int width, int height);
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom left.
    static Rect safeArea();
    static void setSafeArea(Rect area);
    static float dpi();
    static void setDpi(float dpi);
    // Back to start-up values (tests).
    static void reset();
};

}  // namespace Engine
