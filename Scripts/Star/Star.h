#pragma once
// The night sky's stars: they turn with the day like the sun and moon, and their particle rate follows a
// curve of the day.
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "Scripts/Day/DayListener.h"

namespace Engine {
class ParticleSystem;
}

class Star : public DayListener {
public:
    Engine::Ref<Engine::ParticleSystem> m_partcle;
    Engine::AnimationCurve m_curveParticle;

protected:
    void onDayEvaluate(float evaluate) override;
};
