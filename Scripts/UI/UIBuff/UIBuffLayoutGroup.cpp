/*
 * Registers the component under its name for templates, with no fields to fill.
 */
#include "Scripts/UI/UIBuff/UIBuffLayoutGroup.h"

#include "Engine/Resources/TemplateType.h"

namespace {
const Engine::TemplateFields<UIBuffLayoutGroup> kTemplateFields = Engine::TemplateFields<UIBuffLayoutGroup>("UIBuffLayoutGroup");
}  // namespace
