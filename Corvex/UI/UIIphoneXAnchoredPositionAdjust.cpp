/*
 * Moves an element's anchored position by its offset when the screen's width is less than half its
 * height.
 */
#include "Corvex/UI/UIIphoneXAnchoredPositionAdjust.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"

namespace Corvex {

void UIIphoneXAnchoredPositionAdjust::adjust() {
    if (Engine::Screen::height() <= 0) return;
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // 1125 x 2436 gives about 0.46 and shifts; 1080 x 2160 gives exactly 0.5 and does not.
    if (ratio >= 0.5f) return;
    auto* rect = Engine::RectTransform::of(object());
    Console::check(rect != nullptr, "rectTransform is null");
    if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + m_anchoredPositionOffset);
}

}  // namespace Corvex
