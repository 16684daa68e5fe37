/*
 * Registers builders for three scenes, which assemble their objects in code when the engine calls
 * them. The Aquarium and Hatchery share one template that differs only in scene component, UI type
 * and object name; LoadMap has a smaller builder without map or board. Each builder first makes
 * sure the loading manager, scene manager and game manager exist, then creates the camera and UI,
 * and connects the scene component last, since it points at the others.
 */
#include "Content/Scenes/FieldSceneBuilder.h"

#include <string>

#include "Content/Scenes/SceneKit.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Scenes/AquariumScene.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/HatcheryScene.h"
#include "Scripts/Scenes/LoadMapScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/Aquarium/UIAquariumScene.h"
#include "Scripts/UI/Scene/Hatchery/UIHatcheryScene.h"
#include "Scripts/UI/Scene/UIGameScene.h"

namespace {

// The scene UI root comes from its template under the window manager's root canvas; without the template the
// scene still runs on a plain root (the loader has logged the missing file).
template <class U>
UIGameScene* placeSceneUI(Engine::Canvas* root) {
    Engine::Object* placed = SceneKit::place(U::kTemplatePath, root->object());
    // Covers two failures: the template was not placed, or its object has no U component. In both
    // the plain UIGameScene goes on the root canvas object itself, so the caller gets a UI either
    // way. U has to derive from UIGameScene for the return to compile.
    if (U* ui = placed ? placed->getComponent<U>() : nullptr) return ui;
    return root->object()->addComponent<UIGameScene>();
}

template <class S, class U>
void buildFieldScene(const char* name) {
    // The three managers come before any scene object, so components that wake further down can
    // find them.
    SceneKit::ensureLoadingManager();
    GameSceneManager::instance();
    GameManager::instance();

    Engine::Object* cameraObject = Engine::Object::create("MainCamera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Engine::Camera>();
    camera->setOrthographic(true);
    // Ten units back on z from the map plane at 0; the ad board at z 1 is then 11 units from the
    // camera along z.
    cameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
    auto* cameraController = cameraObject->addComponent<CameraController>();
    cameraController->m_mainCamera = camera;

    Engine::Object* mapObject = Engine::Object::create("MapManager");
    auto* mapMgr = mapObject->addComponent<MapManager>();

    // The in-scene ad hangs on a board above the water.
    Engine::Object* board = Engine::Object::create("ImmersiveBoard");
    board->transform()->setPosition({0.0f, 4.6f, 1.0f});
    // A child of the board, so it follows when the board is moved.
    Engine::Object* point = Engine::Object::create("ImmersivePoint", board);

    Engine::Canvas* root = SceneKit::makeCanvas("RootCanvas", GameUIManager::kRootCanvasTag, 0);
    UIGameScene* sceneUi = placeSceneUI<U>(root);

    Engine::Object* sceneObject = Engine::Object::create(name);
    sceneObject->setActive(false);  // the references are checked when it wakes
    // S must offer the five fields set below. A new required reference has to be assigned before
    // setActive(true), because the check runs at that point.
    auto* scene = sceneObject->addComponent<S>();
    scene->m_ui = sceneUi;
    scene->m_mapMgr = mapMgr;
    scene->m_cameraController = cameraController;
    scene->m_immersiveBoard = board->transform();
    scene->m_immersivePoint = point->transform();
    sceneObject->setActive(true);
}

// The pass-through scene: a camera for the loading screen's frames and the scene UI root.
void buildLoadMapScene() {
    // The same managers as in buildFieldScene, so this scene can also be the first one loaded.
    SceneKit::ensureLoadingManager();
    GameSceneManager::instance();
    GameManager::instance();
    Engine::Object* cameraObject = Engine::Object::create("MainCamera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<Engine::Camera>()->setOrthographic(true);
    Engine::Canvas* root = SceneKit::makeCanvas("RootCanvas", GameUIManager::kRootCanvasTag, 0);
    auto* sceneUi = root->object()->addComponent<UIGameScene>();
    auto* scene = Engine::Object::create("LoadMapScene")->addComponent<LoadMapScene>();
    scene->m_ui = sceneUi;
}

}  // namespace

// Only stores the builders under their scene names; nothing is created until a scene is loaded.
// The names must match the eScene constants that callers load by.
void registerFieldScenes() {
    Engine::Scenes::registerScene(std::string(eScene::LoadMap), buildLoadMapScene);
    Engine::Scenes::registerScene(std::string(eScene::Aquarium), [] { buildFieldScene<AquariumScene, UIAquariumScene>("AquariumScene"); });
    Engine::Scenes::registerScene(std::string(eScene::Hatchery), [] { buildFieldScene<HatcheryScene, UIHatcheryScene>("HatcheryScene"); });
}
