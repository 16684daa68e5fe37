#pragma once
// The frame-rate line: smoothed frame time in milliseconds and the rate it gives.
#include "Corvex/Display/BaseDisplay.h"

class FPSDisplay : public BaseDisplay {
public:
    void update() override;

    // Smoothed unscaled frame time, seconds.
    float deltaTime = 0.0f;

    std::string text() const;

protected:
    void onGUI() override;
};
