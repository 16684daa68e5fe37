/*
 * Holds the building blocks the scene builders share: canvases, template placement, the loading
 * manager, the main camera and the stage for fishing scenes. buildFishingStage combines several of
 * them and returns the two controllers that the caller must connect to its game. Objects are
 * created directly in the scene being built, so these functions are meant to run inside a scene
 * builder. Apart from ensureLoadingManager, which does nothing once the manager exists, each call
 * creates new objects.
 */
#include "Content/Scenes/SceneKit.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/UI/GameUIManager.h"

namespace SceneKit {

// The tag is how the canvas can be found later, for example GameUIManager::kRootCanvasTag. Higher
// sorting orders draw on top: the scenes use 0 and the loading canvas 100.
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
    // Halfway between matching the width (0) and the height (1) of the 720 x 1280 reference.
    scaler->setMatchWidthOrHeight(0.5f);
    object->addComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// With anchors at the parent's corners, size delta is the difference from the parent's size: 0
// gives exactly that size, also after the parent is resized.
void fillParent(Engine::Object* object) {
    Engine::RectTransform* rect = Engine::RectTransform::ensure(object);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
}

// A missing template is logged and gives null, so callers must test the result before asking it
// for components.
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
    // Order 100 keeps the loading screen above the scenes' root canvases at 0.
    Engine::Canvas* canvas = makeCanvas("GameUILoadingManager", GameUIManager::kLoadingCanvasTag, 100);
    auto* manager = canvas->object()->addComponent<GameUILoadingManager>();
    manager->setCanvas(canvas);
}

CameraController* makeMainCamera() {
    Engine::Object* cameraObject = Engine::Object::create("MainCamera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Engine::Camera>();
    camera->setOrthographic(true);
    cameraObject->transform()->setPosition({0, 0, -10});
    // The world behind a window that asks for blur: two passes of a 3-pixel box at a quarter of the size.
    auto* blur = cameraObject->addComponent<Engine::BoxBlur>();
    blur->blurMaterial = Engine::Material::create("Hidden/BoxBlur", "MainCameraBlur");
    blur->blurMaterial->setFloat("_BlurSize", 3.0f);
    blur->iterations = 2;
    // Halves each side twice, which gives the quarter size: 720 pixels of width become 180.
    blur->downRes = 2;
    // Starts switched off, so the blur costs nothing until something enables it through the
    // controller's m_mainCameraBoxBlur.
    blur->setEnabled(false);
    auto* cameraController = cameraObject->addComponent<CameraController>();
    cameraController->m_mainCamera = camera;
    cameraController->m_mainCameraBoxBlur = blur;
    return cameraController;
}

// The managers are set up before the light, camera and day objects. The light goes to the day
// controller and is not returned; callers reach it only through `day`.
FishingStage buildFishingStage() {
    ensureLoadingManager();
    GameSceneManager::instance();
    GameManager::instance();

    Engine::Object* lightObject = Engine::Object::create("DirectionalLight");
    auto* light = lightObject->addComponent<Engine::Light>();

    CameraController* cameraController = makeMainCamera();

    Engine::Object* dayObject = Engine::Object::create("DayController");
    auto* day = dayObject->addComponent<DayController>();
    day->m_dirLight = light;
    return {cameraController, day};
}

}  // namespace SceneKit
