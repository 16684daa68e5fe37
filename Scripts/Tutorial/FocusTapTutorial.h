#pragma once
// Tap anywhere, with the focus circle on the target the row's tag names ("null": none, a plain tap step).
// A target that is not on screen completes the step at once with an error line: the circle would ring nothing
// and the text would name what the player cannot see.
#include "Scripts/Tutorial/TapTutorial.h"

class FocusTapTutorial : public TapTutorial {
public:
    static constexpr const char* kNoTarget = "null";

    void begin() override;
};
