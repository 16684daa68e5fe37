#include "Scripts/UI/UITitle/UITitle.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void UITitle::onAnimationEndEvent() { object()->setActive(false); }

namespace {
const Engine::TemplateFields<UITitle> kTemplateFields =
    Engine::TemplateFields<UITitle>("UITitle").method("onAnimationEndEvent", &UITitle::onAnimationEndEvent);
}  // namespace
