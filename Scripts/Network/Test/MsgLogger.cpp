/*
 * Copies the template under the parent, fills in the text and colour, then shows it.
 */
#include "Scripts/Network/Test/MsgLogger.h"

#include "Engine/UI/Text.h"

Engine::Object* MsgLogger::createMsg(const std::string& message, Engine::Color colour) {
    auto* parent = m_parent.get();
    if (!m_msgTemplate.valid() || !parent) return nullptr;
    Engine::Object* copy = Engine::instantiate(m_msgTemplate, parent);
    if (!copy) return nullptr;
    if (auto* text = copy->getComponentInChildren<Engine::Text>(true)) {
        text->setText(message);
        text->setColor(colour);
    }
    // Activated last, so the copy never appears with the template's own text.
    copy->setActive(true);
    return copy;
}
