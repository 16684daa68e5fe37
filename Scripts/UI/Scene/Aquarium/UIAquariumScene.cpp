#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"

#include "Engine/Resources/TemplateType.h"

void UIAquariumScene::setActiveMainPanel(bool active, bool isFade) { setActiveMainCanvas(m_mainCanvas.get(), active, isFade); }

namespace {
const Engine::TemplateFields<UIAquariumScene> kTemplateFields =
    Engine::TemplateFields<UIAquariumScene>("UIAquariumScene").field("m_mainCanvas", &UIAquariumScene::m_mainCanvas);
}  // namespace
