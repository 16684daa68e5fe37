/*
 * Builds the rig's hook and casting markers at run time, ties the rig to one controller and turns
 * that controller's move() calls into travel along x. initialize() should run before
 * attachController(), which colours the hook and shows the equipped items' effects on it. From
 * then on frameUpdate() moves the rig first and lets the limit sensor test the new position after
 * that, and the sensor raises onMoveOver for the controller. Speed and limits are read from the
 * controller, so a rig without one comes to rest and reports no limit.
 */
#include "Scripts/Fishing/Player.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Scripts/Fishing/BoatModel.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Fishing/PlayerHook.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Sensor/DisplayDummy.h"

void Player::awake() {
    Corvex::Console::check(m_crew.get() != nullptr, "Player m_crew is null");
    Corvex::Console::check(m_fishLine.get() != nullptr, "Player m_fishLine is null");
    Corvex::Console::check(m_boat.get() != nullptr, "Player m_boat is null");
    Corvex::Console::check(m_defaultCameraDummy.get() != nullptr, "Player m_defaultCameraDummy is null");
    Corvex::Console::check(m_tipWordBubbleDummy.get() != nullptr, "Player m_tipWordBubbleDummy is null");
}

// The marker gets no parent here, so Dispose() has to destroy it separately from the rig.
Engine::Transform* Player::makeDummy(const char* name) {
    Engine::Object* o = Engine::Object::create(name);
    o->transform()->setPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
    o->transform()->setLocalScale(Engine::Vector3::one());
    o->addComponent<DisplayDummy>()->m_size = Engine::Vector3::one();
    return o->transform();
}

void Player::initialize(const PlayerInitData& initData) {
    m_castingStartPointDummy = Engine::Ref<Engine::Transform>(makeDummy("CastingStartPointDummy"));
    m_castingEndPointDummy = Engine::Ref<Engine::Transform>(makeDummy("CastingEndPointDummy"));

    // Goes before the line is set up, because the line is tied to the rod end that the crew has
    // after this call.
    if (Crew* crew = m_crew.get()) crew->initialize(initData.crewId, initData.costumeId);

    if (Engine::Object* hookObject = FishingAssets::instantiate(kHookResPath, nullptr)) {
        hookObject->transform()->setPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
        hookObject->transform()->setLocalScale(Engine::Vector3::one());
        m_playerHook = Engine::Ref<PlayerHook>(hookObject->getComponent<PlayerHook>());
        Corvex::Console::check(m_playerHook.get() != nullptr, "{0} has no PlayerHook", kHookResPath);
    }
    if (PlayerHook* hook = m_playerHook.get()) {
        hook->initialize(this);
        Crew* crew = m_crew.get();
        Engine::Rigidbody* rodEnd = crew ? crew->rodEndRigidbody() : nullptr;
        if (FishLine* line = m_fishLine.get(); line && rodEnd)
            line->initialize(rodEnd->transform(), hook->transform());
    }

    if (Boat* boat = m_boat.get()) boat->initialize(initData.boatId);

    // Rocking on the water for the rig's whole life.
    Engine::Transform* t = transform();
    m_moveTweenerY = Engine::Tweens::localMoveY(t, 0.1f, 2.0f)
                         .setEase(Engine::Ease::InOutQuad)
                         .setLoops(-1, Engine::LoopType::Yoyo);
    t->setLocalEulerAngles({0.0f, 0.0f, -0.5f});
    m_rotTweener = Engine::Tweens::localRotate(t, {0.0f, 0.0f, 0.5f}, 2.0f)
                       .setEase(Engine::Ease::InOutQuad)
                       .setLoops(-1, Engine::LoopType::Yoyo);
}

PlayerRigController* Player::playerController() const {
    return dynamic_cast<PlayerRigController*>(m_playerController.get());
}

void Player::attachController(Engine::Component* controller) {
    // A second attach first lets go of the old controller. This also happens when the new one is
    // then rejected, which leaves the rig with no controller.
    detachController();
    auto* rigController = dynamic_cast<PlayerRigController*>(controller);
    if (!rigController) {
        Corvex::Console::error("Failed attachController(), the controller does not drive a rig");
        return;
    }
    m_playerController = Engine::Ref<Engine::Component>(controller);
    rigController->attachPlayer(this);

    Engine::Ref<Player> self(this);
    m_moveLimitSensor.onCheck = [self] {
        Player* p = self.get();
        return p && p->isMoveOver(p->transform()->position().x) != MoveOver::None;
    };
    m_moveLimitSensor.addEnter([self] {
        if (Player* p = self.get()) p->raiseMoveOver(p->isMoveOver(p->transform()->position().x));
    });

    // Brings the hook in line with the status the controller already has, since items may have
    // been equipped before there was a rig to show them on.
    if (PlayerHook* hook = m_playerHook.get()) hook->setColorBySizeType(rigController->curBaitSize());
    for (eAbilityType t : {eAbilityType::BaitGrade, eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish,
                           eAbilityType::Sinker})
        rigController->setActiveEquipItemEffect(rigController->hasEquipItem(t), t);
}

void Player::detachController() {
    PlayerRigController* controller = playerController();
    if (!controller) {
        m_playerController = {};
        return;
    }
    m_moveLimitSensor.Dispose();
    // The ref is emptied before detachPlayer(), so a call back into the rig from there finds no
    // controller.
    m_playerController = {};
    controller->detachPlayer();
}

