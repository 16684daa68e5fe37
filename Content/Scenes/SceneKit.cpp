#include "Content/Scenes/SceneKit.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/UI/GameUIManager.h"

namespace SceneKit {

Engine::Canvas* makeCanvas(const std::string& name, const std::string& tag, int sortingOrder) {
    Engine::Object* object = Engine::Object::create(name);
    object->setTag(tag);
    Engine::RectTransform::ensure(object);
    auto* canvas = object->addComponent<Engine::Canvas>();
    canvas->setRenderMode(Engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(sortingOrder);
    auto* scaler = object->addComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({720.0f, 1280.0f});
    scaler->setMatchWidthOrHeight(0.5f);
    object->addComponent<Engine::GraphicRaycaster>();
    return canvas;
}

void fillParent(Engine::Object* object) {
    Engine::RectTransform* rect = Engine::RectTransform::ensure(object);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
}

Engine::Object* place(const std::string& templatePath, Engine::Object* parent) {
    std::optional<Engine::Template> tmpl = Engine::Resources::loadTemplate(templatePath);
    if (!tmpl) {
        Corvex::Console::error("Scene: template {0} is not found", templatePath);
        return nullptr;
    }
    return Engine::instantiate(*tmpl, parent);
}

void ensureLoadingManager() {
    if (GameUILoadingManager::initialized()) return;
    Engine::Canvas* canvas = makeCanvas("GameUILoadingManager", GameUIManager::kLoadingCanvasTag, 100);
    auto* manager = canvas->object()->addComponent<GameUILoadingManager>();
    manager->setCanvas(canvas);
}

}  // namespace SceneKit
