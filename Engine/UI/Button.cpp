/*
 * Turns a left-button click into the click signal. The pointer handler only filters the button;
 * press() holds the active and interactable checks, so presses made from code obey them too.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/PointerEventData.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    m_onClick.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    press();
}

namespace {
const TemplateFields<Button> kTemplateFields =
    TemplateFields<Button>("Button").base<Selectable>().event("onClick", &Button::onClick).method("press", &Button::press);
}  // namespace

}  // namespace Engine
