#pragma once
// Rectangle layout arithmetic of a rect transform, in its parent's local units. A child's rect is
// measured from its pivot; its anchored position is the pivot's offset from the anchor reference point
// (the anchors' box interpolated by the pivot).
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

struct RectAnchors {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
};

class RectLayout {
public:
    // Size of the rect: the anchors' share of the parent plus sizeDelta.
    static Vector2 size(Vector2 parentSize, const RectAnchors& a);
    // The rect around the pivot (x, y is its lower-left corner).
    static Rect localRect(Vector2 parentSize, const RectAnchors& a);
    // Where anchored positions are measured from, in the parent's local space.
    static Vector2 anchorReference(const Rect& parentRect, const RectAnchors& a);
    static Vector2 offsetMin(Vector2 anchoredPosition, const RectAnchors& a);
    static Vector2 offsetMax(Vector2 anchoredPosition, const RectAnchors& a);
    // New anchored position and size delta for one offset, keeping the other.
    static void setOffsetMin(Vector2 offsetMin, Vector2& anchoredPosition, RectAnchors& a);
    static void setOffsetMax(Vector2 offsetMax, Vector2& anchoredPosition, RectAnchors& a);
};

}  // namespace Engine
