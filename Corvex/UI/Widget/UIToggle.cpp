#include "Corvex/UI/Widget/UIToggle.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"

namespace Corvex {

void UIToggle::Status::setActive(bool active) {
    if (Engine::Image* image = m_image.get()) {
        image->object()->setActive(active);
        if (active) image->setColor(m_imageColor);
    }
    if (Engine::Text* text = m_text.get()) {
        text->object()->setActive(active);
        if (active) text->setColor(m_textColor);
    }
}

void UIToggle::setToggle(bool on) {
    m_isOn = on;
    m_on.setActive(false);
    m_off.setActive(false);
    (on ? m_on : m_off).setActive(true);
}

void UIToggle::toggle() { setToggle(!m_isOn); }

void UIToggle::onPointerClick(Engine::PointerEventData& data) {
    if (data.button != Engine::PointerButton::Left) return;
    press();
}

void UIToggle::press() {
    toggle();
    m_onClick1.invoke(m_isOn);
    m_onClick2.invoke();
}

}  // namespace Corvex
