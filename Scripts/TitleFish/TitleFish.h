#pragma once
// The fish that swims across the screen when the single game opens; it removes itself when its animation
// ends (its skeleton's completion, or onComplete bound by its template). A fish without a skeleton swims at
// m_swimSpeed and ends after m_lifeTime seconds.
#include "Engine/Core/Component.h"

class TitleFish : public Engine::Component {
public:
    void start() override;
    void update() override;
    void onComplete();

    float m_swimSpeed = 0.0f;  // units per second along x
    float m_lifeTime = 0.0f;   // 0: until the animation ends

private:
    int m_listener = 0;
    float m_elapsed = 0.0f;
};
