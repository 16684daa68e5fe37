#pragma once
// Drives the main camera of the water scenes: orthographic, seen from the side, moved in x and y only and
// zoomed by its size. A small state machine whose states are chosen from outside, through the camera
// events (eCameraEvent) or setStateCase. frameLateUpdate is called by the game mode after each frame.
#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/EventBus/GameEventKeys.h"

namespace Engine {
class BoxBlur;
class Camera;
class Transform;
}

class CameraController : public Engine::Component {
public:
    using eCamera = CameraState;

    static constexpr float kFollowSmoothTime = 0.2f;

    void onDestroy() override;

    void initialize();
    void setStateCase(eCamera state, Engine::Transform* target, const Corvex::StateArgs& args = {});
    void setActiveBlur(bool active, bool useTimeStop);
    void setForceCameraPosition(Engine::Vector3 position);
    void frameLateUpdate();

    Engine::Camera* mainCamera() const { return m_mainCamera.get(); }
    bool isBlurred() const { return m_isBlurred; }
    int state() const { return m_stateFunc.curType(); }
    Engine::Transform* target() const { return m_target.get(); }

    // Set on the scene object.
    Engine::Ref<Engine::Camera> m_mainCamera;
    Engine::Ref<Engine::BoxBlur> m_mainCameraBoxBlur;
    float m_defaultCameraSize = 6.5f;
    float m_maxCastingCameraSize = 9.5f;
    float m_reelingCameraSize = 4.2f;
    float m_castingReadyCameraSize = 4.5f;

private:
    void follow();
    void snapToTarget();
    void beginCastingReady();
    void beginCasting(const Corvex::StateArgs& args);
    void beginReelingEnd();
    void removeListeners();

    bool m_isBlurred = false;
    Engine::Ref<Engine::Transform> m_target;
    Engine::Vector2 m_velocity;
    Corvex::StateFunction m_stateFunc;
    Corvex::Events::EventSubscription m_setBlur, m_changeState;
};
