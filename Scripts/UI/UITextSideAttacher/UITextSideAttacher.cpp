#include "Scripts/UI/UITextSideAttacher/UITextSideAttacher.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void UITextSideAttacher::awake() {
    m_text = Engine::Ref<Engine::Text>(object()->getComponent<Engine::Text>());
    if (!m_text) return;
    Engine::Ref<UITextSideAttacher> self(this);
    m_listener = m_text->addLayoutChangedListener([self] {
        if (self) self->run();
    });
}

void UITextSideAttacher::onDestroy() {
    if (m_text && m_listener >= 0) m_text->removeLayoutChangedListener(m_listener);
    m_listener = -1;
}

void UITextSideAttacher::run() {
    Engine::Text* text = m_text.get();
    if (!text) return;
    const float w = text->preferredWidth();
    if (w == m_prevPreferrdWidth) return;
    Engine::RectTransform* rect = Engine::RectTransform::ensure(object());
    const float width = rect->rect().width;
    const float offset = (w > width ? width * 0.5f : w * 0.5f) + m_spacing;
    const float x = rect->anchoredPosition().x;
    if (Engine::RectTransform* left = m_left.get()) left->setAnchoredPosition({x - offset, left->anchoredPosition().y});
    if (Engine::RectTransform* right = m_right.get()) right->setAnchoredPosition({x + offset, right->anchoredPosition().y});
    m_prevPreferrdWidth = w;
}

namespace {
const Engine::TemplateFields<UITextSideAttacher> kTemplateFields =
    Engine::TemplateFields<UITextSideAttacher>("UITextSideAttacher")
        .field("m_left", &UITextSideAttacher::m_left)
        .field("m_right", &UITextSideAttacher::m_right)
        .field("m_spacing", &UITextSideAttacher::m_spacing);
}  // namespace
