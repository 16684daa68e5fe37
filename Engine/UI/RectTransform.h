#pragma once
// The rectangle of a UI object, beside its Transform: anchors in the parent's rect, a pivot, a size delta and
// an anchored position. The Transform's local position stays the truth for where the object is; the anchored
// position is read from it, and changing a rect keeps the anchored positions of everything below it.
#include <array>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/RectLayout.h"

namespace Engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The rect transform of an object, or nullptr.
    static RectTransform* of(const Object* object);
    // The object's rect transform, added when it has none.
    static RectTransform* ensure(Object* object);

    Vector2 anchorMin() const { return m_layout.anchorMin; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_layout.anchorMax; }
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_layout.pivot; }
    void setPivot(Vector2 v);
    Vector2 sizeDelta() const { return m_layout.sizeDelta; }
    void setSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 v);
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rect in local space, around the pivot.
    Rect rect() const;
    // The parent's rect transform (nullptr at a root or under a plain object).
    RectTransform* parentRectTransform() const;
    // Local corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // Whether a world point, brought into this rect's plane, lies inside the rect.
    bool containsWorldPoint(Vector3 worldPoint) const;
    // The point where a world ray meets this rect's plane, in local space; false when parallel.
    bool localPointOnPlane(Vector3 rayOrigin, Vector3 rayDirection, Vector2& local) const;

    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this rect to one parent edge, `inset` from it, with `size` along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Raised after the rect's size changed (own settings or a parent's).
    int addRectChangedListener(std::function<void()> listener);
    void removeRectChangedListener(int id);

private:
    // Runs a change of this rect keeping every anchored position in the subtree.
    void changeRect(const std::function<void()>& change);
    void collectSubtree(std::vector<std::pair<RectTransform*, Vector2>>& out);
    Vector2 anchorReference() const;

    RectAnchors m_layout;
    Signal<> m_rectChanged;
};

}  // namespace Engine
