/*
 * Turns pointer events into two flags, pressed and hovered, and derives a state and from it a tint
 * on demand. Nothing derived is cached: state() asks the canvas groups on each call, so a veto
 * shows in the next tint() without a pointer event. The flags keep following the pointer while the
 * widget is not interactable.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

bool Selectable::isInteractable() const { return m_interactable && CanvasGroup::allowsInteraction(object()); }

// The first match wins: a widget that is not interactable reads Disabled even while held, and a
// press outranks hovering.
Selectable::State Selectable::state() const {
    if (!isInteractable()) return State::Disabled;
    if (m_pressed) return State::Pressed;
    if (m_hovered) return State::Highlighted;
    return State::Normal;
}

Color Selectable::tint() const {
    Color c = m_colors.normalColor;
    switch (state()) {
        case State::Normal: c = m_colors.normalColor; break;
        case State::Highlighted: c = m_colors.highlightedColor; break;
        case State::Pressed: c = m_colors.pressedColor; break;
        case State::Disabled: c = m_colors.disabledColor; break;
    }
    return c * m_colors.colorMultiplier;
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left) m_pressed = true;
}

void Selectable::onPointerUp(PointerEventData& data) {
    if (data.button == PointerButton::Left) m_pressed = false;
}

void Selectable::onPointerEnter(PointerEventData&) { m_hovered = true; }
void Selectable::onPointerExit(PointerEventData&) { m_hovered = false; }

// A release or exit may not arrive while disabled, and a flag left set would show again on
// enabling.
void Selectable::onDisable() {
    m_pressed = false;
    m_hovered = false;
}

Graphic* Selectable::targetGraphic() const { return m_targetGraphic.get(); }
void Selectable::setTargetGraphic(Graphic* g) { m_targetGraphic = Ref<Graphic>(g); }

namespace {
const TemplateFields<Selectable> kTemplateFields = TemplateFields<Selectable>::abstractBase("Selectable")
                                                       .field("interactable", &Selectable::setInteractable)
                                                       .field("targetGraphic", &Selectable::setTargetGraphic);
}  // namespace

}  // namespace Engine
