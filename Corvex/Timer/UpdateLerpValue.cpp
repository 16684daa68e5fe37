/*
 * Holds the range and clock of one float blend; initialize restarts it, and update lets lerpStep
 * advance m_elapsedTime in place.
 */
#include "Corvex/Timer/UpdateLerpValue.h"

#include "Corvex/Timer/LerpStep.h"

namespace Corvex {

void UpdateLerpValue::initialize(float startValue, float endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0;
}

void UpdateLerpValue::update(float dt, const Callback& callback) {
    lerpStep(m_elapsedTime, m_updateTime, m_startValue, m_endValue, dt, callback);
}

}  // namespace Corvex
