#pragma once
// Base of the two fishing modes: the scene's map manager and fishing camera, both set on the mode's scene
// object (a missing one is an assertion line when the component is created).
#include "Engine/Core/Ref.h"
#include "Scripts/Game/GameBase.h"

class MapManager;
class CameraController;

class FishingGameBase : public GameBase {
public:
    void awake() override;

    Engine::Ref<MapManager> mapMgr() const { return m_mapMgr; }
    Engine::Ref<CameraController> cameraController() const { return m_cameraController; }
    void setMapMgr(Engine::Ref<MapManager> mapMgr) { m_mapMgr = mapMgr; }
    void setCameraController(Engine::Ref<CameraController> camera) { m_cameraController = camera; }

protected:
    Engine::Ref<MapManager> m_mapMgr;
    Engine::Ref<CameraController> m_cameraController;
};
