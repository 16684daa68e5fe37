#pragma once
// What the aquarium and hatchery scenes share: their map manager and camera, the board of the in-scene ad,
// each frame's map step and the back key, which closes the top window first and otherwise returns to the
// single game the player came from.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Services/IFieldScene.h"
#include "Scripts/Services/eGameType.h"
#include "Scripts/Scenes/GameScene.h"

class CameraController;
class MapManager;

class FieldScene : public GameScene, public IFieldScene {
public:
    using GameScene::Dispose;

    void awake() override;

    MapManager* mapMgr() const override;
    CameraController* cameraController() const;
    bool isSceneBlocked() const { return m_isSceneBlocked; }
    void setSceneBlocked(bool blocked) { m_isSceneBlocked = blocked; }

    // Set on the scene object.
    Engine::Ref<MapManager> m_mapMgr;
    Engine::Ref<CameraController> m_cameraController;
    Engine::Ref<Engine::Transform> m_immersiveBoard;
    Engine::Ref<Engine::Transform> m_immersivePoint;

protected:
    void Dispose(bool disposing) override;
    // The map step and the back key.
    void fieldUpdate();
    // Leaving with no window open: back to the single game of `prevGameType`.
    virtual void leave() = 0;

    bool m_isSceneBlocked = false;
};
