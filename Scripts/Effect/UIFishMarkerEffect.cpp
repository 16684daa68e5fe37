/*
 * Registers the marker under its template name, with no fields of its own to bind.
 */
#include "Scripts/Effect/UIFishMarkerEffect.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIFishMarkerEffect> kTemplateFields =
    Engine::TemplateFields<UIFishMarkerEffect>("UIFishMarkerEffect");
}  // namespace
