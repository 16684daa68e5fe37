/*
 * Implements what drawable UI components share: guarded colour changes, lookups of canvas and
 * rect, and requests for a new layout when the component is enabled or disabled.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

void Graphic::setColor(Color c) {
    // One NaN channel rejects the whole colour, so the old one stays; values outside 0..1 pass.
    if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b) || std::isnan(c.a)) return;
    m_color = c;
}

void Graphic::setAlpha(float a) {
    Color c = m_color;
    c.a = a;
    // Goes through the virtual setColor, so overrides and the NaN check apply to alpha too.
    setColor(c);
}

Canvas* Graphic::canvas() const { return object() ? object()->getComponentInParent<Canvas>(true) : nullptr; }

RectTransform* Graphic::rectTransform() const { return RectTransform::of(object()); }

// An alpha of 0.5 under groups with an effective alpha of 0.5 gives 0.25.
float Graphic::drawAlpha() const { return m_color.a * CanvasGroup::effectiveAlpha(object()); }

bool Graphic::isDrawn() const {
    if (!isActiveAndEnabled()) return false;
    const Canvas* c = canvas();
    return c && c->isActiveAndEnabled();
}

void Graphic::setLayoutDirty() { LayoutRebuilder::markLayoutForRebuild(rectTransform()); }

void Graphic::onEnable() { setLayoutDirty(); }
void Graphic::onDisable() {
    // The old place in the drawing order no longer holds.
    m_depth = -1;
    setLayoutDirty();
}

namespace {
const TemplateFields<Graphic> kTemplateFields = TemplateFields<Graphic>::abstractBase("Graphic")
                                                    .field("color", &Graphic::setColor)
                                                    .field("raycastTarget", &Graphic::setRaycastTarget)
                                                    .field("maskable", &Graphic::setMaskable);
}  // namespace

}  // namespace Engine
