#include "Scripts/UI/Window/UIWindowBlock.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/Resources/TemplateType.h"

void UIWindowBlock::awake() {
    if (auto* image = object()->getComponent<Engine::Image>()) image->setRaycastTarget(true);
}

void UIWindowBlock::onPointerUp(Engine::PointerEventData&) {
    // Copied: the callback closes the window, which may drop this block.
    if (auto callback = m_callback) callback();
}

namespace {
const Engine::TemplateFields<UIWindowBlock> kTemplateFields = Engine::TemplateFields<UIWindowBlock>("UIWindowBlock");
}  // namespace
