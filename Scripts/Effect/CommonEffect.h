#pragma once
// A pooled one-shot effect that hands itself back to its pool once it has lived its duration of scaled
// game time; a negative duration lives until something disposes it. Every pop starts a new life.
#include "Scripts/Pool/GameBasePool.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Object;
}

class CommonEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;

    void awake() override;
    void onEnable() override;

    // Places the effect: a UI effect under the root canvas at the world point's canvas place, any other at
    // the world position; then rotation (Euler degrees) and scale.
    virtual void initialize(Engine::Vector3 position, Engine::Vector3 rotation, Engine::Vector3 scale);

    Engine::Object* effect() const { return m_effect.get(); }
    float duration() const { return m_duration; }
    float sumDelta() const { return m_sumDelta; }

    // Set on the template.
    Engine::Ref<Engine::Object> m_effect;
    float m_duration = 1.0f;

protected:
    void Dispose(bool disposing) override;

private:
    static Engine::Routine coUpdate(Engine::Ref<CommonEffect> self);

    float m_sumDelta = 0.0f;
    Engine::RoutineHandle m_coUpdate;
};
