#pragma once
// The day clock of a fishing scene: it runs through a day of daySec seconds, colours the light, fog,
// ambient light, sky and water from the current Day, and announces the position in the day
// (eDayEvent.UpdateEvaluate) every frame it is not paused, also while game time stands still.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

class Day;
namespace Engine {
class Light;
}

class DayController : public Engine::Component {
public:
    static constexpr float kDefaultDaySec = 600.0f;

    void awake() override;
    void update() override;

    void initialize() {}
    // Replaces the current day with a copy of the Resource row's template under this object.
    void setDay(int resId);
    Day* day() const;

    float dayEvaluate() const { return m_dayEvaluate; }
    // Clamped to [0, 1]; the announced value follows on the next running frame.
    void setDayEvaluate(float value);
    float daySec() const { return m_daySec; }
    void setDaySec(float seconds) { m_daySec = seconds; }
    bool pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }
    float delta() const { return m_delta; }

    // Set on the scene object.
    Engine::Ref<Engine::Light> m_dirLight;

private:
    void apply(const Day& day, float evaluate);

    Engine::Ref<Day> m_day;
    float m_dayEvaluate = 0.0f;
    float m_daySec = kDefaultDaySec;
    bool m_pause = false;
    float m_delta = 0.0f;
};
