/*
 * Replays the flock's animation after a pause each time it completes.
 */
#include "Scripts/Day/FishFlockMapObject.h"

#include <string>

#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Resources/TemplateType.h"

void FishFlockMapObject::start() {
    Engine::SkeletonAnimation* skeleton = m_skeleton.get();
    if (!skeleton) return;
    // The listener holds a Ref instead of this, so a completion that arrives after the flock is
    // destroyed starts no routine.
    Engine::Ref<FishFlockMapObject> self(this);
    m_listener = skeleton->state().addCompleteListener([self](const auto&) {
        if (FishFlockMapObject* flock = self.get()) flock->startRoutine(coReplay(self));
    });
}

void FishFlockMapObject::onDestroy() {
    if (Engine::SkeletonAnimation* skeleton = m_skeleton.get(); skeleton && m_listener)
        skeleton->state().removeListener(m_listener);
    m_listener = 0;
}

Engine::Routine FishFlockMapObject::coReplay(Engine::Ref<FishFlockMapObject> self) {
    co_await Engine::waitForSeconds(self.get() ? self->m_delay : 0.0f);
    // Looked up again after the wait, as the flock may have been destroyed in the meantime.
    FishFlockMapObject* flock = self.get();
    if (!flock) co_return;
    if (Engine::SkeletonAnimation* skeleton = flock->m_skeleton.get()) {
        const std::string name = skeleton->animationName();
        // Played without looping, so it completes once and the listener begins the next wait: a 2
        // second animation with a delay of 5 replays about every 7 seconds.
        skeleton->setAnimation(0, name, false);
    }
}

namespace {
const Engine::TemplateFields<FishFlockMapObject> kTemplateFields =
    Engine::TemplateFields<FishFlockMapObject>("FishFlockMapObject")
        .field("m_delay", &FishFlockMapObject::m_delay)
        .field("m_skeleton", &FishFlockMapObject::m_skeleton);
}  // namespace
