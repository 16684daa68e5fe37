/*
 * Registers the PVP scene's template type, with UIGameScene as its base.
 */
#include "Scripts/UI/Scene/UIPVPGameScene.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIPVPGameScene> kTemplateFields =
    Engine::TemplateFields<UIPVPGameScene>("UIPVPGameScene").base<UIGameScene>();
}  // namespace
