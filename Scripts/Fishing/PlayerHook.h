#pragma once
// The baited hook at the end of the line: a rigid body held to the rod tip by a joint whose linear limit is
// the free line length. Its states: hanging at rest, swinging back while the cast charges, flying along the
// precomputed cast path, then in the water moved by hand (sinking on an arc round the rod tip, the strike's
// jerk, the reel's pull). A hooked fish hangs from it on a small pendulum of two dummies.
// frameUpdate is called by the rig each frame, not by the engine.
#include <functional>
#include <string>
#include <vector>

#include "Corvex/Pattern/StateFunction.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ContactHandler.h"
#include "Scripts/Constant/GameEnums.h"

namespace Engine {
class ConfigurableJoint;
class MeshRenderer;
class Object;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class Transform;
}
class Player;
class HookedFish;

class PlayerHook : public Engine::Component, public Engine::ContactHandler {
public:
    enum class eState : int { Idle = 0, CastingReady = 1, Casting = 2, Reeling = 3, ReelEnd = 4 };
    using Action = std::function<void()>;

    static constexpr float kSwingBackSpeed = 7.0f;
    static constexpr float kSinkArcSpeed = 2.0f;
    static constexpr float kReelExitKick = 300.0f;

    void awake() override;

    void initialize(Player* player);
    // Casting takes three actions (start, per frame, end; each may be empty).
    void setStateCase(eState state, const Corvex::StateArgs& args = {});
    void setJointConnectBody(Engine::Rigidbody* body);
    void frameUpdate();
    void fixedFrameUpdate() {}
    void setFlyPoints(Engine::Transform* startPoint, Engine::Transform* endPoint);
    void hooking();
    void reeling(float speed) { m_reelSpeed = speed; }
    // The fish is a scene component implementing HookedFish.
    void hang(Engine::Component* fish);
    void unhang() { m_hangedFish = {}; }
    void setColorBySizeType(eSizeType type);
    void setEnableBaitMesh(bool enable);
    void setActiveHookTrail(bool active);
    void setActiveBaitGuardEffect(bool active);
    void setActiveHideBaitEffect(bool active);
    void setActiveHideEffect(bool execute, float sec);
    void setActiveSpecialHookEffect(bool) {}
    void setWaterTrailEmmision(float value);
    void setSinker(int resId);
    void updateHookDistance();

    void onCollisionEnter(const Engine::Collision& collision) override;
    void onCollisionExit(const Engine::Collision& collision) override;

    int state() const { return m_stateFunc.curType(); }
    float distance() const { return m_distance; }
    float sinkSpeed() const { return m_sinkSpeed; }
    void setSinkSpeed(float s) { m_sinkSpeed = s; }
    Engine::Component* hangedFish() const { return m_hangedFish.get(); }
    void setHangedFish(Engine::Component* fish) { m_hangedFish = Engine::Ref<Engine::Component>(fish); }
    Engine::Vector3 velocity() const;
    void setVelocity(Engine::Vector3 v);
    Engine::Vector3 position() const;
    void setPosition(Engine::Vector3 p);  // x and y only
    Engine::Vector2 positionVec2() const { return position().xy(); }
    Engine::Vector3 rigidBodyPosition() const;
    void setRigidBodyPosition(Engine::Vector3 p);
    float totalFlyTime() const { return m_totalFlyTime; }
    bool isHide() const { return m_isHide; }
    bool canSink() const { return m_canSink; }
    float hookSpeed() const { return m_hookSpeed; }
    const std::vector<Engine::Vector3>& flyPoints() const { return m_flyPoints; }
    int sinkerResId() const { return m_sinkerResId; }
    Engine::Object* sinker() const { return m_objSinker.get(); }
    Player* player() const;

    // Set on the template.
    Engine::Ref<Engine::Object> m_objBaitGuard;
    Engine::Ref<Engine::ParticleSystem> m_waterTrailParticle;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    Engine::Ref<Engine::ConfigurableJoint> m_configurableJoint;
    Engine::Ref<Engine::Transform> m_hangedDummy;
    Engine::Ref<Engine::Transform> m_hangedRotDummy;
    Engine::Ref<Engine::MeshRenderer> m_meshBait;
    Engine::Ref<Engine::Transform> m_hook;
    Engine::Ref<Engine::TrailRenderer> m_hookTrail;
    Engine::Ref<Engine::Transform> m_sinkerDummy;

    Action onStartFly;
    Action onUpdateFly;
    Action onEndFly;

private:
    void beginIdle();
    void updateCastingReady();
    void beginCasting(const Corvex::StateArgs& args);
    void beginReeling();
    void updateReeling();
    void endReeling();
    void land();
    void updateHookDirection();
    void updateHangedRotDummyDistance();
    void updateHangedDummyDirection();
    Engine::Rigidbody* rodTip() const;
    void setHookLimit(float limit);
    static Engine::Routine coFly(Engine::Ref<PlayerHook> self);
    static Engine::Routine coHide(Engine::Ref<PlayerHook> self, float sec);

    Corvex::StateFunction m_stateFunc;
    Engine::Ref<Engine::Object> m_objSinker;
    int m_sinkerResId = 0;
    Engine::Ref<Engine::Component> m_hangedFish;
    std::vector<Engine::Vector3> m_flyPoints;
    float m_totalFlyTime = 0.0f;
    float m_hookSpeed = 0.0f;
    float m_hookSpeedDamp = 0.0f;
    float m_reelSpeed = 0.0f;
    float m_sinkSpeed = 3.0f;
    bool m_canSink = false;
    bool m_isHide = false;
    float m_distance = 0.0f;
    Engine::Ref<Player> m_player;
    std::string m_colLayerName = "3DGroundObject";
    Engine::RoutineHandle m_coExcuteHide;
    Engine::RoutineHandle m_coFly;
};
