/*
 * Plays a sprite that grows, climbs and fades, then disposes of itself when the climb completes.
 * Calling play again is allowed: it stops the running tweens and resets colour, position and scale
 * first. Dispose stops the same tweens before the base class takes over.
 */
#include "Scripts/Effect/GoldCollectEffect.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"

// A missing sprite is reported here once; stopTweens and play test for it again and do nothing
// without it.
void GoldCollectEffect::awake() { Corvex::Console::check(m_sprite.get() != nullptr, "GoldCollectEffect m_sprite is null"); }

void GoldCollectEffect::stopTweens() {
    Engine::SpriteRenderer* sprite = m_sprite.get();
    if (!sprite) return;
    // The fade is keyed to the sprite and the two movements to its transform, so both targets have
    // to be killed.
    Engine::Tweens::kill(sprite);
    Engine::Tweens::kill(sprite->transform());
}

void GoldCollectEffect::play() {
    Engine::SpriteRenderer* sprite = m_sprite.get();
    if (!sprite) return;
    stopTweens();
    sprite->setColor(Engine::Color(1, 1, 1, 1));
    Engine::Transform* t = sprite->transform();
    t->setLocalPosition(Engine::Vector3::zero());
    t->setLocalScale(Engine::Vector3::zero());
    // The fade ends at 0.4 + 1.0 = 1.4, before the rise ends at 1.7, so the sprite is already
    // transparent when it is disposed of.
    Engine::Tweens::fade(sprite, 0.0f, 1.0f).setDelay(0.4f).setEase(Engine::Ease::OutQuad).setUnscaledTime();
    Engine::Tweens::scale(t, 0.3f, 0.6f).setEase(Engine::Ease::OutBack).setUnscaledTime();
    // The callback captures a Ref and tests it, so it does nothing if the effect no longer exists
    // when the rise completes.
    Engine::Ref<GoldCollectEffect> self(this);
    Engine::Tweens::localMoveY(t, 1.25f, 1.7f).setEase(Engine::Ease::OutQuart).setUnscaledTime().onComplete([self] {
        if (GoldCollectEffect* e = self.get()) e->Dispose();
    });
}

void GoldCollectEffect::Dispose(bool disposing) {
    if (disposing) stopTweens();
    GameBasePool::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<GoldCollectEffect> kTemplateFields =
    Engine::TemplateFields<GoldCollectEffect>("GoldCollectEffect").field("m_sprite", &GoldCollectEffect::m_sprite);
}  // namespace
