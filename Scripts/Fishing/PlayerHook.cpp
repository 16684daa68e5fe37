/*
 * Carries the fishing hook through a small state machine: hanging from the rod tip, drawn back,
 * flown along a path worked out beforehand, then moved by hand in the water. The rod tip is the
 * body the hook's joint is connected to, so the join has to exist before positions or directions
 * can be measured from it. setFlyPoints fills the path and its duration, and the Casting state
 * starts a routine that walks it and reports through three actions. frameUpdate runs the current
 * state first and then turns the hook and its hanging parts to match. The same object also hangs a
 * caught fish and shows the bait's colour, guard and hiding effects.
 */
#include "Scripts/Fishing/PlayerHook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Corvex/Helper/HelperTrajectory.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/ConfigurableJoint.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Scripts/Fishing/Boat.h"
#include "Scripts/Fishing/BoatModel.h"
#include "Scripts/Fishing/FishLine.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Crew.h"
#include "Scripts/Fishing/FishingAssets.h"
#include "Scripts/Fishing/HookedFish.h"
#include "Scripts/Fishing/Player.h"
#include "Scripts/Fishing/PlayerRigController.h"
#include "Scripts/Settings/GameSettings.h"

namespace {

constexpr int kInWaterSound = 11001;

const GameSettings::Fishing& fishing() { return GameSettings::instance().fishing(); }

// A length of 0.00001 or less has no direction.
Engine::Vector3 unit(Engine::Vector3 v) {
    // The zero result lets callers multiply by a speed or a length and get no movement, where a
    // division by zero would spread NaN into positions.
    const float m = v.magnitude();
    return m > 0.00001f ? v / m : Engine::Vector3::zero();
}

// Measured from the positive x axis, so straight down is -90. Callers add 90 to make a part that
// hangs straight down have no rotation.
float degreesOf(Engine::Vector3 d) { return std::atan2(d.y, d.x) * Engine::Mathf::Rad2Deg; }

}  // namespace

void PlayerHook::awake() {
    // An entry is null when its reference is set, so a name left in the table marks a missing one.
    const char* missing[] = {
        m_objBaitGuard.get() ? nullptr : "m_objBaitGuard",
        m_waterTrailParticle.get() ? nullptr : "m_waterTrailParticle",
        m_rigidbody.get() ? nullptr : "m_rigidbody",
        m_configurableJoint.get() ? nullptr : "m_configurableJoint",
        m_hangedDummy.get() ? nullptr : "m_hangedDummy",
        m_hangedRotDummy.get() ? nullptr : "m_hangedRotDummy",
        m_meshBait.get() ? nullptr : "m_meshBait",
        m_hook.get() ? nullptr : "m_hook",
        m_hookTrail.get() ? nullptr : "m_hookTrail",
        m_sinkerDummy.get() ? nullptr : "m_sinkerDummy",
    };
    for (const char* name : missing)
        if (name) Corvex::Console::check(false, "PlayerHook {0} is null", name);
}

// The cases have to be registered before the first setCase, which is why Idle is entered on the
// last line.
void PlayerHook::initialize(Player* player) {
    m_distance = fishing().fishingLine.defaultFishLineDistance;
    m_player = Engine::Ref<Player>(player);
    m_stateFunc.initialize();
    // The handlers hold this reference instead of a bare `this` and test it on each call, so a
    // callback that outlives the hook does nothing.
    Engine::Ref<PlayerHook> self(this);
    // Adapts a method without arguments to an update or end handler. Begin handlers need their own
    // lambdas because they receive the state arguments.
    auto call = [self](void (PlayerHook::*f)()) {
        return [self, f] {
            if (PlayerHook* h = self.get()) (h->*f)();
        };
    };
    m_stateFunc.addCase(static_cast<int>(eState::Idle),
                        Corvex::StateFunctionCase([self](const Corvex::StateArgs&) {
                            if (PlayerHook* h = self.get()) h->beginIdle();
                        }));
    // There is no begin handler, so the body keeps the gravity, drag and line limit of the state
    // before it.
    m_stateFunc.addCase(static_cast<int>(eState::CastingReady),
                        Corvex::StateFunctionCase({}, call(&PlayerHook::updateCastingReady)));
    // No update is bound: the routine started in beginCasting moves the hook frame by frame.
    m_stateFunc.addCase(static_cast<int>(eState::Casting),
                        Corvex::StateFunctionCase([self](const Corvex::StateArgs& args) {
                            if (PlayerHook* h = self.get()) h->beginCasting(args);
                        }));
    m_stateFunc.addCase(static_cast<int>(eState::Reeling),
                        Corvex::StateFunctionCase(
                            [self](const Corvex::StateArgs&) {
                                if (PlayerHook* h = self.get()) h->beginReeling();
                            },
                            call(&PlayerHook::updateReeling), call(&PlayerHook::endReeling)));
    // Join the rod tip before the first state, so Idle hangs the hook from it.
    Crew* crew = player ? player->crew() : nullptr;
    // Without a crew the joint gets no body. rodTip() is then null, and the steps that measure
    // from the tip are skipped.
    setJointConnectBody(crew ? crew->rodEndRigidbody() : nullptr);
    m_stateFunc.setCase(static_cast<int>(eState::Idle));
}

