/*
 * Registers the component under its class name for use in templates.
 */
#include "Scripts/Day/BirdMapObject.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<BirdMapObject> kTemplateFields = Engine::TemplateFields<BirdMapObject>("BirdMapObject");
}  // namespace
