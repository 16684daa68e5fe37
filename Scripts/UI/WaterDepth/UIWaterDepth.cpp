/*
 * Shows a depth as text: setDepth formats it through depthText and writes it to the label, while
 * awake checks that the template set the label. initialize hides the panel, so a caller has to
 * switch it on with setActive.
 */
#include "Scripts/UI/WaterDepth/UIWaterDepth.h"

#include <cmath>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Settings/GameSettings.h"

namespace {
const Engine::TemplateFields<UIWaterDepth> kTemplateFields =
    Engine::TemplateFields<UIWaterDepth>("UIWaterDepth").field("m_textWaterDepth", &UIWaterDepth::m_textWaterDepth);
}  // namespace

void UIWaterDepth::awake() { Corvex::Console::check(!m_textWaterDepth.empty(), "UIWaterDepth m_textWaterDepth is null"); }

void UIWaterDepth::setActive(bool active) { ExtensionHelper::setActive(object(), active); }

// 12.9 in English gives 12 with the yard letter; -0.5 gives 0.
std::string UIWaterDepth::depthText(float depth) {
    // A NaN or out-of-range depth reads as 0, never as an undefined conversion.
    const long long n = std::isfinite(depth) && std::fabs(depth) < 1e15f ? static_cast<long long>(std::trunc(depth)) : 0;
    const char unit = GameSettings::instance().app().language == eLanguage::En ? eStringDistance::Yard : eStringDistance::Meter;
    return std::to_string(n) + unit;
}

void UIWaterDepth::setDepth(float depth) {
    // Without a label the depth is not even formatted.
    if (Engine::Text* text = m_textWaterDepth.get()) text->setText(depthText(depth));
}
