#include "Corvex/Timer/UpdateLerpVector3.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void UpdateLerpVector3::initialize(Engine::Vector3 startValue, Engine::Vector3 endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0;
}

void UpdateLerpVector3::update(float dt, const Callback& callback) {
    Console::check(static_cast<bool>(callback), "callback is null");
    m_elapsedTime += dt;
    if (!callback) return;
    if (m_elapsedTime >= m_updateTime) {
        callback(true, m_endValue);
        return;
    }
    float t = std::clamp(m_elapsedTime / m_updateTime, 0.0f, 1.0f);
    callback(false, m_startValue + (m_endValue - m_startValue) * t);
}

}  // namespace Corvex
