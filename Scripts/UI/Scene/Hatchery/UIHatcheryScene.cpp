#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"

void UIHatcheryScene::initialize() {
    UIGameScene::initialize();
    if (UIHatcheryPanel* panel = m_uiHatcheryPanel.get()) panel->initialize();
    else Corvex::Console::error("UIHatcheryScene: no hatchery panel");
    if (UIAreaTitle* title = m_uiAreaTitle.get()) {
        title->initialize();
        title->run(eAreaType::Hatchery);
    }
}

void UIHatcheryScene::setActiveMainPanel(bool active, bool isFade) { setActiveMainCanvas(m_mainCanvas.get(), active, isFade); }

void UIHatcheryScene::Dispose(bool disposing) {
    if (disposing)
        if (UIHatcheryPanel* panel = m_uiHatcheryPanel.get()) panel->Dispose();
    UIGameScene::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIHatcheryScene> kTemplateFields =
    Engine::TemplateFields<UIHatcheryScene>("UIHatcheryScene")
        .field("m_mainCanvas", &UIHatcheryScene::m_mainCanvas)
        .field("m_uiAreaTitle", &UIHatcheryScene::m_uiAreaTitle)
        .field("m_uiHatcheryPanel", &UIHatcheryScene::m_uiHatcheryPanel);
}  // namespace
