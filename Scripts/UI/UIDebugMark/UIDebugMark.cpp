/*
 * Sets the mark's active state once, in awake, from the debug setting; later changes are not
 * followed here.
 */
#include "Scripts/UI/UIDebugMark/UIDebugMark.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Settings/DebugSettings.h"

void UIDebugMark::awake() { object()->setActive(DebugSettings::instance().isDebugMode()); }

namespace {
const Engine::TemplateFields<UIDebugMark> kTemplateFields = Engine::TemplateFields<UIDebugMark>("UIDebugMark");
}  // namespace
