#pragma once
// Tap anywhere, with the focus circle on the target the row's tag names ("null": none, a plain tap step).
#include "Scripts/Tutorial/TapTutorial.h"

class FocusTapTutorial : public TapTutorial {
public:
    static constexpr const char* kNoTarget = "null";

    void begin() override;
};
