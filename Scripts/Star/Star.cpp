/*
 * On each day evaluation, turns the object through Planet and sets the particle emission rate from
 * the curve.
 */
#include "Scripts/Star/Star.h"

#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Day/Day.h"
#include "Scripts/Planet/Planet.h"

void Star::onDayEvaluate(float e) {
    Planet::turnForDay(*this, e);
    if (Engine::ParticleSystem* p = m_partcle.get()) p->setEmissionRateOverTime(m_curveParticle.evaluate(e));
}

namespace {
// The curve's data is a flat list of floats, so a setter converts it through Day::curveOf.
const Engine::TemplateFields<Star> kTemplateFields =
    Engine::TemplateFields<Star>("Star")
        .field("m_partcle", &Star::m_partcle)
        .setter<std::vector<float>>("m_curveParticle", [](Star& s, std::vector<float> v) { s.m_curveParticle = Day::curveOf(v); });
}  // namespace
