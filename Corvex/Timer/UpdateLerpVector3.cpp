/*
 * Holds the range and clock of one vector blend; past the end, each further update reports the end
 * value as done again.
 */
#include "Corvex/Timer/UpdateLerpVector3.h"

#include "Corvex/Timer/LerpStep.h"

namespace Corvex {

void UpdateLerpVector3::initialize(Engine::Vector3 startValue, Engine::Vector3 endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0;
}

void UpdateLerpVector3::update(float dt, const Callback& callback) {
    lerpStep(m_elapsedTime, m_updateTime, m_startValue, m_endValue, dt, callback);
}

}  // namespace Corvex
