#pragma once
// A lamp of the scenery: on inside the night range of the day.
#include "Engine/Core/Ref.h"
#include "Scripts/Day/DayListener.h"
#include "Scripts/Day/DayNightRange.h"

namespace Engine {
class Object;
}

class LightMapObject : public DayListener {
public:
    using eState = eDayNightState;

    eState state() const { return m_state; }

    Engine::Ref<Engine::Object> m_objLight;
    float m_nightStartEvaluate = 0.7f;
    float m_nightEndEvaluate = 0.95f;

protected:
    void onDayEvaluate(float evaluate) override;

private:
    eState m_state = eState::None;
};
