/*
 * Pops a pooled emoticon in by tweening the scale of m_rect; without that reference play() does
 * nothing.
 */
#include "Scripts/UI/Profile/UIEmoticonItem.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"

void UIEmoticonItem::awake() { Corvex::Console::check(static_cast<bool>(m_rect.get()), "m_rect is null"); }

void UIEmoticonItem::play() {
    Engine::RectTransform* rect = m_rect.get();
    if (!rect) return;
    Engine::Transform* t = rect->object()->transform();
    // The item is reused, so a pop from its last use may still be running; two tweens would write
    // the same scale.
    Engine::Tweens::kill(t, false);
    t->setLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::scale(t, 1.0f, kPlayTime).setEase(Engine::Ease::OutBack).setUnscaledTime();
}

namespace {
const Engine::TemplateFields<UIEmoticonItem> kTemplateFields =
    Engine::TemplateFields<UIEmoticonItem>("UIEmoticonItem").field("m_rect", &UIEmoticonItem::m_rect);
}  // namespace
