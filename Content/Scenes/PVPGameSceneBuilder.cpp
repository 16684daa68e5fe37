/*
 * Builds the match scene on top of the shared fishing stage from SceneKit. It adds spawn points, a
 * bot and a real match controller, the canvas with its HUD, and the map manager, then hands them
 * all to the PVPGame component. The scene component comes last because it refers to the finished
 * game. Both are assembled on inactive objects and switched on once their references are set, the
 * game before the scene.
 */
#include "Content/Scenes/PVPGameSceneBuilder.h"

#include <string>

#include "Content/Scenes/SceneKit.h"
#include "Content/Templates/UI/HUD/FishingHudTemplates.h"
#include "Corvex/UI/UIPanel.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/DayController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/PVPGame/BotPVPGameController.h"
#include "Scripts/Game/PVPGame/PVPGame.h"
#include "Scripts/Game/PVPGame/PVPGameController.h"
#include "Scripts/Game/PVPGame/RealPVPGameController.h"
#include "Scripts/Game/UIFishingGameBase.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scenes/PVPGameScene.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/Scene/UIPVPGameScene.h"
#include "Scripts/Game/PVPGame/UIPVPGame.h"

namespace {
// Where the two boats start on the match map.
constexpr float kOwnSpawnX = 10.0f;
// 20 units to the right of the own boat, at the same height and depth.
constexpr float kOpponentSpawnX = 30.0f;

void buildPVPGame() {
    // Must come first: it makes sure the managers exist and supplies the camera controller and day
    // controller that the game is given below.
    const SceneKit::FishingStage stage = SceneKit::buildFishingStage();
    CameraController* cameraController = stage.cameraController;
    DayController* day = stage.day;

    Engine::Object* ownSpawn = Engine::Object::create("OwnSpawnPoint");
    ownSpawn->transform()->setPosition({kOwnSpawnX, 0, 0});
    Engine::Object* opponentSpawn = Engine::Object::create("OpponentSpawnPoint");
    opponentSpawn->transform()->setPosition({kOpponentSpawnX, 0, 0});

    // Both match flows are created for every match and given to the game; the builder does not
    // know which kind of opponent is coming.
    auto* bot = Engine::Object::create("BotPVPGameController")->addComponent<BotPVPGameController>();
    auto* real = Engine::Object::create("RealPVPGameController")->addComponent<RealPVPGameController>();

    Engine::Canvas* root = SceneKit::makeCanvas("RootCanvas", GameUIManager::kRootCanvasTag, 0);
    auto* sceneUi = root->object()->addComponent<UIPVPGameScene>();
    Engine::Object* hudObject = SceneKit::place(kPVPHudTemplatePath, root->object());
    // Null when the template is missing or its object has no UIPVPGame. The game is then still
    // built, with a null UI, so code using the HUD has to allow for that.
    UIPVPGame* hud = hudObject ? hudObject->getComponent<UIPVPGame>() : nullptr;

    auto* maps = Engine::Object::create("MapManager")->addComponent<MapManager>();

    Engine::Object* gameObject = Engine::Object::create("PVPGame");
    gameObject->setActive(false);  // the references are checked when it wakes
    auto* game = gameObject->addComponent<PVPGame>();
    game->m_dayController = day;
    game->m_botGameController = bot;
    game->m_realGameController = real;
    game->m_ownSpawnPoint = ownSpawn->transform();
    game->m_opponentSpawnPoint = opponentSpawn->transform();
    game->setCameraController(cameraController);
    game->setMapMgr(maps);
    game->setUI(hud);
    // Wakes the game here, with every reference above in place; an assignment moved below this
    // line would come too late for the check.
    gameObject->setActive(true);

    Engine::Object* sceneObject = Engine::Object::create("PVPGameScene");
    // Kept inactive for the same reason as the game: m_ui and m_pvpGame must be set before the
    // scene wakes.
    sceneObject->setActive(false);
    auto* scene = sceneObject->addComponent<PVPGameScene>();
    scene->m_ui = sceneUi;
    scene->m_pvpGame = game;
    sceneObject->setActive(true);
}
}  // namespace

// Stores the builder under the scene's name; the objects are made on each load of the scene.
void registerPVPGameScene() { Engine::Scenes::registerScene(std::string(eScene::PVPGame), buildPVPGame); }
