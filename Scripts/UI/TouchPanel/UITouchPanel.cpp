/*
 * Tracks one press: update() adds frame time and reports it between OnPointerDown() and
 * OnPointerUp().
 */
#include "Scripts/UI/TouchPanel/UITouchPanel.h"

#include "Engine/Core/Time.h"
#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UITouchPanel> kTemplateFields = Engine::TemplateFields<UITouchPanel>("UITouchPanel");
}  // namespace

void UITouchPanel::update() {
    if (!m_isPointerDown) return;
    m_heldTime += Engine::Time::deltaTime();
    OnPointerHeld(m_heldTime);
}

void UITouchPanel::OnPointerDown() {
    m_isPointerDown = true;
    onPointerDownKeltaEvent.invoke();
}

void UITouchPanel::OnPointerUp() {
    // Raised before the state is cleared, so listeners can still read the final heldTime().
    onPointerUpKeltaEvent.invoke();
    m_isPointerDown = false;
    m_heldTime = 0.0f;
}

void UITouchPanel::OnPointerHeld(float) { onPointerHeldKeltaEvent.invoke(m_heldTime); }

void UITouchPanel::reset() {
    m_isPointerDown = false;
    // Starts the next press from zero, since OnPointerDown() does not clear the time.
    m_heldTime = 0.0f;
}
