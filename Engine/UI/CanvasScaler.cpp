/*
 * Works out a scale factor from the screen size and pushes it into the root canvas on the same
 * object. It is applied on enabling and again on each canvas update; the setters only store
 * values, which take effect at the next apply().
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void CanvasScaler::setScaleFactor(float v) {
    if (std::isfinite(v) && v > 0.0f) m_scaleFactor = v;
}

void CanvasScaler::setReferenceResolution(Vector2 v) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f) m_referenceResolution = v;
}

void CanvasScaler::setMatchWidthOrHeight(float v) {
    if (!std::isnan(v)) m_match = std::clamp(v, 0.0f, 1.0f);
}

void CanvasScaler::setReferencePixelsPerUnit(float v) {
    if (std::isfinite(v) && v > 0.0f) m_referencePixelsPerUnit = v;
}

float CanvasScaler::computeScaleFactor(Vector2 screen) const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    // Written as negated comparisons so that NaN is caught along with zero and negative sizes,
    // before the logarithms below.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return 1.0f;
    const float w = screen.x / m_referenceResolution.x;
    const float h = screen.y / m_referenceResolution.y;
    switch (m_matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // Blends the exponents, not the ratios: with an 800x600 reference, a 1600x600 screen
            // has ratios 2 and 1, and a match of 0.5 gives 2^0.5, about 1.41, where a plain
            // average would give 1.5.
            return std::pow(2.0f, Mathf::lerp(std::log2(w), std::log2(h), m_match));
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
    }
    return 1.0f;
}

void CanvasScaler::apply() {
    Canvas* canvas = object()->getComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->setScaleFactor(computeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
    canvas->setReferencePixelsPerUnit(m_referencePixelsPerUnit);
}

void CanvasScaler::onEnable() { apply(); }

void CanvasScaler::onDisable() {
    if (Canvas* canvas = object()->getComponent<Canvas>()) canvas->setScaleFactor(1.0f);
}

}  // namespace Engine
