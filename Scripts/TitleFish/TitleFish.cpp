/*
 * Moves a fish along x and destroys its object when its skeleton animation completes or its
 * lifetime runs out, whichever comes first.
 */
#include "Scripts/TitleFish/TitleFish.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SkeletonAnimation.h"
#include "Engine/Resources/TemplateType.h"

void TitleFish::start() {
    // A skeleton on the fish (or below it) ends the swim when its animation completes.
    Engine::SkeletonAnimation* skeleton = object()->getComponentInChildren<Engine::SkeletonAnimation>();
    if (!skeleton) return;
    // The listener goes through a Ref and checks it, because the animation may complete when the
    // fish no longer exists.
    Engine::Ref<TitleFish> self(this);
    m_listener = skeleton->state().addCompleteListener([self](const auto&) {
        if (TitleFish* fish = self.get()) fish->onComplete();
    });
}

void TitleFish::update() {
    const float dt = Engine::Time::deltaTime();
    if (m_swimSpeed != 0.0f) object()->transform()->translate({m_swimSpeed * dt, 0.0f, 0.0f});
    // A lifetime of 0 or less sets no time limit, leaving the end to the animation.
    if (m_lifeTime <= 0.0f) return;
    m_elapsed += dt;
    if (m_elapsed >= m_lifeTime) {
        // Zeroing the lifetime makes later updates return above, so the timer fires only once.
        m_lifeTime = 0.0f;
        onComplete();
    }
}

void TitleFish::onComplete() {
    if (Engine::Object* self = object()) Engine::Object::destroy(self);
}

namespace {
const Engine::TemplateFields<TitleFish> kTemplateFields =
    Engine::TemplateFields<TitleFish>("TitleFish")
        .field("m_swimSpeed", &TitleFish::m_swimSpeed)
        .field("m_lifeTime", &TitleFish::m_lifeTime)
        .method("onComplete", &TitleFish::onComplete);
}  // namespace
