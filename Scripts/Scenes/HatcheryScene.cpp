/*
 * Shows the hatchery map and returns the player to the game type they came from. The shared scene
 * set-up runs first, then the record is read, and updateScene() passes each frame to
 * fieldUpdate(), which ends in leave() on the back key.
 */
#include "Scripts/Scenes/HatcheryScene.h"

#include <memory>

#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"

void HatcheryScene::initialize() {
    FieldScene::initialize();
    auto record = GameSceneManager::instance()->loadDataAs<HatcheryLoadSceneData>();
    // Without a record the way back is the Single game type.
    m_prevGameType = record ? record->prevGameType : eGameType::Single;
    if (MapManager* map = m_mapMgr.get()) map->setHatcheryMap();
    if (CameraController* camera = m_cameraController.get()) camera->initialize();
}

void HatcheryScene::updateScene() {
    FieldScene::updateScene();
    fieldUpdate();
}

void HatcheryScene::leave() {
    auto record = std::make_shared<SingleGameLoadSceneData>();
    record->sceneFunnel = eSceneFunnel::Hatchery;
    record->gameType = m_prevGameType;
    LoadingHelper::loadScene("SingleGame", record, "", true);
}
