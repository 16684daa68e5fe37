/*
 * Keeps an on/off flag and shows one of two looks for it. A left click, or the template's press
 * method, goes through press, which flips the flag by way of toggle and setToggle and then raises
 * both events. Calling toggle or setToggle directly raises neither.
 */
#include "Corvex/UI/Widget/UIToggle.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UIToggle::Status::setActive(bool active) {
    // Image and text are each optional. The colour is set only on activation, so hiding one look
    // does not recolour a part the other uses.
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
    // Both looks go off before the chosen one goes on; if they share an image or text, the other
    // order could hide it again.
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

namespace {
using Status = UIToggle::Status;
const Engine::TemplateFields<UIToggle> kTemplateFields =
    Engine::TemplateFields<UIToggle>("UIToggle")
        .field("m_on.m_image", &UIToggle::m_on, &Status::m_image)
        .field("m_on.m_text", &UIToggle::m_on, &Status::m_text)
        .field("m_on.m_imageColor", &UIToggle::m_on, &Status::m_imageColor)
        .field("m_on.m_textColor", &UIToggle::m_on, &Status::m_textColor)
        .field("m_off.m_image", &UIToggle::m_off, &Status::m_image)
        .field("m_off.m_text", &UIToggle::m_off, &Status::m_text)
        .field("m_off.m_imageColor", &UIToggle::m_off, &Status::m_imageColor)
        .field("m_off.m_textColor", &UIToggle::m_off, &Status::m_textColor)
        .method("press", &UIToggle::press);
}  // namespace

}  // namespace Corvex
