#pragma once
// The harbour at night: its lights on and its windows lit inside the night range of the day.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Scripts/Day/DayListener.h"
#include "Scripts/Day/DayNightRange.h"

namespace Engine {
class MeshRenderer;
class Object;
}  // namespace Engine

class HarborMapObject : public DayListener {
public:
    using eState = eDayNightState;

    eState state() const { return m_state; }

    Engine::Ref<Engine::Object> m_objLight;
    Engine::Ref<Engine::MeshRenderer> m_matWindow;  // the renderer whose material is the window glass
    Engine::Color m_windowDefaultColor = Engine::Color::white();
    Engine::Color m_windowLightColor = Engine::Color::white();
    float m_nightStartEvaluate = 0.7f;
    float m_nightEndEvaluate = 0.95f;

protected:
    void onDayEvaluate(float evaluate) override;

private:
    eState m_state = eState::None;
};
