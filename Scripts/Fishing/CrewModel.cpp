/*
 * Plays a costume's skeleton animations and passes its casting event on to an action. initialize
 * subscribes to the skeleton and starts idle; unsubscribe ends that link and is reached from both
 * onDestroy and Dispose.
 */
#include "Scripts/Fishing/CrewModel.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Scripts/Constant/StringKeys.h"

void CrewModel::awake() {
    Corvex::Console::check(m_rodEndRigidbody.get() != nullptr, "CrewModel m_rodEndRigidbody is null");
    Corvex::Console::check(m_skeleton.get() != nullptr, "CrewModel m_skeleton is null");
}

void CrewModel::initialize() {
    Engine::SkeletonAnimation* skeleton = m_skeleton.get();
    if (!skeleton) return;
    // Drops an earlier listener first, so a second initialize does not make one cast fire the
    // action twice.
    unsubscribe();
    // The listener holds a Ref, not this, and tests it on each event, since the model may be gone
    // by then.
    Engine::Ref<CrewModel> self(this);
    m_eventListener = skeleton->state().addEventListener(
        [self](const Engine::SkeletonAnimationState::Entry&, const Engine::SkeletonEventKey& key) {
            CrewModel* model = self.get();
            if (!model || key.name != eCrewAniEvent::Casting) return;
            // A copy: the action may replace itself.
            if (Action action = model->m_onCasting) action();
        });
    setAni(eCrewAni::Idle);
}

void CrewModel::setAni(std::string_view name) {
    Engine::SkeletonAnimation* skeleton = m_skeleton.get();
    if (!skeleton) return;
    // Idle and Reeling repeat; other names play once. Hook, for example, plays once on track 0 and
    // Idle is then queued behind it as a loop.
    const bool loop = name == eCrewAni::Idle || name == eCrewAni::Reeling;
    skeleton->setAnimation(0, name, loop);
    // The strike's jerk returns to idle by itself.
    if (name == eCrewAni::Hook) skeleton->addAnimation(0, eCrewAni::Idle, true, 0.0f);
}

std::string CrewModel::animationName() const {
    Engine::SkeletonAnimation* skeleton = m_skeleton.get();
    return skeleton ? skeleton->animationName() : std::string();
}

void CrewModel::unsubscribe() {
    // 0 means not subscribed. Resetting to it makes repeated calls harmless, as when Dispose is
    // followed by onDestroy.
    if (m_eventListener == 0) return;
    if (Engine::SkeletonAnimation* skeleton = m_skeleton.get()) skeleton->state().removeListener(m_eventListener);
    m_eventListener = 0;
}

void CrewModel::onDestroy() { unsubscribe(); }

void CrewModel::Dispose(bool disposing) {
    DisposableBehaviour::Dispose(disposing);
    if (!disposing) return;
    // Detached before the object is destroyed, while the skeleton can still be reached.
    unsubscribe();
    Engine::Object::destroy(object());
}

namespace {
// The strings are the registered field names; renaming a member does not rename them.
const Engine::TemplateFields<CrewModel> kTemplateFields = Engine::TemplateFields<CrewModel>("CrewModel")
                                                             .field("m_rodEndRigidbody", &CrewModel::m_rodEndRigidbody)
                                                             .field("m_skeleton", &CrewModel::m_skeleton);
}  // namespace
