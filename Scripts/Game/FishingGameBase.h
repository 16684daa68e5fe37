#pragma once
// Base of the two fishing modes: the scene's map manager and fishing camera, both set on the mode's scene
// object (a missing one is an assertion line when the component is created).
#include <string>

#include "Engine/Core/Ref.h"
#include "Scripts/Game/GameBase.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine
class MapManager;
class CameraController;
class Player;

class FishingGameBase : public GameBase {
public:
    void awake() override;

    Engine::Ref<MapManager> mapMgr() const { return m_mapMgr; }
    Engine::Ref<CameraController> cameraController() const { return m_cameraController; }
    void setMapMgr(Engine::Ref<MapManager> mapMgr) { m_mapMgr = mapMgr; }
    void setCameraController(Engine::Ref<CameraController> camera) { m_cameraController = camera; }

protected:
    // The copies both modes make of the rig and of a controller template, at the origin, unrotated and
    // unscaled (none when the template is missing).
    static Player* instantiateRig();
    static Engine::Object* instantiateAtOrigin(const std::string& path);

    Engine::Ref<MapManager> m_mapMgr;
    Engine::Ref<CameraController> m_cameraController;
};
