/*
 * Compares an accumulated clock with a set time, which an immediate start fills up in advance.
 */
#include "Corvex/Timer/UpdateTimer.h"

namespace Corvex {

void UpdateTimer::initialize(float updateTime, bool immediately) {
    m_updateTime = updateTime;
    m_elapsedTime = immediately ? updateTime : 0;
}

bool UpdateTimer::update(float dt) {
    m_elapsedTime += dt;
    return m_elapsedTime >= m_updateTime;
}

}  // namespace Corvex
