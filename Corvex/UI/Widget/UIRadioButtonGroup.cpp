/*
 * Collects the radio buttons below its object, hands each an id and selects the first. A later
 * click returns here through the button's select, and the group repaints its buttons from the two
 * shared settings.
 */
#include "Corvex/UI/Widget/UIRadioButtonGroup.h"

#include "Corvex/Debug/Console.h"
#include "Corvex/UI/Widget/UIRadioButton.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

namespace Corvex {

void UIRadioButtonGroup::initialize() {
    initializeButtons();
    selectFirst();
}

void UIRadioButtonGroup::initializeButtons() {
    int id = 0;
    for (UIRadioButton* button : object()->getComponentsInChildren<UIRadioButton>()) {
        // The id is the button's place in the search result, starting at 0; select compares
        // against it.
        button->initialize(this, id++);
        m_buttons.emplace_back(button);
    }
}

void UIRadioButtonGroup::selectFirst() {
    // An empty group is allowed and simply has no selection.
    if (m_buttons.empty()) return;
    if (UIRadioButton* first = m_buttons.front().get()) select(first->id());
}

void UIRadioButtonGroup::select(int id) {
    // Everything goes off before the search, so two buttons are not left on together; an id that
    // matches no button leaves the whole group off.
    unselectAll();
    for (const auto& ref : m_buttons) {
        UIRadioButton* b = ref.get();
        if (b && b->id() == id) {
            b->setStatus(UIRadioButton::eStatus::On, &m_on);
            return;
        }
    }
}

void UIRadioButtonGroup::unselectAll() {
    for (const auto& ref : m_buttons)
        if (UIRadioButton* b = ref.get()) b->setStatus(UIRadioButton::eStatus::Off, &m_off);
}

namespace {
using Setting = UIRadioButtonSetting;
const Engine::TemplateFields<UIRadioButtonGroup> kTemplateFields =
    Engine::TemplateFields<UIRadioButtonGroup>("UIRadioButtonGroup")
        .field("m_on.spriteColor", &UIRadioButtonGroup::m_on, &Setting::spriteColor)
        .field("m_on.textColor", &UIRadioButtonGroup::m_on, &Setting::textColor)
        .field("m_off.spriteColor", &UIRadioButtonGroup::m_off, &Setting::spriteColor)
        .field("m_off.textColor", &UIRadioButtonGroup::m_off, &Setting::textColor);
}  // namespace

}  // namespace Corvex
