/*
 * Registers UISingleGameScene as a template type based on UIGameScene, adding no fields.
 */
#include "Scripts/UI/UISingleGame/UISingleGameScene.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UISingleGameScene> kTemplateFields =
    Engine::TemplateFields<UISingleGameScene>("UISingleGameScene").base<UIGameScene>();
}  // namespace