// Only Casting reads the arguments: three Action values in the order start, update, end. The other
// states ignore them.
void PlayerHook::setStateCase(eState state, const Corvex::StateArgs& args) {
    m_stateFunc.setCase(static_cast<int>(state), args);
}

void PlayerHook::setJointConnectBody(Engine::Rigidbody* body) {
    if (auto* joint = m_configurableJoint.get()) joint->setConnectedBody(body);
}

// Read from the joint each time rather than stored, so connecting another body is enough to move
// every measurement to the new rod.
Engine::Rigidbody* PlayerHook::rodTip() const {
    auto* joint = m_configurableJoint.get();
    return joint ? joint->connectedBody() : nullptr;
}

// Sets how far the hook may be from the rod tip. Idle uses the default line length, Casting the
// largest float, and Reeling the distance at that moment.
void PlayerHook::setHookLimit(float limit) {
    auto* joint = m_configurableJoint.get();
    if (!joint) return;
    Engine::SoftJointLimit l;
    l.limit = limit;
    l.bounciness = 0.0f;
    l.contactDistance = 0.0f;
    joint->setLinearLimit(l);
}

// The order matters: directions are taken from the positions the state has just set, and the bob
// is pulled back within its limit before the dummy's angle is read from it.
void PlayerHook::frameUpdate() {
    m_stateFunc.update();
    updateHookDirection();
    updateHangedRotDummyDistance();
    updateHangedDummyDirection();
}

// Undoes what Casting and Reeling changed: no trail, gravity and drag back on, and a short line,
// so physics swings the hook under the rod tip again.
void PlayerHook::beginIdle() {
    setWaterTrailEmmision(0.0f);
    if (auto* body = m_rigidbody.get()) {
        body->setUseGravity(true);
        body->setDrag(0.5f);
    }
    setHookLimit(fishing().fishingLine.defaultFishLineDistance);
    m_canSink = false;
}

void PlayerHook::updateCastingReady() {
    auto* body = m_rigidbody.get();
    if (!body) return;
    // Moves toward negative x at a steady speed; the frame time keeps the swing equally fast at
    // any frame rate.
    body->setPosition(body->position() - Engine::Vector3::right() * kSwingBackSpeed * Engine::Time::deltaTime());
}

void PlayerHook::beginCasting(const Corvex::StateArgs& args) {
    Corvex::Console::check(args.size() == 3, "Casting takes 3 actions, got {0}", static_cast<int>(args.size()));
    // An argument that can't be read as an Action becomes an empty one, which coFly tests for
    // before calling.
    auto action = [&args](size_t i) -> Action {
        const Action* a = Corvex::stateArg<Action>(args, i);
        return a ? *a : Action();
    };
    onStartFly = action(0);
    onUpdateFly = action(1);
    onEndFly = action(2);
    if (auto* body = m_rigidbody.get()) {
        // The flight sets the position itself each frame, so gravity, drag and leftover velocity
        // would only pull the hook off the path.
        body->setUseGravity(false);
        body->setDrag(0.0f);
        body->setVelocity(Engine::Vector3::zero());
    }
    // The joint must not hold the hook back at the old line length while it flies out.
    setHookLimit(std::numeric_limits<float>::max());
    // Ends an earlier flight first; two routines would otherwise place the same hook in turn.
    if (!m_coFly.empty()) stopRoutine(m_coFly);
    m_coFly = startRoutine(coFly(Engine::Ref<PlayerHook>(this)));
}

