/*
 * Turns each day position into a wanted state and switches the effect object only when that state
 * changes.
 */
#include "Scripts/Star/ShootingStarMapObject.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void ShootingStarMapObject::onDayEvaluate(float evaluate) {
    const eState wanted = wantedDayNightState(evaluate, m_activeStartEvaluate, m_activeEndEvaluate);
    // m_state starts at None, so the first evaluation giving another state sets the effect; later
    // ones stop here until the state changes.
    if (wanted == m_state) return;
    m_state = wanted;
    if (Engine::Object* effect = m_objEffect.get()) effect->setActive(wanted == eState::Night);
}

namespace {
const Engine::TemplateFields<ShootingStarMapObject> kTemplateFields =
    Engine::TemplateFields<ShootingStarMapObject>("ShootingStarMapObject")
        .field("m_objEffect", &ShootingStarMapObject::m_objEffect)
        .field("m_activeStartEvaluate", &ShootingStarMapObject::m_activeStartEvaluate)
        .field("m_activeEndEvaluate", &ShootingStarMapObject::m_activeEndEvaluate);
}  // namespace
