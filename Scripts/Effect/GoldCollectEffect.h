#pragma once
// The rising coin over an aquarium fish whose gold can be collected; hands itself back when its rise ends.
// Its tweens run on unscaled time, so it plays while game time is stopped.
#include "Engine/Core/Ref.h"
#include "Scripts/Pool/GameBasePool.h"

namespace Engine {
class SpriteRenderer;
}

class GoldCollectEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;

    void awake() override;
    void play();

    // Set on the template.
    Engine::Ref<Engine::SpriteRenderer> m_sprite;

protected:
    void Dispose(bool disposing) override;

private:
    void stopTweens();
};
