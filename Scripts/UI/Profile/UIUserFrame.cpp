/*
 * Ties the frame panel to its scene object: an explicit Dispose() destroys the object, then runs
 * the base clean-up.
 */
#include "Scripts/UI/Profile/UIUserFrame.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

void UIUserFrame::Dispose(bool disposing) {
    if (disposing) Engine::Object::destroy(object());
    Corvex::UIPanel::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIUserFrame> kTemplateFields = Engine::TemplateFields<UIUserFrame>("UIUserFrame");
}  // namespace
