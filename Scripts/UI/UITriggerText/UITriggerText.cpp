#include "Scripts/UI/UITriggerText/UITriggerText.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extension/TextExtension.h"

namespace {
struct Motion {
    float rise;
    float riseTime;
    float fadeHalfTime;
};
Motion motionOf(UITriggerText::Type type) {
    return type == UITriggerText::Type::Damage ? Motion{60.0f, 1.0f, 0.5f} : Motion{80.0f, 2.0f, 1.0f};
}
}  // namespace

void UITriggerText::awake() {
    Corvex::Console::check(m_text.get() != nullptr, "UITriggerText: m_text is null");
    Corvex::Console::check(m_rectContainer.get() != nullptr, "UITriggerText: m_rectContainer is null");
    Corvex::Console::check(m_cgContainer.get() != nullptr, "UITriggerText: m_cgContainer is null");
    if (m_rectContainer) m_defaultPos = m_rectContainer->anchoredPosition();
}

void UITriggerText::initialize(Type type, const std::string& text) {
    // Newer texts draw behind the older ones still on screen.
    transform()->setAsFirstSibling();
    if (m_text) TextExtension::setText(*m_text.get(), text);
    Engine::RectTransform* rect = m_rectContainer.get();
    Engine::CanvasGroup* group = m_cgContainer.get();
    if (!rect || !group) {
        Dispose();
        return;
    }
    Engine::Tweens::kill(rect);
    Engine::Tweens::kill(group);
    rect->setAnchoredPosition(m_defaultPos);
    const Motion m = motionOf(type);
    Engine::Tweens::anchorPosY(rect, m_defaultPos.y + m.rise, m.riseTime).setEase(Engine::Ease::OutQuad).setUnscaledTime();
    group->setAlpha(0.0f);
    Engine::Ref<UITriggerText> self(this);
    Engine::Tweens::fade(group, 1.0f, m.fadeHalfTime)
        .setLoops(2, Engine::LoopType::Yoyo)
        .setUnscaledTime()
        .onComplete([self] {
            if (self) self->Dispose();
        });
}

namespace {
const Engine::TemplateFields<UITriggerText> kTemplateFields =
    Engine::TemplateFields<UITriggerText>("UITriggerText")
        .field("m_text", &UITriggerText::m_text)
        .field("m_rectContainer", &UITriggerText::m_rectContainer)
        .field("m_cgContainer", &UITriggerText::m_cgContainer);
}  // namespace
