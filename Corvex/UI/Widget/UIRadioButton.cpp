/*
 * Passes a click on to the group, which decides the selection and answers by calling setStatus
 * with the matching look. The group must call initialize first, since that stores the group and id
 * and finds the image and label used later.
 */
#include "Corvex/UI/Widget/UIRadioButton.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UIRadioButton::initialize(UIRadioButtonGroup* parent, int id) {
    Console::check(parent != nullptr, "parent is null");
    Console::check(id >= 0, "invalid id {0}", id);
    m_parent = parent;
    m_id = id;
    m_image = object()->getComponent<Engine::Image>();
    m_text = object()->getComponentInChildren<Engine::Text>();
    Console::check(static_cast<bool>(m_image), "image is null");
}

void UIRadioButton::onClick() {
    // Clicking the selected button does nothing, so a click cannot clear the selection.
    if (m_status == eStatus::Off) select();
}

void UIRadioButton::select() {
    if (UIRadioButtonGroup* group = m_parent.get()) group->select(m_id);
}

void UIRadioButton::setStatus(eStatus status, const UIRadioButtonSetting* setting) {
    Console::check(setting != nullptr, "setting is null");
    if (!setting) return;
    m_status = status;
    if (Engine::Image* image = m_image.get()) {
        image->setSprite(setting->sprite);
        image->setColor(setting->spriteColor);
    }
    // The label is optional: initialize reports a missing image but not a missing text.
    if (Engine::Text* text = m_text.get()) text->setColor(setting->textColor);
}

namespace {
const Engine::TemplateFields<UIRadioButton> kTemplateFields =
    Engine::TemplateFields<UIRadioButton>("UIRadioButton").method("onClick", &UIRadioButton::onClick);
}  // namespace

}  // namespace Corvex
