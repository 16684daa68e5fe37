/*
 * Saves the colours of the listed images and labels once, in awake, and swaps in one shared colour
 * while the button is off. Saved colours are matched to widgets by list index, so the lists must
 * keep their order after awake.
 */
#include "Corvex/UI/Widget/UIInteractableButton.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"

namespace Corvex {

void UIInteractableButton::awake() {
    m_button = object()->getComponent<Engine::Button>();
    Console::check(static_cast<bool>(m_button), "Failed UIInteractableButton, not find {0} button", object()->name());
    setOriColors();
}

void UIInteractableButton::setOriColors() {
    m_oriImageColors.clear();
    m_oriTextColors.clear();
    // A missing reference still takes a slot, which keeps both lists aligned by index.
    for (const auto& ref : m_images) m_oriImageColors.push_back(ref ? ref->color() : Engine::Color::white());
    for (const auto& ref : m_texts) m_oriTextColors.push_back(ref ? ref->color() : Engine::Color::white());
}

void UIInteractableButton::setInteractable(bool isInteractable) {
    if (Engine::Button* b = m_button.get()) b->setInteractable(isInteractable);
    // An image added after awake has no saved colour and gets the non-interactable one in either
    // state.
    for (size_t i = 0; i < m_images.size(); ++i)
        if (Engine::Image* image = m_images[i].get())
            image->setColor(isInteractable && i < m_oriImageColors.size() ? m_oriImageColors[i] : m_notInteractableColor);
    for (size_t i = 0; i < m_texts.size(); ++i)
        if (Engine::Text* text = m_texts[i].get())
            text->setColor(isInteractable && i < m_oriTextColors.size() ? m_oriTextColors[i] : m_notInteractableColor);
}

bool UIInteractableButton::isInteractable() const {
    Engine::Button* b = m_button.get();
    return b && b->interactable();
}

}  // namespace Corvex
