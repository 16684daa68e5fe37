/*
 * Starts and tears down the aquarium's scene UI and gives other code a way to find it.
 * initialize() sets up the panel before it runs the area banner, and current() looks the UI up
 * through the scene manager instead of keeping a pointer to it.
 */
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"

#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Corvex/Scene/Scene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumPanel.h"
#include "Scripts/UI/UIAreaTitle/UIAreaTitle.h"

void UIAquariumScene::initialize() {
    UIGameScene::initialize();
    if (UIAquariumPanel* panel = m_uiAquariumPanel.get()) panel->initialize();
    if (UIAreaTitle* title = m_uiAreaTitle.get()) {
        title->initialize();
        title->run(eAreaType::Aquarium);
    }
}

void UIAquariumScene::setActiveMainPanel(bool active, bool isFade) { setActiveMainCanvas(m_mainCanvas.get(), active, isFade); }

UIAquariumScene* UIAquariumScene::current() {
    Corvex::Scene* scene = nullptr;
    // Yields null before the scene manager exists and while another scene is current, so callers
    // must test the result on each use.
    if (!GameSceneManager::initialized() || !GameSceneManager::instance()->tryGetCurrentScene(eScene::Aquarium, scene))
        return nullptr;
    return scene->getUI<UIAquariumScene>();
}

void UIAquariumScene::Dispose(bool disposing) {
    // The panel is disposed first, while the base class still has the rest of the scene UI in
    // place.
    if (disposing)
        if (UIAquariumPanel* panel = m_uiAquariumPanel.get()) panel->Dispose();
    UIGameScene::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIAquariumScene> kTemplateFields =
    Engine::TemplateFields<UIAquariumScene>("UIAquariumScene")
        .field("m_mainCanvas", &UIAquariumScene::m_mainCanvas)
        .field("m_uiAreaTitle", &UIAquariumScene::m_uiAreaTitle)
        .field("m_uiAquariumPanel", &UIAquariumScene::m_uiAquariumPanel);
}  // namespace