// Call this before entering Casting. The flight reads the points and the total time kept here, so
// a late call would leave it with the previous path.
void PlayerHook::setFlyPoints(Engine::Transform* startPoint, Engine::Transform* endPoint) {
    if (!startPoint || !endPoint) {
        Corvex::Console::error("Failed setFlyPoints(), a casting point is null");
        // An empty path makes coFly stop without landing, instead of repeating the last cast.
        m_flyPoints.clear();
        m_totalFlyTime = 0.0f;
        return;
    }
    const auto& trajectory = fishing().trajectory;
    const Engine::Vector3 start = startPoint->position();
    const Engine::Vector3 end = endPoint->position();
    startPoint->lookAt(end);
    // From 40 units on, the angle loses a tenth of a degree per unit: a cast of 39 keeps the full
    // angle, one of 40 loses 4 degrees and one of 60 loses 6.
    float angle = trajectory.angle;
    // Long casts fly flatter.
    if (end.x - start.x >= 40.0f) angle = trajectory.angle - 0.1f * (end.x - start.x);
    const Engine::Vector3 euler = startPoint->eulerAngles();
    // 360 - angle is the same rotation as -angle, so 45 becomes 315. The heading from lookAt is
    // kept, and the turn comes before the transform is handed to the velocity calculation.
    startPoint->setEulerAngles({360.0f - angle, euler.y, euler.z});
    const Engine::Vector3 velocity = Corvex::HelperTrajectory::GetVelocityWithAngleAndTarget(*startPoint, end, angle);
    m_totalFlyTime = Corvex::HelperTrajectory::TimeToReachTarget(velocity, angle, start.y, end.y);
    m_flyPoints = Corvex::HelperTrajectory::GetTrajectoryPath(velocity, start, trajectory.segment, m_totalFlyTime);
}

// Takes a reference rather than using `this`, since the hook may be destroyed while the routine
// waits between frames. Each pass fetches it again and ends quietly if it is gone.
Engine::Routine PlayerHook::coFly(Engine::Ref<PlayerHook> self) {
    if (PlayerHook* h = self.get()) {
        // The action is copied before the call, so a callback that starts another cast can replace
        // the member without destroying the function being run.
        if (Action start = h->onStartFly) start();
    }
    int i = 0;
    float e = 0.0f;
    while (true) {
        PlayerHook* h = self.get();
        if (!h) co_return;
        const auto& points = h->m_flyPoints;
        if (points.size() < 3) co_return;  // no end action: the controller waits in its casting state
        const int segment = std::max(fishing().trajectory.segment, 1);
        // Seconds per segment: a flight of 2 seconds in 20 segments gives 0.1. The segment count
        // is held at 1 or more to keep the division valid.
        const float s = h->m_totalFlyTime / static_cast<float>(segment);
        e += Engine::Time::deltaTime();
        // With no flight time there is nothing to divide by, so a segment counts as finished as
        // soon as any time has passed.
        auto progress = [&] { return s > 0.0f ? e / s : (e > 0.0f ? 1.0f : 0.0f); };
        float t = progress();
        if (t >= 1.0f) {
            ++i;
            // The last point has no segment after it: with 21 points, segments 0 to 19 are flown
            // and reaching 20 lands the hook. land() runs before the end action, so the action
            // already finds the new line length.
            if (i >= static_cast<int>(points.size()) - 1) {
                h->land();
                if (Action end = h->onEndFly) end();
                co_return;
            }
            // One segment a frame at most: a slow frame makes the hook lag rather than skip points.
            e -= s;
            t = progress();
        }
        const size_t k = static_cast<size_t>(i);
        // With 0.1 seconds per segment and 0.25 gathered, one segment is taken off and 0.15 stays,
        // a progress of 1.5. The clamp holds the hook at the segment's end and the rest counts
        // next frame.
        Engine::Vector3 p = points[k] + (points[k + 1] - points[k]) * std::clamp(t, 0.0f, 1.0f);
        // Keeps the flight in the z = 0 plane, whatever depth the path's points have.
        p.z = 0.0f;
        // Transform and body are both set because later steps read either one: land() measures
        // from the body, updateReeling from the transform.
        h->transform()->setPosition(p);
        if (auto* body = h->m_rigidbody.get()) body->setPosition(p);
        if (Action update = h->onUpdateFly) update();
        co_await Engine::nextFrame();
    }
}

