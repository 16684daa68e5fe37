#pragma once
// The game's own clock: the real time between frames and a time scale that drops to 0 while the app is
// paused. Measures nothing until initailize.
#include "Corvex/Pattern/MonoSingleton.h"

class TimeManager : public Corvex::MonoSingleton<TimeManager> {
public:
    void initailize();
    void update() override;
    void onApplicationPause(bool paused) override;

    float timeScale() const { return m_timeScale; }
    // Sets the current scale and the one restored on resume.
    void setTimeScale(float scale);
    float updateDelta() const { return m_updateDelta * m_timeScale; }
    float fixedDelta() const;
    bool isInitialized() const { return m_isInitialized; }

private:
    float m_tempTimeScale = 1.0f;
    float m_timeScale = 1.0f;
    float m_updateDelta = 0.0f;
    float m_prevRealTime = 0.0f;
    bool m_isInitialized = false;
};
