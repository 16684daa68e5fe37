/*
 * Registers the window's template type on top of UIGameWindow, adding no fields or methods.
 */
#include "Scripts/UI/Window/UIHatcheryTipWindow/UIHatcheryTipWindow.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIHatcheryTipWindow> kTemplateFields =
    Engine::TemplateFields<UIHatcheryTipWindow>("UIHatcheryTipWindow").base<UIGameWindow>();
}  // namespace
