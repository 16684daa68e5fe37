/*
 * Each update stores the unscaled real-time gap since the previous reading; the scale is applied
 * only when a delta is read, so changing it also affects the gap already stored.
 */
#include "Scripts/Time/TimeManager.h"

#include "Engine/Core/Time.h"

namespace {
float realtimeNow() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }
}  // namespace

void TimeManager::initailize() {
    m_isInitialized = true;
    m_prevRealTime = realtimeNow();
}

void TimeManager::update() {
    const float now = realtimeNow();
    if (m_isInitialized) m_updateDelta = now - m_prevRealTime;
    m_prevRealTime = realtimeNow();
}

void TimeManager::onApplicationPause(bool paused) {
    if (paused) {
        // m_tempTimeScale is left alone here, so a game running at 0.5 resumes at 0.5.
        m_timeScale = 0.0f;
        return;
    }
    m_timeScale = m_tempTimeScale;
    // The paused interval is never measured as one long frame.
    m_prevRealTime = realtimeNow();
}

void TimeManager::setTimeScale(float scale) {
    m_timeScale = scale;
    m_tempTimeScale = scale;
}

float TimeManager::fixedDelta() const { return Engine::Time::fixedDeltaTime() * m_timeScale; }
