/*
 * Picks which screen side drives the canvas scaler from the screen's shape.
 */
#include "Corvex/UI/AutoReferenceResolutionMatch.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"

void AutoReferenceResolutionMatch::setMatch() {
    auto* scaler = object()->getComponent<Engine::CanvasScaler>();
    Corvex::Console::check(scaler != nullptr, "canvasScaler is null");
    // A height of zero would break the division below.
    if (!scaler || Engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // 1080 x 2400 gives 0.45 and follows the width; 1080 x 1920 gives 0.5625 and follows the
    // height.
    scaler->setMatchWidthOrHeight(ratio <= 0.5f ? 0.0f : 1.0f);
}
