#pragma once
// Places the active children of its rect in a row or a column: padding, spacing, child alignment, and whether
// it sets the children's sizes and spreads spare room over them.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    enum class Direction { Horizontal, Vertical };

    RectOffset padding() const { return m_padding; }
    void setPadding(RectOffset p);
    float spacing() const { return m_spacing; }
    void setSpacing(float s);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor a);
    bool childControlWidth() const { return m_childControl[0]; }
    void setChildControlWidth(bool v);
    bool childControlHeight() const { return m_childControl[1]; }
    void setChildControlHeight(bool v);
    bool childForceExpandWidth() const { return m_childForceExpand[0]; }
    void setChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return m_childForceExpand[1]; }
    void setChildForceExpandHeight(bool v);
    bool reverseArrangement() const { return m_reverse; }
    void setReverseArrangement(bool v);
    Direction direction() const { return m_direction; }

    // A layout pass now, for this group's rect and the layouts below it.
    void forceLayout();

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    // The children it lays out now, in order.
    std::vector<RectTransform*> rectChildren();

    void onEnable() override;
    void onDisable() override;

    // Marks groups whose set of active children changed since the last pass (the canvas update calls it).
    static void checkChildrenChanged();

protected:
    explicit LayoutGroup(Direction direction) : m_direction(direction) {}

private:
    void collectChildren();
    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);
    void childSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float paddingOf(int axis) const { return axis == 0 ? m_padding.horizontal() : m_padding.vertical(); }
    float alignmentOn(int axis) const { return axis == 0 ? textAnchorX(m_childAlignment) : textAnchorY(m_childAlignment); }
    std::vector<std::uint64_t> childSignature() const;
    void dirty();

    Direction m_direction;
    RectOffset m_padding;
    float m_spacing = 0.0f;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    bool m_childControl[2] = {true, true};
    bool m_childForceExpand[2] = {true, true};
    bool m_reverse = false;
    std::vector<RectTransform*> m_rectChildren;  // valid during a pass only
    std::vector<std::uint64_t> m_signature;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Direction::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Direction::Vertical) {}
};

}  // namespace Engine
