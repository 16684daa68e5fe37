/*
 * Marks its rect for a layout rebuild whenever a fit mode is set or the component is switched on
 * or off. No size changes at that moment: fit() does the resizing, one axis at a time, when the
 * layout setters are called.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void ContentSizeFitter::dirty() { LayoutRebuilder::markLayoutForRebuild(RectTransform::of(object())); }
void ContentSizeFitter::setHorizontalFit(FitMode m) { m_fit[0] = m; dirty(); }
void ContentSizeFitter::setVerticalFit(FitMode m) { m_fit[1] = m; dirty(); }
void ContentSizeFitter::onEnable() { dirty(); }
void ContentSizeFitter::onDisable() { dirty(); }

void ContentSizeFitter::fit(int axis) {
    RectTransform* rt = RectTransform::of(object());
    // An unconstrained axis is left untouched, so its size stays under the control of whoever set
    // it.
    if (!rt || m_fit[axis] == FitMode::Unconstrained) return;
    float size = m_fit[axis] == FitMode::MinSize ? LayoutUtility::minSize(rt, axis) : LayoutUtility::preferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
