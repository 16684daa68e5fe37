/*
 * Moves and zooms the main camera according to the current state. initialize must run first: it
 * sets the default size, fills the state table and subscribes to the camera events. A state
 * change, by event or by a direct setStateCase call, stores the target and runs the state's entry
 * step, which may snap the position or start a zoom. frameLateUpdate then runs the state's follow
 * step. Zooms are tweens on the camera object, so each new one first kills the one still running.
 */
#include "Scripts/Camera/CameraController.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageEffect.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/EventBus/FishingEventArgs.h"

void CameraController::initialize() {
    if (Engine::Camera* camera = m_mainCamera.get()) camera->setOrthographicSize(m_defaultCameraSize);
    else Corvex::Console::check(false, "CameraController m_mainCamera is null");
    m_stateFunc.initialize();
    // The state table keeps these callbacks, so they hold a Ref and look the controller up on each
    // call.
    Engine::Ref<CameraController> self(this);
    auto followAction = [self] {
        if (CameraController* c = self.get()) c->follow();
    };
    // Wraps a member function without parameters as an entry callback; the state arguments are
    // dropped.
    auto entry = [self](void (CameraController::*f)()) {
        return [self, f](const Corvex::StateArgs&) {
            if (CameraController* c = self.get()) (c->*f)();
        };
    };
    auto key = [](eCamera s) { return static_cast<int>(s); };
    // None and ReelingEnd get no follow step, so the camera is not pulled along while either is
    // current.
    m_stateFunc.addCase(key(eCamera::None), Corvex::StateFunctionCase(entry(&CameraController::snapToTarget)));
    m_stateFunc.addCase(key(eCamera::Follow), Corvex::StateFunctionCase({}, followAction));
    m_stateFunc.addCase(key(eCamera::CastingReady),
                        Corvex::StateFunctionCase(entry(&CameraController::beginCastingReady), followAction));
    m_stateFunc.addCase(key(eCamera::Casting), Corvex::StateFunctionCase(
                                                   [self](const Corvex::StateArgs& args) {
                                                       if (CameraController* c = self.get()) c->beginCasting(args);
                                                   },
                                                   followAction));
    m_stateFunc.addCase(key(eCamera::Move), Corvex::StateFunctionCase({}, followAction));
    m_stateFunc.addCase(key(eCamera::Idle), Corvex::StateFunctionCase({}, followAction));
    m_stateFunc.addCase(key(eCamera::ReelingEnd), Corvex::StateFunctionCase(entry(&CameraController::beginReelingEnd)));

    // Releases subscriptions from an earlier initialize before new ones are made.
    removeListeners();
    using Corvex::Events::EventManager;
    // Both handlers hold a bare this, so they depend on onDestroy releasing the subscriptions.
    m_setBlur = EventManager::subscribe<CameraSetBlurEventArgs>(
        eCameraEvent::SetBlur, this, [this](const CameraSetBlurEventArgs& blur) { setActiveBlur(blur.active, blur.useTimeStop); });
    m_changeState = EventManager::subscribe<CameraChangeStateEventArgs>(
        eCameraEvent::ChangeState, this, [this](const CameraChangeStateEventArgs& change) {
            setStateCase(change.state, change.target.get(), change.args);
        });
}

void CameraController::removeListeners() {
    m_setBlur.reset();
    m_changeState.reset();
}

void CameraController::onDestroy() { removeListeners(); }

void CameraController::setStateCase(eCamera state, Engine::Transform* target, const Corvex::StateArgs& args) {
    // A null target keeps the previous one. The target is stored before setCase because entry
    // steps such as snapToTarget read it.
    if (target) m_target = Engine::Ref<Engine::Transform>(target);
    m_stateFunc.setCase(static_cast<int>(state), args);
}

void CameraController::setActiveBlur(bool active, bool useTimeStop) {
    m_isBlurred = active;
    // Unblurring sets the scale to 1, whatever it was before. Pass the same flag both times:
    // blurring with it and unblurring without it leaves time stopped.
    if (useTimeStop) Engine::Time::setTimeScale(active ? 0.0f : 1.0f);
    if (Engine::BoxBlur* blur = m_mainCameraBoxBlur.get()) blur->setEnabled(m_isBlurred);
}

void CameraController::setForceCameraPosition(Engine::Vector3 position) {
    Engine::Camera* camera = m_mainCamera.get();
    if (!camera) return;
    // Starts from the camera's own position so that its z survives; the z passed in is ignored.
    Engine::Vector3 p = camera->transform()->position();
    p.x = position.x;
    p.y = position.y;
    camera->transform()->setPosition(p);
}

void CameraController::frameLateUpdate() {
    // Without a target no state step runs at all.
    if (!m_target.get()) return;
    m_stateFunc.update();
}