void PlayerHook::land() {
    Engine::Rigidbody* tip = rodTip();
    Engine::Rigidbody* body = m_rigidbody.get();
    // The line length is taken in x and y only. Without a rod tip or a body the previous length
    // stays.
    if (tip && body) m_distance = (tip->position().xy() - body->position().xy()).magnitude();
    Engine::Object* splash = FishingAssets::popEffect(ePool::WaterSplashEffect);
    Corvex::Console::check(splash != nullptr, "{0} pool gave no effect", ePool::WaterSplashEffect);
    if (splash) {
        Engine::Transform* model = m_hook.get();
        splash->transform()->setPosition(model ? model->position() : transform()->position());
    }
    Player* player = m_player.get();
    PlayerRigController* controller = player ? player->playerController() : nullptr;
    // Only the hook of the device's own player makes the splash audible; the effect itself is
    // shown for any player.
    if (controller && controller->playerType() == ePlayer::Own) FishingAssets::playSound(kInWaterSound);
}

// Sinking is allowed from the start, even if a ground contact had turned it off earlier.
void PlayerHook::beginReeling() {
    setWaterTrailEmmision(5.0f);
    m_canSink = true;
}

// Sums up to three velocities, the sinking, the upward jerk of a strike and the pull of the reel,
// then moves the hook once by their total.
void PlayerHook::updateReeling() {
    Engine::Rigidbody* tip = rodTip();
    Engine::Rigidbody* body = m_rigidbody.get();
    if (!tip || !body) return;
    const float dt = Engine::Time::deltaTime();
    const Engine::Vector3 tipPos = tip->position();
    Engine::Vector3 hookPos = transform()->position();
    const float d = Engine::Vector3::distance(tipPos, hookPos);
    // The length from before this frame's movement.
    m_distance = d;
    // The hook is placed by hand below, so velocity left in the body would move it a second time.
    body->setVelocity(Engine::Vector3::zero());
    Engine::Vector3 v = Engine::Vector3::zero();

    const Engine::Vector3 rel = hookPos - tipPos;
    float angle = std::atan2(rel.y, rel.x);
    // Straight under the tip is -90 degrees, and the sinking stops once the hook has swung past
    // it. The test on d protects the division by the radius.
    if (m_canSink && angle * Engine::Mathf::Rad2Deg >= -90.0f && d > 0.0f) {
        // Down the circle of radius d round the rod tip at 2 units a second.
        angle -= kSinkArcSpeed / d * dt;
        const Engine::Vector3 target{tipPos.x + std::cos(angle) * d, tipPos.y + std::sin(angle) * d, tipPos.z};
        // The target only gives a direction, since unit() drops its distance; m_sinkSpeed decides
        // how fast the hook goes. At d = 10 and a frame of 0.02 seconds, the angle changes by 2 /
        // 10 * 0.02 = 0.004 radians.
        v = unit(target - hookPos) * m_sinkSpeed;
    }
    if (m_hookSpeed > 0.0f) {
        v += Engine::Vector3::up() * m_hookSpeed;
        m_hookSpeed -= m_hookSpeedDamp * dt;
        // Stops at zero, so that the fading jerk can't turn into a downward push.
        if (m_hookSpeed <= 0.0f) {
            m_hookSpeed = 0.0f;
            m_hookSpeedDamp = 0.0f;
        }
    }
    if (m_reelSpeed > 0.0f) {
        v += unit(tipPos - hookPos) * m_reelSpeed;
        // A reel speed lasts one update, so it has to be set again for each frame in which the
        // line is pulled in.
        m_reelSpeed = 0.0f;
    }
    hookPos += v * dt;
    transform()->setPosition(hookPos);
    body->setPosition(hookPos);
}

