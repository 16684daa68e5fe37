/*
 * Plays a group of particle systems at a position and, if asked, starts a routine that waits for
 * the longest duration and then ends the effect. AutoStop only switches the systems off, while
 * AutoDestroy goes through the inherited Dispose. Systems are off from awake until play, and
 * pushPool switches them off again.
 */
#include "Corvex/Pattern/ParticlePool.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Corvex {

void ParticlePool::awake() { setActiveSystems(false); }

void ParticlePool::play(Engine::Vector3 position, ePlay playStatus) {
    transform()->setPosition(position);
    // Comes before the play calls, because systems on other objects were left inactive by awake or
    // the last stop.
    setActiveSystems(true);
    for (auto& ref : m_particleSystems)
        if (auto* ps = ref.get()) ps->play();
    switch (playStatus) {
        case ePlay::AutoStop:
            startRoutine(coAutoStop(getPlayTime()));
            break;
        case ePlay::AutoDestroy:
            startRoutine(coAutoDestroy(getPlayTime()));
            break;
        case ePlay::None:
            break;
    }
}

float ParticlePool::getPlayTime() const {
    Console::check(!m_particleSystems.empty(), "m_particleSystems is empty");
    float longest = 0.0f;
    // Durations of 0.5, 2.0 and 1.2 give 2.0; references to destroyed systems are skipped.
    for (auto& ref : m_particleSystems)
        if (auto* ps = ref.get()) longest = std::max(longest, ps->duration());
    return longest;
}

void ParticlePool::pushPool() { setActiveSystems(false); }

void ParticlePool::setActiveSystems(bool active) {
    for (auto& ref : m_particleSystems) {
        auto* ps = ref.get();
        if (!ps) continue;
        // Switching on does nothing for a system on the pool's own object, which play starts
        // directly.
        if (ps->object() != object()) {
            ps->object()->setActive(active);
        } else if (!active) {
            // A system on the pool's own object: switching the object off would also end this component.
            ps->stop(Engine::ParticleSystem::eStopBehavior::StopEmittingAndClear);
        }
    }
}

Engine::Routine ParticlePool::coAutoStop(float seconds) {
    co_await Engine::waitForSeconds(seconds);
    setActiveSystems(false);
}

Engine::Routine ParticlePool::coAutoDestroy(float seconds) {
    co_await Engine::waitForSeconds(seconds);
    Dispose(true);
}

}  // namespace Corvex
