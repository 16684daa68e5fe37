/*
 * Switches one light object on for night and off otherwise, touching it when the day-night state
 * changes and not on each evaluation.
 */
#include "Scripts/Light/LightMapObject.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void LightMapObject::onDayEvaluate(float evaluate) {
    const eState wanted = wantedDayNightState(evaluate, m_nightStartEvaluate, m_nightEndEvaluate);
    if (wanted == m_state) return;
    // Stored even when the light is missing, so the switch is not retried until the next change.
    m_state = wanted;
    if (Engine::Object* light = m_objLight.get()) light->setActive(wanted == eState::Night);
}

namespace {
const Engine::TemplateFields<LightMapObject> kTemplateFields =
    Engine::TemplateFields<LightMapObject>("LightMapObject")
        .field("m_objLight", &LightMapObject::m_objLight)
        .field("m_nightStartEvaluate", &LightMapObject::m_nightStartEvaluate)
        .field("m_nightEndEvaluate", &LightMapObject::m_nightEndEvaluate);
}  // namespace
