#pragma once
// Blends a 3D vector from a start to an end value over a set time, stepped by its owner.
#include <functional>

#include "Engine/Math/Vector3.h"

namespace Corvex {

class UpdateLerpVector3 {
public:
    using Callback = std::function<void(bool isDone, Engine::Vector3 value)>;

    void initialize(Engine::Vector3 startValue, Engine::Vector3 endValue, float updateTime);
    void update(float dt, const Callback& callback);

private:
    float m_updateTime = 0;
    float m_elapsedTime = 0;
    Engine::Vector3 m_startValue;
    Engine::Vector3 m_endValue;
};

}  // namespace Corvex
