#include "Scripts/UI/UIGameBase.h"

#include "Engine/Resources/TemplateType.h"

namespace {
// Lets a game mode's template name its UI root ("HUD#UIGameBase" finds any UI root there).
const Engine::TemplateFields<UIGameBase> kTemplateFields = Engine::TemplateFields<UIGameBase>::abstractBase("UIGameBase");
}  // namespace

void UIGameBase::initialize() {}
