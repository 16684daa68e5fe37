/*
 * Builds the single-game scene from the parts up: the shared fishing stage, the title camera
 * point, the port trigger, the canvas with its HUD, the dialog layer and the map manager. The game
 * component comes near the end because it receives pointers to most of these, and the scene
 * component comes last because it links the UI root to the game. The one part that may already
 * exist from an earlier build is the dialog layer, so it alone is made conditionally.
 */
#include "Content/Scenes/SingleGameSceneBuilder.h"

#include <string>

#include "Content/Scenes/SceneKit.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Cheat/UICheat.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Dialog/DialogSystem.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PortAreaTrigger.h"
#include "Scripts/Game/SingleGame.h"
#include "Scripts/Game/UISingleGame.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/SingleGameScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/UIGameScene.h"
#include "Scripts/UI/UISingleGame/UISingleGameScene.h"

namespace {
constexpr const char* kHudPath = "UI/UISingleGame/UISingleGame";
constexpr const char* kLetterBoxPath = "Dialog/DialogLetterBox";

void buildSingleGame() {
    const SceneKit::FishingStage stage = SceneKit::buildFishingStage();
    CameraController* cameraController = stage.cameraController;
    DayController* day = stage.day;

    Engine::Object* titleDummy = Engine::Object::create("TitleCameraDummy");
    titleDummy->transform()->setPosition({0, 12, 0});

    Engine::Object* portObject = Engine::Object::create("PortAreaTrigger");
    portObject->transform()->setPosition({-6, 0, 0});
    auto* portBox = portObject->addComponent<Engine::BoxCollider>();
    // The box is 12 wide on an object at x = -6, so centred there it covers x from -12 to 0.
    portBox->setSize({12, 4, 4});
    portBox->setTrigger(true);
    auto* port = portObject->addComponent<PortAreaTrigger>();
    port->m_boxCollider = portBox;

    // The window manager's root canvas carries the scene UI root and the HUD.
    Engine::Canvas* root = SceneKit::makeCanvas("RootCanvas", GameUIManager::kRootCanvasTag, 0);
    auto* sceneUi = root->object()->addComponent<UISingleGameScene>();
    Engine::Object* hudObject = SceneKit::place(kHudPath, root->object());
    // A missing template makes place return none, so the HUD pointer stays null here and the setUI
    // call further down is skipped; the rest of the scene is still built.
    UISingleGame* hud = hudObject ? hudObject->getComponent<UISingleGame>() : nullptr;
    UICheat::placeIfEnabled(root->object());  // debug mode only

    // Story dialogs above the HUD and windows; the layer stays for the run.
    if (!DialogSystem::initialized()) {
        // Sorting order 50 against the root canvas's 0 puts dialogs in front. A later build of
        // this scene skips the whole block while the dialog system reports itself initialized, so
        // nothing scene-specific should be wired in here.
        Engine::Canvas* dialogCanvas = SceneKit::makeCanvas("DialogCanvas", "Untagged", 50);
        Engine::Object* letterBox = SceneKit::place(kLetterBoxPath, dialogCanvas->object());
        auto* dialogs = dialogCanvas->object()->addComponent<DialogSystem>();
        dialogs->m_dialogCanvas = dialogCanvas;
        // Without its template the letter box is left out, but the dialog system itself still
        // exists.
        if (letterBox) {
            dialogs->m_cgLetterBox = letterBox->getComponent<Engine::CanvasGroup>();
            letterBox->setActive(false);
        }
    }

    Engine::Object* mapObject = Engine::Object::create("MapManager");
    auto* maps = mapObject->addComponent<MapManager>();

    Engine::Object* gameObject = Engine::Object::create("SingleGame");
    auto* game = gameObject->addComponent<SingleGame>();
    // These links are set after addComponent has returned, so code that runs while SingleGame is
    // being added can't rely on them.
    game->m_daycontroller = day;
    game->m_titleCameraDummy = titleDummy->transform();
    game->m_portAreaTrigger = port;
    game->setCameraController(cameraController);
    game->setMapMgr(maps);
    if (hud) game->setUI(hud);

    Engine::Object* sceneObject = Engine::Object::create("SingleGameScene");
    auto* scene = sceneObject->addComponent<SingleGameScene>();
    scene->m_ui = sceneUi;
    scene->m_singleGame = game;
}
}  // namespace

void registerSingleGameScene() { Engine::Scenes::registerScene(std::string(eScene::SingleGame), buildSingleGame); }
