/*
 * Registers the pooled star as a template type without fields of its own.
 */
#include "Scripts/UI/UISurvival/UISurvivalGainStar.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UISurvivalGainStar> kTemplateFields =
    Engine::TemplateFields<UISurvivalGainStar>("UISurvivalGainStar");
}  // namespace
