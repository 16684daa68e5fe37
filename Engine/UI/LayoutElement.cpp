/*
 * Stores the sizes and priority an object gives to layout, and marks its rect for a rebuild on
 * every set, even when the value is the same.
 */
#include "Engine/UI/LayoutElement.h"

#include <cmath>

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {
// Turns NaN and infinities into -1, so they never reach layout sums; finite values pass unchanged.
float sane(float v) { return std::isfinite(v) ? v : -1.0f; }
}  // namespace

void LayoutElement::dirty() { LayoutRebuilder::markLayoutForRebuild(RectTransform::of(object())); }
void LayoutElement::setIgnoreLayout(bool v) { m_ignoreLayout = v; dirty(); }
void LayoutElement::setMinWidth(float v) { m_minWidth = sane(v); dirty(); }
void LayoutElement::setPreferredWidth(float v) { m_preferredWidth = sane(v); dirty(); }
void LayoutElement::setFlexibleWidth(float v) { m_flexibleWidth = sane(v); dirty(); }
void LayoutElement::setMinHeight(float v) { m_minHeight = sane(v); dirty(); }
void LayoutElement::setPreferredHeight(float v) { m_preferredHeight = sane(v); dirty(); }
void LayoutElement::setFlexibleHeight(float v) { m_flexibleHeight = sane(v); dirty(); }
void LayoutElement::setLayoutPriority(int v) { m_priority = v; dirty(); }
void LayoutElement::onEnable() { dirty(); }
// Layout must be worked out again without this element's values.
void LayoutElement::onDisable() { dirty(); }

}  // namespace Engine
