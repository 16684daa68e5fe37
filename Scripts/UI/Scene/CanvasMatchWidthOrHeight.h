#pragma once
// Matches the canvas to the screen's height on wide screens (height / width below 0.6), else to its width.
#include "Engine/Core/Component.h"

class CanvasMatchWidthOrHeight : public Engine::Component {
public:
    static constexpr float kWideRatio = 0.6f;
    void awake() override;
    // 1 (match height) or 0 (match width) for a screen size in pixels.
    static float matchFor(int width, int height);
};
