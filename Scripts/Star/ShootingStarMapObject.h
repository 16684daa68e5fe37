#pragma once
// Shooting stars of the scenery: the effect shows inside its active range of the day.
#include "Engine/Core/Ref.h"
#include "Scripts/Day/DayListener.h"
#include "Scripts/Day/DayNightRange.h"

namespace Engine {
class Object;
}

class ShootingStarMapObject : public DayListener {
public:
    using eState = eDayNightState;

    eState state() const { return m_state; }

    Engine::Ref<Engine::Object> m_objEffect;
    float m_activeStartEvaluate = 0.75f;
    float m_activeEndEvaluate = 0.95f;

protected:
    void onDayEvaluate(float evaluate) override;

private:
    eState m_state = eState::None;
};