void PlayerHook::endReeling() {
    if (auto* body = m_rigidbody.get()) body->addRelativeForce(Engine::Vector3::up() * kReelExitKick);
}

// The damping equals the starting speed, so the jerk fades out in about one second whatever its
// strength: at 6 units a second it lifts the hook about 3 units. Another call restarts it at full
// speed.
void PlayerHook::hooking() {
    m_hookSpeed = fishing().fishingHook.hookingSpeed;
    m_hookSpeedDamp = m_hookSpeed;
}

// Touching the named layer stops the sinking only; the strike and the reel can still move the hook
// off the ground.
void PlayerHook::onCollisionEnter(const Engine::Collision& collision) {
    if (!collision.object || collision.object->layer() != Engine::LayerMask::nameToLayer(m_colLayerName)) return;
    m_canSink = false;
    Corvex::Console::trace("ColGroundEnter");
}

void PlayerHook::onCollisionExit(const Engine::Collision& collision) {
    if (!collision.object || collision.object->layer() != Engine::LayerMask::nameToLayer(m_colLayerName)) return;
    m_canSink = true;
    Corvex::Console::trace("ColGroundExit");
}

void PlayerHook::updateHookDirection() {
    Engine::Transform* model = m_hook.get();
    Engine::Rigidbody* tip = rodTip();
    if (!model || !tip) return;
    const Engine::Vector3 d = model->position() - tip->position();
    // A hook down and to the right of the tip at -45 degrees is turned by 45, so it stays in line
    // with the fishing line.
    model->setEulerAngles({0.0f, 0.0f, degreesOf(d) + 90.0f});
}

void PlayerHook::updateHangedRotDummyDistance() {
    Engine::Transform* bob = m_hangedRotDummy.get();
    if (!bob) return;
    auto* bobBody = bob->object()->getComponent<Engine::Rigidbody>();
    auto* bobJoint = bob->object()->getComponent<Engine::ConfigurableJoint>();
    Engine::Rigidbody* anchor = bobJoint ? bobJoint->connectedBody() : nullptr;
    if (!bobBody || !anchor) return;
    const float limit = bobJoint->linearLimit().limit;
    const Engine::Vector3 from = anchor->position();
    const Engine::Vector3 to = bobBody->position();
    // Within the limit the bob is left to physics. Beyond it, the bob is put back on the limit
    // along its own direction from the anchor.
    if ((to.xy() - from.xy()).magnitude() <= limit) return;
    const Engine::Vector3 placed = from + unit(to - from) * limit;
    bob->setPosition(placed);
    bobBody->setPosition(placed);
}

void PlayerHook::updateHangedDummyDirection() {
    Engine::Transform* bob = m_hangedRotDummy.get();
    Engine::Transform* dummy = m_hangedDummy.get();
    if (!bob || !dummy) return;
    auto* bobBody = bob->object()->getComponent<Engine::Rigidbody>();
    auto* bobJoint = bob->object()->getComponent<Engine::ConfigurableJoint>();
    Engine::Rigidbody* anchor = bobJoint ? bobJoint->connectedBody() : nullptr;
    if (!bobBody || !anchor) return;
    dummy->setEulerAngles({0.0f, 0.0f, degreesOf(bobBody->position() - anchor->position()) + 90.0f});
}

