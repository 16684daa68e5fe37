#include "Scripts/UI/UITitle/UITitle.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void UITitle::onEnable() {
    if (m_animationTime > 0.0f) m_routine = startRoutine(coAnimation(Engine::Ref<UITitle>(this), m_animationTime));
}

void UITitle::onDisable() { stopRoutine(m_routine); }

void UITitle::onAnimationEndEvent() { object()->setActive(false); }

Engine::Routine UITitle::coAnimation(Engine::Ref<UITitle> self, float seconds) {
    co_await Engine::waitForSeconds(seconds);
    if (UITitle* title = self.get()) title->onAnimationEndEvent();
}

namespace {
const Engine::TemplateFields<UITitle> kTemplateFields = Engine::TemplateFields<UITitle>("UITitle")
                                                            .field("m_animationTime", &UITitle::m_animationTime)
                                                            .method("onAnimationEndEvent", &UITitle::onAnimationEndEvent);
}  // namespace
