#include "Engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

std::vector<LayoutGroup*>& enabledGroups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

float component(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void LayoutGroup::dirty() { LayoutRebuilder::markLayoutForRebuild(RectTransform::of(object())); }

void LayoutGroup::setPadding(RectOffset p) {
    m_padding = {finiteOr0(p.left), finiteOr0(p.right), finiteOr0(p.top), finiteOr0(p.bottom)};
    dirty();
}
void LayoutGroup::setSpacing(float s) { m_spacing = finiteOr0(s); dirty(); }
void LayoutGroup::setChildAlignment(TextAnchor a) { m_childAlignment = a; dirty(); }
void LayoutGroup::setChildControlWidth(bool v) { m_childControl[0] = v; dirty(); }
void LayoutGroup::setChildControlHeight(bool v) { m_childControl[1] = v; dirty(); }
void LayoutGroup::setChildForceExpandWidth(bool v) { m_childForceExpand[0] = v; dirty(); }
void LayoutGroup::setChildForceExpandHeight(bool v) { m_childForceExpand[1] = v; dirty(); }
void LayoutGroup::setReverseArrangement(bool v) { m_reverse = v; dirty(); }

void LayoutGroup::onEnable() {
    enabledGroups().push_back(this);
    m_signature.clear();
    dirty();
}

void LayoutGroup::onDisable() {
    std::erase(enabledGroups(), this);
    dirty();
}

void LayoutGroup::forceLayout() { LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform::of(object())); }

std::vector<std::uint64_t> LayoutGroup::childSignature() const {
    std::vector<std::uint64_t> sig;
    const Object* o = object();
    for (int i = 0; i < o->childCount(); ++i) {
        const Object* c = o->child(i);
        if (!c->activeInHierarchy()) continue;
        sig.push_back((static_cast<std::uint64_t>(c->refSlot()) << 32) | c->refGeneration());
    }
    return sig;
}

void LayoutGroup::checkChildrenChanged() {
    for (LayoutGroup* g : enabledGroups()) {
        auto sig = g->childSignature();
        if (sig != g->m_signature) {
            g->m_signature = std::move(sig);
            g->dirty();
        }
    }
}

void LayoutGroup::collectChildren() {
    m_rectChildren.clear();
    const Object* o = object();
    for (int i = 0; i < o->childCount(); ++i) {
        Object* c = o->child(i);
        if (!c->activeInHierarchy()) continue;
        RectTransform* rt = RectTransform::of(c);
        if (!rt || LayoutUtility::ignoresLayout(rt)) continue;
        m_rectChildren.push_back(rt);
    }
    if (m_reverse) std::reverse(m_rectChildren.begin(), m_rectChildren.end());
    m_signature = childSignature();
}

void LayoutGroup::childSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const {
    if (!m_childControl[axis]) {
        min = component(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::minSize(child, axis);
        preferred = LayoutUtility::preferredSize(child, axis);
        flexible = LayoutUtility::flexibleSize(child, axis);
    }
    if (m_childForceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void LayoutGroup::calcAlongAxis(int axis) {
    const bool vertical = m_direction == Direction::Vertical;
    const bool alongOther = vertical ^ (axis == 1);
    const float pad = paddingOf(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    for (RectTransform* child : m_rectChildren) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOther && !m_rectChildren.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = std::max(totalMin, totalPreferred);
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + paddingOf(axis);
    float available = component(RectTransform::of(object())->rect().size(), axis);
    float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * alignmentOn(axis);
}

namespace {
void placeAlong(RectTransform* child, int axis, float pos, float size) {
    child->setInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}
}  // namespace

void LayoutGroup::setChildrenAlongAxis(int axis) {
    const RectTransform* self = RectTransform::of(object());
    const float size = component(self->rect().size(), axis);
    const bool vertical = m_direction == Direction::Vertical;
    const bool alongOther = vertical ^ (axis == 1);
    const float alignment = alignmentOn(axis);
    if (alongOther) {
        const float inner = size - paddingOf(axis);
        for (RectTransform* child : m_rectChildren) {
            float min, preferred, flexible;
            childSizes(child, axis, min, preferred, flexible);
            float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            float start = startOffset(axis, required);
            if (m_childControl[axis]) {
                placeAlong(child, axis, start, required);
            } else {
                float own = component(child->sizeDelta(), axis);
                placeAlong(child, axis, start + (required - own) * alignment, own);
            }
        }
        return;
    }
    float pos = axis == 0 ? m_padding.left : m_padding.top;
    float flexMultiplier = 0.0f;
    const float surplus = size - m_totalPreferred[axis];
    if (surplus > 0.0f) {
        if (m_totalFlexible[axis] == 0.0f) pos = startOffset(axis, m_totalPreferred[axis] - paddingOf(axis));
        else flexMultiplier = surplus / m_totalFlexible[axis];
    }
    float minMaxLerp = 0.0f;
    if (m_totalMin[axis] != m_totalPreferred[axis])
        minMaxLerp = Mathf::clamp01((size - m_totalMin[axis]) / (m_totalPreferred[axis] - m_totalMin[axis]));
    for (RectTransform* child : m_rectChildren) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (m_childControl[axis]) {
            placeAlong(child, axis, pos, childSize);
        } else {
            float own = component(child->sizeDelta(), axis);
            placeAlong(child, axis, pos + (childSize - own) * alignment, own);
        }
        pos += childSize + m_spacing;
    }
}

std::vector<RectTransform*> LayoutGroup::rectChildren() {
    collectChildren();
    return m_rectChildren;
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    collectChildren();
    calcAlongAxis(0);
}

void LayoutGroup::calculateLayoutInputVertical() {
    collectChildren();
    calcAlongAxis(1);
}

void LayoutGroup::setLayoutHorizontal() {
    collectChildren();
    setChildrenAlongAxis(0);
}

void LayoutGroup::setLayoutVertical() {
    collectChildren();
    setChildrenAlongAxis(1);
}

}  // namespace Engine