// Places the bob and the dummy along the fish's own direction before attaching it, so the fish
// starts hanging from the way it was facing.
void PlayerHook::hang(Engine::Component* fish) {
    auto* hooked = dynamic_cast<HookedFish*>(fish);
    Engine::Transform* dummy = m_hangedDummy.get();
    Engine::Transform* bob = m_hangedRotDummy.get();
    Engine::Transform* fishT = hooked ? hooked->fishTransform() : nullptr;
    // Checked before anything is changed, so a refused fish leaves the one already recorded in
    // place.
    if (!hooked || !fishT || !dummy || !bob) {
        Corvex::Console::error("Failed hang(), no fish or no hanging dummies");
        return;
    }
    m_hangedFish = Engine::Ref<Engine::Component>(fish);
    Engine::Vector3 head = hooked->headPosition();
    head.z = 0.0f;
    const Engine::Vector3 fishPos = fishT->position();
    const Engine::Vector3 h = unit(head - fishPos);
    auto* bobBody = bob->object()->getComponent<Engine::Rigidbody>();
    // A temporary place 5 units beyond the fish on the head's side, used to work out the dummy's
    // angle. The bob then moves to 1.5 units from the dummy.
    const Engine::Vector3 bobPos = fishPos + h * 5.0f;
    if (bobBody) bobBody->setPosition(bobPos);
    else bob->setPosition(bobPos);
    dummy->setEulerAngles({0.0f, 0.0f, degreesOf(fishPos - bobPos) + 90.0f});
    bob->setPosition(dummy->position() + unit(hooked->headPosition() - bobPos) * 1.5f);
    if (bobBody) bobBody->setPosition(bob->position());
    // The head sits on the hanging point.
    const Engine::Vector3 shift = dummy->position() - hooked->headPosition();
    // With the head at (3, 2), the dummy at (5, 6) and the fish at (1, 2), the shift is (2, 4):
    // the fish moves to (3, 6) and its head lands on (5, 6). In depth, the fish's own z is added
    // to the dummy's.
    Engine::Vector3 moved = fishPos;
    moved.x += shift.x;
    moved.y += shift.y;
    moved.z = dummy->position().z + fishPos.z;
    fishT->setPosition(moved);
    fishT->setParent(dummy, true);
}

void PlayerHook::setColorBySizeType(eSizeType type) {
    const Engine::Color c = fishing().baitGradeColor.getColor(type);
    if (auto* bait = m_meshBait.get()) bait->material()->setColor(std::string(eShaderPropertyName::Color), c);
    if (auto* trail = m_hookTrail.get()) {
        Engine::Color clear = c;
        clear.a = 0.0f;
        trail->setStartColor(clear);
        trail->setEndColor(clear);
    }
}

void PlayerHook::setEnableBaitMesh(bool enable) {
    if (auto* bait = m_meshBait.get()) bait->setEnabled(enable);
}

void PlayerHook::setActiveHookTrail(bool active) {
    if (auto* trail = m_hookTrail.get()) trail->object()->setActive(active);
}

void PlayerHook::setActiveBaitGuardEffect(bool active) {
    if (auto* o = m_objBaitGuard.get()) o->setActive(active);
}

void PlayerHook::setActiveHideBaitEffect(bool active) {
    auto* bait = m_meshBait.get();
    if (!bait) return;
    auto material = bait->material();
    // A running blink has to end before the colour is set, or it would go on changing the alpha.
    Engine::Tweens::kill(material);
    Player* player = m_player.get();
    PlayerRigController* controller = player ? player->playerController() : nullptr;
    // Restores the full colour, because a stopped fade leaves the bait at whatever alpha it had
    // reached.
    setColorBySizeType(controller ? controller->curBaitSize() : eSizeType::None);
    // Fades out in 0.3 seconds and back in another 0.3, and repeats until the next call here stops
    // it.
    if (active)
        Engine::Tweens::materialFade(material, std::string(eShaderPropertyName::Color), 0.0f, 0.3f)
            .setEase(Engine::Ease::Linear)
            .setLoops(-1, Engine::LoopType::Yoyo);
}

// A new call replaces the running timer, so the hiding lasts `sec` from the latest call and an
// older timer can't end it early. This sets the flag only; the blink is started by
// setActiveHideBaitEffect.
void PlayerHook::setActiveHideEffect(bool execute, float sec) {
    if (!m_coExcuteHide.empty()) stopRoutine(m_coExcuteHide);
    m_coExcuteHide = {};
    if (!execute) {
        m_isHide = false;
        return;
    }
    m_isHide = true;
    m_coExcuteHide = startRoutine(coHide(Engine::Ref<PlayerHook>(this), sec));
}

Engine::Routine PlayerHook::coHide(Engine::Ref<PlayerHook> self, float sec) {
    co_await Engine::waitForSeconds(sec);
    if (PlayerHook* h = self.get()) {
        h->m_isHide = false;
        // Forgets the finished routine, so the next call doesn't try to stop it.
        h->m_coExcuteHide = {};
        h->setActiveHideBaitEffect(false);
    }
}

void PlayerHook::setWaterTrailEmmision(float value) {
    if (auto* p = m_waterTrailParticle.get()) p->setEmissionRateOverTime(value);
}

