#include "Engine/UI/SkeletonGraphic.h"

#include "Engine/Core/Time.h"

namespace Engine {

void SkeletonGraphic::start() {
    if (!m_startingAnimation.empty() && !m_state.current(0)) initialize();
}

void SkeletonGraphic::update() {
    float dt = m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    m_state.update(dt * m_timeScale);
}

void SkeletonGraphic::setStartingAnimation(std::string name, bool loop) {
    m_startingAnimation = std::move(name);
    m_startingLoop = loop;
}

void SkeletonGraphic::initialize() {
    m_state.clearTracks();
    if (!m_startingAnimation.empty() && m_state.data()) m_state.setAnimation(0, m_startingAnimation, m_startingLoop);
}

std::string SkeletonGraphic::animationName() const {
    SkeletonAnimationState::Entry e = m_state.current(0);
    return e ? e->animationName : std::string();
}

}  // namespace Engine
