/*
 * Sets up the aquarium named by the load record and lets its fish-collect works run from entry
 * until leave(). The game type the player came from is kept from the record and handed back on the
 * way out. Each frame goes through fieldUpdate(), which calls leave() when the back key finds
 * nothing else to close.
 */
#include "Scripts/Scenes/AquariumScene.h"

#include <memory>

#include "Engine/Time/TrustedClock.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Loading/LoadingHelper.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Services/GameLoadSceneData.h"
#include "Scripts/Services/GameSceneManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"

void AquariumScene::awake() {
    FieldScene::awake();
    // Kept once as the fixed reference: hiding measured from the current position would sink the
    // board another 10 units on each call.
    if (Engine::Transform* board = m_immersiveBoard.get()) m_defaultImmersiveBoardPos = board->position();
}

void AquariumScene::initialize() {
    FieldScene::initialize();
    auto record = GameSceneManager::instance()->loadDataAs<AquariumLoadSceneData>();
    // Entered without a record, the scene shows aquarium 1 and later returns to the Single game
    // type.
    const int aquariumId = record ? record->aquariumId : 1;
    m_prevGameType = record ? record->prevGameType : eGameType::Single;
    if (MapManager* map = m_mapMgr.get()) map->setAquariumMap(aquariumId);
    if (CameraController* camera = m_cameraController.get()) camera->initialize();
    // The fish earn while the aquarium is shown: resume their works and count what was missed.
    const Engine::DateTime now = Engine::TrustedClock::now();
    GameSchedulerManager* works = GameSchedulerManager::instance();
    works->SetPause(false, eScheduler::AquariumFishCollect);
    // Both syncs get the same `now`, so works and times are brought up to one moment.
    works->SyncSchedulerWorks(eScheduler::AquariumFishCollect, now);
    works->SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
}

void AquariumScene::updateScene() {
    FieldScene::updateScene();
    fieldUpdate();
}

void AquariumScene::setActiveImmersiveBoard(bool active) {
    Engine::Transform* board = m_immersiveBoard.get();
    if (!board) return;
    const Engine::Vector3 p = m_defaultImmersiveBoardPos;
    board->setPosition(active ? p : Engine::Vector3{p.x, p.y - 10.0f, p.z});
}

void AquariumScene::leave() {
    auto record = std::make_shared<SingleGameLoadSceneData>();
    record->sceneFunnel = eSceneFunnel::Aquarium;
    record->gameType = m_prevGameType;
    LoadingHelper::loadScene("SingleGame", record, "", true);
    GameSchedulerManager::instance()->SetPause(true, eScheduler::AquariumFishCollect);
}