void Player::frameUpdate() {
    updateMove();
    m_moveLimitSensor.update();
    if (PlayerHook* hook = m_playerHook.get()) hook->frameUpdate();
    // The line steps in its own routine.
}

float Player::boatSpeed() const {
    PlayerRigController* c = playerController();
    return c ? c->boatSpeed() : 0.0f;
}

// Meant to be called once per frame while the button is held. The speed grows by 0.6 of
// boatSpeed() per second, so a boat speed of 2 is reached after about 1.7 seconds. A direction
// other than Left or Right keeps the last heading.
void Player::move(MoveDirection direction) {
    m_moveDirection = direction;
    if (direction == MoveDirection::Right || direction == MoveDirection::Left) {
        const bool flip = direction == MoveDirection::Left;
        Boat* boat = m_boat.get();
        if (boat && boat->isParticleFlip() != flip) boat->flipParticle(flip);
        m_moveVelocityX = flip ? -1.0f : 1.0f;
    }
    const float speed = boatSpeed();
    m_acceleration = std::clamp(m_acceleration + speed * Engine::Time::deltaTime() * 0.6f, 0.0f, std::max(speed, 0.0f));
}

void Player::stopMove() {
    m_acceleration = 0.0f;
    m_moveDirection = MoveDirection::None;
}

// At or below the threshold the rig stays put and the direction set by move() is kept, which holds
// the controller in its Move state while speed builds from zero. Above it the direction is cleared
// after each step, so a frame without a new move() call counts as coasting and loses half of
// boatSpeed() per second: with a boat speed of 2, from 2 to 0.35 in about 1.65 seconds.
void Player::updateMove() {
    if (!(m_acceleration > m_moveThreshold)) return;
    const float speed = boatSpeed();
    const float dt = Engine::Time::deltaTime();
    if (m_moveDirection == MoveDirection::None)
        m_acceleration = std::clamp(m_acceleration - 0.5f * speed * dt, 0.0f, std::max(speed, 0.0f));
    // x alone is changed. The height belongs to the rocking tween and is written back as read.
    Engine::Vector3 p = transform()->position();
    float x = p.x + m_acceleration * m_moveVelocityX * dt;
    if (isMoveOver(x) != MoveOver::None) {
        m_acceleration = 0.0f;
        if (Boat* boat = m_boat.get()) boat->setActiveEmmision(false);
        // Clamped to the boat's reach, also when the limit hit was the map's end.
        PlayerRigController* c = playerController();
        const float reach = c ? c->boatMoveLimit() : 0.0f;
        // With a reach of 30 and the map's end farther out, a step to 30.4 ends at exactly 30.
        // isMoveOver() still counts that as BoatOver, so the sensor, which runs next, sees the
        // limit.
        x = std::clamp(x, 0.0f, std::max(reach, 0.0f));
    }
    p.x = x;
    transform()->setPosition(p);
    m_moveDirection = MoveDirection::None;
}

// The order decides which limit is named. With a reach of 30 and a map end of 40, x = 30 is
// BoatOver, but where both are 40, x = 40 is MapOverRight. Touching a limit already counts.
Player::MoveOver Player::isMoveOver(float x) const {
    PlayerRigController* c = playerController();
    if (!c) return MoveOver::None;
    if (x >= c->mapMoveLimit()) return MoveOver::MapOverRight;
    if (x >= c->boatMoveLimit()) return MoveOver::BoatOver;
    if (x <= 0.0f) return MoveOver::MapOverLeft;
    return MoveOver::None;
}

// Puts the aim 5 units to the right of the rig. The controller's setCastTarget() adds the cast's
// length to this x, so without a reset before the next charge the distances would pile up.
void Player::resetEndCastingPointDummy() {
    Engine::Transform* dummy = m_castingEndPointDummy.get();
    if (!dummy) return;
    Engine::Vector3 p = dummy->position();
    p.x = transform()->position().x + 5.0f;
    dummy->setPosition(p);
}

void Player::pauseStabilizer() {
    m_rotTweener.pause();
    m_moveTweenerY.pause();
}

void Player::resumeStabilizer() {
    m_rotTweener.restart();
    m_moveTweenerY.restart();
}

void Player::raiseMoveOver(MoveOver over) { m_onMoveOver.invoke(over); }

void Player::onDestroy() { m_moveLimitSensor.Dispose(); }

void Player::Dispose(bool disposing) {
    if (disposing) {
        m_moveLimitSensor.Dispose();
        if (Engine::Transform* t = m_castingStartPointDummy.get()) Engine::Object::destroy(t->object());
        if (Engine::Transform* t = m_castingEndPointDummy.get()) Engine::Object::destroy(t->object());
        m_castingStartPointDummy = {};
        m_castingEndPointDummy = {};
    }
    DisposableBehaviour::Dispose(disposing);
}

namespace {
// Transforms are named by their objects in files.
const Engine::TemplateFields<Player> kTemplateFields =
    Engine::TemplateFields<Player>("Player")
        .field("m_crew", &Player::m_crew)
        .field("m_fishLine", &Player::m_fishLine)
        .field("m_boat", &Player::m_boat)
        .setter<Engine::Object*>("m_defaultCameraDummy", [](Player& c, Engine::Object* o) { c.m_defaultCameraDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .setter<Engine::Object*>("m_tipWordBubbleDummy", [](Player& c, Engine::Object* o) { c.m_tipWordBubbleDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); });
}  // namespace
