/*
 * Sets the canvas scaler's match value in awake, from the screen size at that moment.
 */
#include "Scripts/UI/Scene/CanvasMatchWidthOrHeight.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"

float CanvasMatchWidthOrHeight::matchFor(int width, int height) {
    // A zero width would make the ratio meaningless: treat it as a tall screen.
    if (width <= 0) return 0.0f;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 1920 by 1080 screen has ratio 0.5625 and gives 1; 1024 by 768 has 0.75 and gives 0, as
    // does a ratio of exactly 0.6.
    return ratio < kWideRatio ? 1.0f : 0.0f;
}

void CanvasMatchWidthOrHeight::awake() {
    auto* scaler = object()->getComponent<Engine::CanvasScaler>();
    if (!scaler) {
        Corvex::Console::warning("CanvasScaler is null, {0}", object()->name());
        return;
    }
    scaler->setMatchWidthOrHeight(matchFor(Engine::Screen::width(), Engine::Screen::height()));
}
