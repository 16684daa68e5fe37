/*
 * Turns the screen's safe area from pixels into anchor fractions and writes them to the element's
 * own rect transform. awake() looks the transform up once, and apply() then works from that
 * reference each frame, so a changed safe area or screen size is picked up without an event.
 */
#include "Scripts/SafeArea/SafeAreaApplyer.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

void SafeAreaApplyer::awake() {
    m_rectTransform = Engine::Ref<Engine::RectTransform>(Engine::RectTransform::of(object()));
    Corvex::Console::check(m_rectTransform.get() != nullptr, "SafeAreaApplyer needs a rect transform");
    apply();
}

void SafeAreaApplyer::apply() {
    Engine::RectTransform* rect = m_rectTransform.get();
    if (!rect) return;
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Starting from the present anchors keeps an axis that is switched off exactly as it was laid
    // out.
    Engine::Vector2 min = rect->anchorMin();
    Engine::Vector2 max = rect->anchorMax();
    // A screen of no size has no safe area to fit to.
    if (m_isWidth && width > 0.0f) {
        // On a screen 1000 wide with a safe area from 50 to 950, the anchors become 0.05 and 0.95.
        min.x = safe.xMin() / width;
        max.x = safe.xMax() / width;
    }
    if (m_isHeight && height > 0.0f) {
        min.y = safe.yMin() / height;
        max.y = safe.yMax() / height;
    }
    rect->setAnchors(min, max);
}

namespace {
const Engine::TemplateFields<SafeAreaApplyer> kTemplateFields = Engine::TemplateFields<SafeAreaApplyer>("SafeAreaApplyer")
                                                                   .field("m_isWidth", &SafeAreaApplyer::m_isWidth)
                                                                   .field("m_isHeight", &SafeAreaApplyer::m_isHeight);
}  // namespace
