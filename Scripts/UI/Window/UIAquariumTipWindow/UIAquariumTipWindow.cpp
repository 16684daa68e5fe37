/*
 * Registers the tip window's template on top of UIGameWindow's, with no fields or methods of its
 * own.
 */
#include "Scripts/UI/Window/UIAquariumTipWindow/UIAquariumTipWindow.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIAquariumTipWindow> kTemplateFields =
    Engine::TemplateFields<UIAquariumTipWindow>("UIAquariumTipWindow").base<UIGameWindow>();
}  // namespace