void CameraController::follow() {
    Engine::Camera* camera = m_mainCamera.get();
    Engine::Transform* target = m_target.get();
    if (!camera || !target) return;
    Engine::Transform* t = camera->transform();
    const Engine::Vector3 current = t->position();
    const Engine::Vector3 goal = target->position();
    if ((current - goal).sqrMagnitude() < 1e-10f) return;
    const float dt = Engine::Time::deltaTime();
    Engine::Vector3 p = current;
    // smoothDamp reads and rewrites the speed it is given, so m_velocity has to last between
    // frames, one component for each axis.
    p.x = Engine::Mathf::smoothDamp(current.x, goal.x, m_velocity.x, kFollowSmoothTime, Engine::Mathf::Infinity, dt);
    p.y = Engine::Mathf::smoothDamp(current.y, goal.y, m_velocity.y, kFollowSmoothTime, Engine::Mathf::Infinity, dt);
    t->setPosition(p);
}

void CameraController::snapToTarget() {
    Engine::Camera* camera = m_mainCamera.get();
    Engine::Transform* target = m_target.get();
    if (!camera || !target) return;
    // Ends a running zoom too; the size stays wherever that zoom had got to.
    Engine::Tweens::kill(camera);
    setForceCameraPosition(target->position());
}

void CameraController::beginCastingReady() {
    Engine::Camera* camera = m_mainCamera.get();
    if (!camera) return;
    Engine::Tweens::kill(camera);
    Engine::Tweens::orthoSize(camera, m_castingReadyCameraSize, 0.3f).setEase(Engine::Ease::OutQuart);
}

void CameraController::beginCasting(const Corvex::StateArgs& args) {
    if (args.empty()) {
        Corvex::Console::check(false, "beginCasting argument length is 0");
        return;
    }
    Engine::Camera* camera = m_mainCamera.get();
    if (!camera) return;
    // The flight time, as a float (or any number).
    float d = 0.0f;
    // The argument's type must match exactly, so float, double and int are tried in turn. Any
    // other type logs an error and leaves d at 0, which makes both zooms below zero seconds long.
    if (const float* f = Corvex::stateArg<float>(args, 0)) d = *f;
    else if (const double* g = Corvex::stateArg<double>(args, 0)) d = static_cast<float>(*g);
    else if (const int* i = Corvex::stateArg<int>(args, 0)) d = static_cast<float>(*i);
    else Corvex::Console::error("beginCasting argument is not a number");
    Engine::Tweens::kill(camera);
    Engine::Ref<CameraController> self(this);
    // The whole zoom scales with d. For d = 2 it widens for 0.6 s, waits 0.8 s, then narrows for
    // 1.4 s, ending 2.8 s after the start.
    Engine::Tweens::orthoSize(camera, m_maxCastingCameraSize, 0.3f * d)
        .setEase(Engine::Ease::OutQuart)
        .onComplete([self, d] {
            // This runs after the first zoom, when controller or camera may be gone, so both are
            // looked up again.
            CameraController* c = self.get();
            Engine::Camera* cam = c ? c->m_mainCamera.get() : nullptr;
            if (!cam) return;
            Engine::Tweens::orthoSize(cam, c->m_reelingCameraSize, 0.7f * d)
                .setDelay(0.4f * d)
                .setEase(Engine::Ease::OutQuart);
        });
}

void CameraController::beginReelingEnd() {
    Engine::Camera* camera = m_mainCamera.get();
    if (!camera) return;
    if (camera->orthographicSize() == m_defaultCameraSize) return;
    Engine::Tweens::kill(camera);
    Engine::Tweens::orthoSize(camera, m_defaultCameraSize, 0.7f).setEase(Engine::Ease::OutQuart);
    // Moves on to Idle at once, from inside this state's own entry step, so that following resumes
    // while the zoom is still running.
    if (Engine::Transform* target = m_target.get()) setStateCase(eCamera::Idle, target);
}

namespace {
// The quoted names are the ones template data uses, so they must stay in step with that data when
// a member is renamed.
const Engine::TemplateFields<CameraController> kTemplateFields =
    Engine::TemplateFields<CameraController>("CameraController")
        .field("m_mainCamera", &CameraController::m_mainCamera)
        .field("m_mainCameraBoxBlur", &CameraController::m_mainCameraBoxBlur)
        .field("m_defaultCameraSize", &CameraController::m_defaultCameraSize)
        .field("m_maxCastingCameraSize", &CameraController::m_maxCastingCameraSize)
        .field("m_reelingCameraSize", &CameraController::m_reelingCameraSize)
        .field("m_castingReadyCameraSize", &CameraController::m_castingReadyCameraSize);
}  // namespace
