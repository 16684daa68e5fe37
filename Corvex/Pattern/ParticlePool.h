#pragma once
// A pooled particle effect that can switch itself off, or go back to its pool, once it has played.
#include <vector>

#include "Corvex/Pattern/BasePool.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/ParticleSystem.h"

namespace Corvex {

class ParticlePool : public BasePool {
public:
    enum class ePlay { None = 0, AutoDestroy = 1, AutoStop = 2 };

    void awake() override;

    void play(Engine::Vector3 position, ePlay playStatus);
    // The longest duration among the systems (0 without any).
    float getPlayTime() const;

    // Set by the template.
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_particleSystems;

protected:
    void pushPool() override;

private:
    void setActiveSystems(bool active);
    Engine::Routine coAutoStop(float seconds);
    Engine::Routine coAutoDestroy(float seconds);
};

}  // namespace Corvex
