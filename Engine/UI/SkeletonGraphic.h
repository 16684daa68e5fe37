#pragma once
// The skeletal-animation stand-in drawn on a canvas (windows that show a fish): the same tracks and
// notices as the world skeleton, laid out in its rect.
#include <memory>
#include <string>

#include "Engine/Render/SkeletonAnimationState.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class SkeletonGraphic : public Graphic {
public:
    void start() override;
    void update() override;

    void setSkeletonData(std::shared_ptr<const SkeletonData> data) { m_state.setData(std::move(data)); }
    const SkeletonData* skeletonData() const { return m_state.data(); }
    SkeletonAnimationState& state() { return m_state; }

    const std::string& startingAnimation() const { return m_startingAnimation; }
    void setStartingAnimation(std::string name, bool loop = true);
    bool startingLoop() const { return m_startingLoop; }
    // Starts over with the current data: tracks cleared, the starting animation played.
    void initialize();
    std::string animationName() const;

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float s) { m_timeScale = s; }
    bool unscaledTime() const { return m_unscaled; }
    void setUnscaledTime(bool u) { m_unscaled = u; }

private:
    SkeletonAnimationState m_state;
    std::string m_startingAnimation;
    bool m_startingLoop = true;
    float m_timeScale = 1.0f;
    bool m_unscaled = false;
};

}  // namespace Engine
