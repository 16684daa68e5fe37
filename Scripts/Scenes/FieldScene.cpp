/*
 * Steps the map each frame and decides what the back key does. A blocked scene or a running
 * loading screen swallows the key, then the top window takes it, and only with no window open does
 * leave() run. Derived scenes call fieldUpdate() from their own update and supply leave().
 */
#include "Scripts/Scenes/FieldScene.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Loading/GameUILoadingManager.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/UI/GameUIManager.h"

void FieldScene::awake() {
    GameScene::awake();
    const std::string& name = object()->name();
    Corvex::Console::check(m_mapMgr.get() != nullptr, "{0}: m_mapMgr is null", name);
    Corvex::Console::check(m_cameraController.get() != nullptr, "{0}: m_cameraController is null", name);
    Corvex::Console::check(m_immersiveBoard.get() != nullptr, "{0}: m_immersiveBoard is null", name);
    Corvex::Console::check(m_immersivePoint.get() != nullptr, "{0}: m_immersivePoint is null", name);
}

MapManager* FieldScene::mapMgr() const { return m_mapMgr.get(); }
CameraController* FieldScene::cameraController() const { return m_cameraController.get(); }

void FieldScene::fieldUpdate() {
    if (MapManager* map = m_mapMgr.get()) map->frameUpdate();
    // The map has already had its step here, so blocking the scene stops the key but not the map.
    if (!Engine::Input::backKeyReleased() || m_isSceneBlocked) return;
    if (GameUILoadingManager::initialized() && GameUILoadingManager::instance()->loadingCount() > 0) return;
    if (GameUIManager::initialized()) {
        if (Corvex::UIWindow* window = GameUIManager::instance()->getLastWindow()) {
            // A window still fading in or out is left alone rather than queued.
            if (!window->isEventRunning()) window->onClose();
            // The window uses up the key even while it is fading, so one press cannot also leave
            // the scene.
            return;
        }
    }
    leave();
}

void FieldScene::Dispose(bool disposing) {
    if (disposing)
        if (MapManager* map = m_mapMgr.get()) map->Dispose();
    GameScene::Dispose(disposing);
}
