/*
 * Drives an animation state from the component's life cycle: start() plays the starting animation
 * on track 0 and update() advances the tracks. Setting another starting animation leaves the
 * running tracks alone until initialize() is called.
 */
#include "Engine/UI/SkeletonGraphic.h"

#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

void SkeletonGraphic::start() {
    // An animation already on track 0 is kept, since initialize() would clear it.
    if (!m_startingAnimation.empty() && !m_state.current(0)) initialize();
}

void SkeletonGraphic::update() {
    float dt = m_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A 0.02 s frame at time scale 2 advances the tracks by 0.04 s; scale 0 freezes them.
    m_state.update(dt * m_timeScale);
}

void SkeletonGraphic::setStartingAnimation(std::string name, bool loop) {
    m_startingAnimation = std::move(name);
    m_startingLoop = loop;
}

void SkeletonGraphic::initialize() {
    // Clearing comes first and unconditionally, so without a name or data the tracks end up empty.
    m_state.clearTracks();
    if (!m_startingAnimation.empty() && m_state.data()) m_state.setAnimation(0, m_startingAnimation, m_startingLoop);
}

std::string SkeletonGraphic::animationName() const {
    SkeletonAnimationState::Entry e = m_state.current(0);
    return e ? e->animationName : std::string();
}

namespace {
// The skeleton is written in the template as the world skeleton's is (SkeletonData::readLines).
const TemplateFields<SkeletonGraphic> kTemplateFields =
    TemplateFields<SkeletonGraphic>("SkeletonGraphic")
        .base<Graphic>()
        .setter<std::vector<std::string>>(
            "skeleton", [](SkeletonGraphic& g, std::vector<std::string> lines) { g.setSkeletonData(SkeletonData::readLines(lines)); })
        .setter<std::string>("startingAnimation", [](SkeletonGraphic& g, std::string name) { g.setStartingAnimation(std::move(name), g.startingLoop()); })
        .setter<bool>("startingLoop", [](SkeletonGraphic& g, bool loop) { g.setStartingAnimation(g.startingAnimation(), loop); })
        .field("timeScale", &SkeletonGraphic::setTimeScale)
        .field("unscaledTime", &SkeletonGraphic::setUnscaledTime);
}  // namespace

}  // namespace Engine
