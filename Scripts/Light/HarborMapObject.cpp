/*
 * Follows the day's progress and, when the day-night state changes, switches the light object and
 * recolours the window material together.
 */
#include "Scripts/Light/HarborMapObject.h"

#include "Engine/Core/Object.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/StringKeys.h"

void HarborMapObject::onDayEvaluate(float evaluate) {
    const eState wanted = wantedDayNightState(evaluate, m_nightStartEvaluate, m_nightEndEvaluate);
    // Repeated evaluations within one state stop here, so the scene is written once per change.
    // The state starts as None, so the first different answer is applied.
    if (wanted == m_state) return;
    m_state = wanted;
    const bool night = wanted == eState::Night;
    // Either reference may be missing; the other part is still updated.
    if (Engine::Object* light = m_objLight.get()) light->setActive(night);
    if (Engine::MeshRenderer* window = m_matWindow.get())
        window->material()->setColor(eShaderPropertyName::Color, night ? m_windowLightColor : m_windowDefaultColor);
}

namespace {
// The names are plain strings, which the compiler does not compare with the members.
const Engine::TemplateFields<HarborMapObject> kTemplateFields =
    Engine::TemplateFields<HarborMapObject>("HarborMapObject")
        .field("m_objLight", &HarborMapObject::m_objLight)
        .field("m_matWindow", &HarborMapObject::m_matWindow)
        .field("m_windowDefaultColor", &HarborMapObject::m_windowDefaultColor)
        .field("m_windowLightColor", &HarborMapObject::m_windowLightColor)
        .field("m_nightStartEvaluate", &HarborMapObject::m_nightStartEvaluate)
        .field("m_nightEndEvaluate", &HarborMapObject::m_nightEndEvaluate);
}  // namespace
