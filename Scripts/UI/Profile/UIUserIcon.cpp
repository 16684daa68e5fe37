/*
 * Ties the icon panel to its scene object: an explicit Dispose() destroys the object, then runs
 * the base clean-up.
 */
#include "Scripts/UI/Profile/UIUserIcon.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void UIUserIcon::Dispose(bool disposing) {
    if (disposing) Engine::Object::destroy(object());
    Corvex::UIPanel::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIUserIcon> kTemplateFields = Engine::TemplateFields<UIUserIcon>("UIUserIcon");
}  // namespace
