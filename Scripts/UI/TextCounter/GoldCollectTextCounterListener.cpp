/*
 * Registers the type for templates with the fields of its base, and adds none of its own.
 */
#include "Scripts/UI/TextCounter/GoldCollectTextCounterListener.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<GoldCollectTextCounterListener> kTemplateFields =
    Engine::TemplateFields<GoldCollectTextCounterListener>("GoldCollectTextCounterListener").base<TextCounterListener>();
}  // namespace
