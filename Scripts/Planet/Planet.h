#pragma once
// The sun and the moon: they turn once around the sky per day and their glows and flares follow curves.
#include <memory>

#include "Engine/Math/AnimationCurve.h"
#include "Scripts/Day/DayListener.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

class Planet : public DayListener {
public:
    // World Euler angles (0, 0, 360 × (1 − e)), e clamped to [0, 1]: shared with the stars.
    static void turnForDay(Engine::Component& who, float evaluate);

    std::shared_ptr<Engine::Material> m_matSunGlow, m_matSunFlare, m_matMoonGlow, m_matMoonFlare;
    Engine::AnimationCurve m_curveSunGlowPower, m_curveSunFlarePower, m_curveMoonGlowPower, m_curveMoonFlarePower;

protected:
    void onDayEvaluate(float evaluate) override;
};
