/*
 * Shows and hides the hatchery's main canvas through the base class's shared switch, which does
 * nothing when the canvas is null.
 */
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"

#include "Engine/Resources/TemplateType.h"

void UIHatcheryScene::setActiveMainPanel(bool active, bool isFade) { setActiveMainCanvas(m_mainCanvas.get(), active, isFade); }

namespace {
const Engine::TemplateFields<UIHatcheryScene> kTemplateFields =
    Engine::TemplateFields<UIHatcheryScene>("UIHatcheryScene").field("m_mainCanvas", &UIHatcheryScene::m_mainCanvas);
}  // namespace
