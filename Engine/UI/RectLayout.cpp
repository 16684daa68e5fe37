#include "Engine/UI/RectLayout.h"

namespace Engine {

Vector2 RectLayout::size(Vector2 parentSize, const RectAnchors& a) {
    return Vector2::scale(parentSize, a.anchorMax - a.anchorMin) + a.sizeDelta;
}

Rect RectLayout::localRect(Vector2 parentSize, const RectAnchors& a) {
    Vector2 s = size(parentSize, a);
    return Rect(-a.pivot.x * s.x, -a.pivot.y * s.y, s.x, s.y);
}

Vector2 RectLayout::anchorReference(const Rect& parentRect, const RectAnchors& a) {
    Vector2 anchor = a.anchorMin + Vector2::scale(a.anchorMax - a.anchorMin, a.pivot);
    return parentRect.position() + Vector2::scale(parentRect.size(), anchor);
}

Vector2 RectLayout::offsetMin(Vector2 anchoredPosition, const RectAnchors& a) {
    return anchoredPosition - Vector2::scale(a.sizeDelta, a.pivot);
}

Vector2 RectLayout::offsetMax(Vector2 anchoredPosition, const RectAnchors& a) {
    return anchoredPosition + Vector2::scale(a.sizeDelta, Vector2::one() - a.pivot);
}

void RectLayout::setOffsetMin(Vector2 value, Vector2& anchoredPosition, RectAnchors& a) {
    Vector2 change = value - offsetMin(anchoredPosition, a);
    a.sizeDelta -= change;
    anchoredPosition += Vector2::scale(change, Vector2::one() - a.pivot);
}

void RectLayout::setOffsetMax(Vector2 value, Vector2& anchoredPosition, RectAnchors& a) {
    Vector2 change = value - offsetMax(anchoredPosition, a);
    a.sizeDelta += change;
    anchoredPosition += Vector2::scale(change, a.pivot);
}

}  // namespace Engine
