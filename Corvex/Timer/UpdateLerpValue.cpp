#include "Corvex/Timer/UpdateLerpValue.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void UpdateLerpValue::initialize(float startValue, float endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0;
}

void UpdateLerpValue::update(float dt, const Callback& callback) {
    Console::check(static_cast<bool>(callback), "callback is null");
    m_elapsedTime += dt;
    if (!callback) return;
    if (m_elapsedTime >= m_updateTime) {
        callback(true, m_endValue);
        return;
    }
    float t = std::clamp(m_elapsedTime / m_updateTime, 0.0f, 1.0f);
    callback(false, m_startValue + t * (m_endValue - m_startValue));
}

}  // namespace Corvex
