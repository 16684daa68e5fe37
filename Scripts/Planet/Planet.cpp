/*
 * Turns the sky object and drives four glow and flare materials from a single day value.
 * DayListener's onDayEvaluate() is the entry point: it sets the rotation through turnForDay(),
 * then writes each curve's value into its material's Power property. The materials and curves are
 * filled in by the template setters at the end, and a material left null is simply skipped.
 */
#include "Scripts/Planet/Planet.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Day/Day.h"

void Planet::turnForDay(Engine::Component& who, float evaluate) {
    const float c = std::clamp(evaluate, 0.0f, 1.0f);
    // The angle falls as the day advances: 0 gives 360 degrees, 0.25 gives 270, 0.5 gives 180 and
    // 1 gives 0. Since 360 and 0 are the same orientation, the step from one day to the next shows
    // no jump.
    if (Engine::Transform* t = who.object()->transform()) t->setRotation(Engine::Quaternion::euler(0.0f, 0.0f, 360.0f * (1.0f - c)));
}

void Planet::onDayEvaluate(float e) {
    turnForDay(*this, e);
    // The curves get the value as it came in, not the clamped one used for the rotation.
    auto power = [e](const std::shared_ptr<Engine::Material>& m, const Engine::AnimationCurve& curve) {
        if (m) m->setFloat(eShaderPropertyName::Power, curve.evaluate(e));
    };
    power(m_matSunGlow, m_curveSunGlowPower);
    power(m_matSunFlare, m_curveSunFlarePower);
    power(m_matMoonGlow, m_curveMoonGlowPower);
    power(m_matMoonFlare, m_curveMoonFlarePower);
}

namespace {
using Floats = std::vector<float>;
// The template names a renderer while Planet keeps its material; a missing renderer becomes a null
// material.
std::shared_ptr<Engine::Material> materialOf(Engine::MeshRenderer* r) { return r ? r->material() : nullptr; }

// The names are the keys looked up in the template, so renaming a member must leave its string
// alone. Curves arrive as flat float lists and are built by Day::curveOf.
const Engine::TemplateFields<Planet> kTemplateFields =
    Engine::TemplateFields<Planet>("Planet")
        .setter<Engine::MeshRenderer*>("m_matSunGlow", [](Planet& p, Engine::MeshRenderer* r) { p.m_matSunGlow = materialOf(r); })
        .setter<Engine::MeshRenderer*>("m_matSunFlare", [](Planet& p, Engine::MeshRenderer* r) { p.m_matSunFlare = materialOf(r); })
        .setter<Floats>("m_curveSunGlowPower", [](Planet& p, Floats v) { p.m_curveSunGlowPower = Day::curveOf(v); })
        .setter<Floats>("m_curveSunFlarePower", [](Planet& p, Floats v) { p.m_curveSunFlarePower = Day::curveOf(v); })
        .setter<Engine::MeshRenderer*>("m_matMoonGlow", [](Planet& p, Engine::MeshRenderer* r) { p.m_matMoonGlow = materialOf(r); })
        .setter<Engine::MeshRenderer*>("m_matMoonFlare", [](Planet& p, Engine::MeshRenderer* r) { p.m_matMoonFlare = materialOf(r); })
        .setter<Floats>("m_curveMoonGlowPower", [](Planet& p, Floats v) { p.m_curveMoonGlowPower = Day::curveOf(v); })
        .setter<Floats>("m_curveMoonFlarePower", [](Planet& p, Floats v) { p.m_curveMoonFlarePower = Day::curveOf(v); });
}  // namespace