void PlayerHook::setSinker(int resId) {
    // The same sinker is kept while its object lives. If the object is gone, the same id builds it
    // again; 0 takes the sinker off.
    if (resId == m_sinkerResId && (resId == 0 || m_objSinker.get())) return;
    if (Engine::Object* old = m_objSinker.get()) Engine::Object::destroy(old);
    m_objSinker = {};
    m_sinkerResId = 0;
    if (resId == 0) return;
    Engine::Transform* dummy = m_sinkerDummy.get();
    // Without a sinker dummy the model is attached to the hook's own object.
    Engine::Object* model = FishingAssets::instantiateResource(resId, dummy ? dummy->object() : object());
    m_objSinker = Engine::Ref<Engine::Object>(model);
    m_sinkerResId = resId;
}

// Acts in Idle and Reeling only. In Idle a hook farther away than the default length is brought
// back along its direction: with a limit of 5, one at 8 is placed at 5.
void PlayerHook::updateHookDistance() {
    Engine::Rigidbody* tip = rodTip();
    Engine::Rigidbody* body = m_rigidbody.get();
    if (!tip || !body) return;
    const auto state = static_cast<eState>(m_stateFunc.curType());
    const Engine::Vector3 from = tip->position();
    if (state == eState::Idle) {
        const float limit = fishing().fishingLine.defaultFishLineDistance;
        if (Engine::Vector3::distance(from, body->position()) > limit)
            body->setPosition(from + unit(body->position() - from) * limit);
    } else if (state == eState::Reeling) {
        const float d = Engine::Vector3::distance(from, body->position());
        // Casting left the joint without a real limit; this ties it to the current length, so the
        // line can't run out beyond where the hook is.
        setHookLimit(d);
        body->setPosition(from + unit(body->position() - from) * d);
    }
}

Player* PlayerHook::player() const { return m_player.get(); }

Engine::Vector3 PlayerHook::velocity() const {
    auto* body = m_rigidbody.get();
    return body ? body->velocity() : Engine::Vector3::zero();
}

void PlayerHook::setVelocity(Engine::Vector3 v) {
    if (auto* body = m_rigidbody.get()) body->setVelocity(v);
}

Engine::Vector3 PlayerHook::position() const { return transform()->position(); }

// Changes x and y and keeps the depth. It moves the transform alone; the body has its own setter.
void PlayerHook::setPosition(Engine::Vector3 p) {
    Engine::Vector3 cur = transform()->position();
    cur.x = p.x;
    cur.y = p.y;
    transform()->setPosition(cur);
}

Engine::Vector3 PlayerHook::rigidBodyPosition() const {
    auto* body = m_rigidbody.get();
    return body ? body->position() : transform()->position();
}

void PlayerHook::setRigidBodyPosition(Engine::Vector3 p) {
    if (auto* body = m_rigidbody.get()) body->setPosition(p);
}

namespace {
// The dummies and the hook model arrive as objects but are stored as transforms, so they go
// through setters. A null object gives an empty reference, which awake() reports by name.
const Engine::TemplateFields<PlayerHook> kTemplateFields =
    Engine::TemplateFields<PlayerHook>("PlayerHook")
        .field("m_objBaitGuard", &PlayerHook::m_objBaitGuard)
        .field("m_waterTrailParticle", &PlayerHook::m_waterTrailParticle)
        .field("m_rigidbody", &PlayerHook::m_rigidbody)
        .field("m_configurableJoint", &PlayerHook::m_configurableJoint)
        .setter<Engine::Object*>("m_hangedDummy", [](PlayerHook& c, Engine::Object* o) { c.m_hangedDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .setter<Engine::Object*>("m_hangedRotDummy", [](PlayerHook& c, Engine::Object* o) { c.m_hangedRotDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .field("m_meshBait", &PlayerHook::m_meshBait)
        .setter<Engine::Object*>("m_hook", [](PlayerHook& c, Engine::Object* o) { c.m_hook = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); })
        .field("m_hookTrail", &PlayerHook::m_hookTrail)
        .setter<Engine::Object*>("m_sinkerDummy", [](PlayerHook& c, Engine::Object* o) { c.m_sinkerDummy = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr); });
}  // namespace
