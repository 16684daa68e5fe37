#pragma once
// The boat rig on the water: crew with rod, boat, hook and line, and the marker points the camera, the HUD
// and the casting aim at. It moves sideways with a speed ramp, reports reaching a move limit once per
// arrival, and rocks on the water. No fishing rules: the attached controller drives it.
// frameUpdate/fixedFrameUpdate are called by the game mode (after the controller), not by the engine.
#include <functional>
#include <vector>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/Fishing/PlayerInitData.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Sensor/Sensor.h"

class Boat;
class Crew;
class FishLine;
class PlayerHook;
class PlayerRigController;

class Player : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;

    using MoveDirection = PlayerMoveDirection;
    enum class MoveOver : int { None = 0, BoatOver = 1, MapOverLeft = 2, MapOverRight = 3 };
    using MoveOverHandler = std::function<void(MoveOver)>;

    static constexpr const char* kResPath = "Player/Player";
    static constexpr const char* kHookResPath = "Player/PlayerHook";

    void awake() override;
    void onDestroy() override;

    void initialize(const PlayerInitData& initData);
    // The controller is a scene component that implements PlayerRigController.
    void attachController(Engine::Component* controller);
    void detachController();

    void frameUpdate();
    void fixedFrameUpdate() {}

    void move(MoveDirection direction);
    void stopMove();
    MoveOver isMoveOver(float x) const;
    void resetEndCastingPointDummy();
    void pauseStabilizer();
    void resumeStabilizer();

    // Raised when the rig arrives at a move limit.
    Engine::Signal<MoveOver>& onMoveOver() { return m_onMoveOver; }
    int addMoveOverListener(MoveOverHandler handler) { return m_onMoveOver.addListener(std::move(handler)); }
    void removeMoveOverListener(int id) { m_onMoveOver.removeListener(id); }

    Engine::Vector3 position() const { return transform()->position(); }
    void setPosition(Engine::Vector3 p) { transform()->setPosition(p); }

    PlayerRigController* playerController() const;
    Crew* crew() const { return m_crew.get(); }
    FishLine* fishLine() const { return m_fishLine.get(); }
    PlayerHook* playerHook() const { return m_playerHook.get(); }
    Boat* boat() const { return m_boat.get(); }
    Engine::Transform* defaultCameraDummy() const { return m_defaultCameraDummy.get(); }
    Engine::Transform* tipWordBubbleDummy() const { return m_tipWordBubbleDummy.get(); }
    Engine::Transform* castingStartPointDummy() const { return m_castingStartPointDummy.get(); }
    Engine::Transform* castingEndPointDummy() const { return m_castingEndPointDummy.get(); }
    Engine::Transform* cachedTransform() const { return transform(); }
    float acceleration() const { return m_acceleration; }
    float moveThreshold() const { return m_moveThreshold; }
    MoveDirection moveDirection() const { return m_moveDirection; }
    const Sensor& moveLimitSensor() const { return m_moveLimitSensor; }

    // Set on the template.
    Engine::Ref<Crew> m_crew;
    Engine::Ref<FishLine> m_fishLine;
    Engine::Ref<Boat> m_boat;
    Engine::Ref<Engine::Transform> m_defaultCameraDummy;
    Engine::Ref<Engine::Transform> m_tipWordBubbleDummy;

protected:
    void Dispose(bool disposing) override;

private:
    void updateMove();
    void raiseMoveOver(MoveOver over);
    Engine::Transform* makeDummy(const char* name);
    float boatSpeed() const;

    Engine::Ref<PlayerHook> m_playerHook;
    Engine::Ref<Engine::Component> m_playerController;
    Sensor m_moveLimitSensor;
    Engine::Tween m_rotTweener;
    Engine::Tween m_moveTweenerY;
    float m_acceleration = 0.0f;
    float m_moveVelocityX = 0.0f;
    float m_moveThreshold = 0.35f;
    MoveDirection m_moveDirection = MoveDirection::None;
    Engine::Signal<MoveOver> m_onMoveOver;
    Engine::Ref<Engine::Transform> m_castingStartPointDummy;
    Engine::Ref<Engine::Transform> m_castingEndPointDummy;
};
