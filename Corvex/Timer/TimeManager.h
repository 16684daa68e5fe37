/*
 * Passes the engine's clock through and guards its time scale with a pause flag. pause stores the
 * running scale and sets 0, and resume puts the stored one back. While the flag is set, the
 * ordinary setters leave the engine's scale alone; reset clears all the state and returns to scale
 * 1.
 */
#pragma once
// Base of a plain-singleton time manager: the engine clock plus pause/resume and a remembered time scale.
#include <algorithm>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Engine/Core/Time.h"

namespace Corvex {

template <class T>
class TimeManager : public NonMonoSingleton<T> {
public:
    float time() const { return static_cast<float>(Engine::Time::time()); }
    float deltaTime() const { return Engine::Time::deltaTime(); }
    float smoothDeltaTime() const { return Engine::Time::smoothDeltaTime(); }
    float fixedDeltaTime() const { return Engine::Time::fixedDeltaTime(); }
    float unscaledDeltaTime() const { return Engine::Time::unscaledDeltaTime(); }
    // A long frame counts as 0.2 s at most: a hitch of 1.5 s yields 0.2.
    float clampedUnscaledDeltaTime() const { return std::clamp(Engine::Time::unscaledDeltaTime(), 0.0f, 0.2f); }

    float timeScale() const { return Engine::Time::timeScale(); }
    // Ignored while paused, so a pause is not undone behind its back.
    void setTimeScale(float scale) {
        if (!m_isPause) Engine::Time::setTimeScale(scale);
    }
    bool isPause() const { return m_isPause; }

    virtual void reset() {
        m_isPause = false;
        m_oldTimeScale = -1;
        m_keepTimeScale = 0;
        Engine::Time::setTimeScale(1);
    }

    virtual void pause() {
        // A second pause must not get further, or it would store the paused scale 0 and resume
        // would leave time stopped.
        if (m_isPause) return;
        m_oldTimeScale = Engine::Time::timeScale();
        Engine::Time::setTimeScale(0);
        m_isPause = true;
    }

    virtual void resume() {
        if (!m_isPause) return;
        m_isPause = false;
        if (m_oldTimeScale >= 0) Engine::Time::setTimeScale(m_oldTimeScale);
    }

    void keepTimeScale() { m_keepTimeScale = Engine::Time::timeScale(); }
    // Needs an earlier keepTimeScale made outside a pause, since the kept value is otherwise 0.
    // During a pause nothing is restored, but the kept value stays for a later call.
    void unkeepTimeScale() {
        if (!m_isPause) Engine::Time::setTimeScale(m_keepTimeScale);
    }

protected:
    float m_oldTimeScale = -1;
    float m_keepTimeScale = 0;
    bool m_isPause = false;
};

}  // namespace Corvex
