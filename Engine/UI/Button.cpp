#include "Engine/UI/Button.h"

#include "Engine/UI/PointerEventData.h"

namespace Engine {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    m_onClick.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    press();
}

}  // namespace Engine
