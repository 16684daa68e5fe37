#include "Engine/UI/RectTransform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

RectTransform* RectTransform::of(const Object* object) { return object ? object->getComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::ensure(Object* object) {
    if (!object) return nullptr;
    if (auto* rt = object->getComponent<RectTransform>()) return rt;
    return object->addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    Object* o = object();
    return o && o->parent() ? o->parent()->getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* p = parentRectTransform();
    Vector2 parentSize = p ? p->rect().size() : Vector2::zero();
    return RectLayout::localRect(parentSize, m_layout);
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRectTransform();
    Rect parentRect = p ? p->rect() : Rect{};
    return RectLayout::anchorReference(parentRect, m_layout);
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform()->localPosition();
    return lp.xy() - anchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    Vector3 lp = transform()->localPosition();
    Vector2 xy = anchorReference() + v;
    transform()->setLocalPosition({xy.x, xy.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 v) {
    if (!std::isfinite(v.z)) return;
    setAnchoredPosition(v.xy());
    Vector3 lp = transform()->localPosition();
    transform()->setLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::collectSubtree(std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(this, anchoredPosition());
    Object* o = object();
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* rt = o->child(i)->getComponent<RectTransform>()) rt->collectSubtree(out);
}

void RectTransform::changeRect(const std::function<void()>& change) {
    // A leaf nobody listens to (every object a template is building): only its own position to keep.
    if (object()->childCount() == 0 && m_rectChanged.listenerCount() == 0) {
        const Vector2 position = anchoredPosition();
        change();
        setAnchoredPosition(position);
        return;
    }
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    collectSubtree(saved);
    std::vector<Vector2> sizes;
    sizes.reserve(saved.size());
    for (auto& [rt, pos] : saved) sizes.push_back(rt->rect().size());
    change();
    for (size_t i = 0; i < saved.size(); ++i) saved[i].first->setAnchoredPosition(saved[i].second);
    // Size notices after every position is back in place. A listener may destroy any of the subtree.
    std::vector<Ref<RectTransform>> refs;
    refs.reserve(saved.size());
    for (auto& [rt, pos] : saved) refs.emplace_back(rt);
    for (size_t i = 0; i < refs.size(); ++i) {
        RectTransform* rt = refs[i].get();
        if (!rt || (rt->rect().size() == sizes[i] && i != 0)) continue;
        rt->m_rectChanged.invoke();
    }
}

namespace {
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void RectTransform::setAnchorMin(Vector2 v) {
    if (!finite(v)) return;
    changeRect([&] { m_layout.anchorMin = v; });
}

void RectTransform::setAnchorMax(Vector2 v) {
    if (!finite(v)) return;
    changeRect([&] { m_layout.anchorMax = v; });
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (!finite(min) || !finite(max)) return;
    changeRect([&] {
        m_layout.anchorMin = min;
        m_layout.anchorMax = max;
    });
}

void RectTransform::setPivot(Vector2 v) {
    if (!finite(v)) return;
    changeRect([&] { m_layout.pivot = v; });
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (!finite(v)) return;
    if (v.x == m_layout.sizeDelta.x && v.y == m_layout.sizeDelta.y) return;
    changeRect([&] { m_layout.sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const { return RectLayout::offsetMin(anchoredPosition(), m_layout); }
Vector2 RectTransform::offsetMax() const { return RectLayout::offsetMax(anchoredPosition(), m_layout); }

void RectTransform::setOffsetMin(Vector2 v) {
    if (!finite(v)) return;
    Vector2 pos = anchoredPosition();
    RectAnchors next = m_layout;
    RectLayout::setOffsetMin(v, pos, next);
    changeRect([&] { m_layout = next; });
    setAnchoredPosition(pos);
}

void RectTransform::setOffsetMax(Vector2 v) {
    if (!finite(v)) return;
    Vector2 pos = anchoredPosition();
    RectAnchors next = m_layout;
    RectLayout::setOffsetMax(v, pos, next);
    changeRect([&] { m_layout = next; });
    setAnchoredPosition(pos);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    auto c = localCorners();
    const Transform* t = transform();
    for (auto& p : c) p = t->transformPoint(p);
    return c;
}

bool RectTransform::containsWorldPoint(Vector3 worldPoint) const {
    Vector3 local = transform()->inverseTransformPoint(worldPoint);
    return rect().contains(local.xy());
}

bool RectTransform::localPointOnPlane(Vector3 origin, Vector3 dir, Vector2& local) const {
    const Transform* t = transform();
    Vector3 o = t->inverseTransformPoint(origin);
    Vector3 d = t->inverseTransformVector(dir);
    if (std::fabs(d.z) < 1e-8f) return false;
    float k = -o.z / d.z;
    Vector3 p = o + d * k;
    local = p.xy();
    return std::isfinite(local.x) && std::isfinite(local.y);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    if (!std::isfinite(size)) return;
    const RectTransform* p = parentRectTransform();
    Vector2 parentSize = p ? p->rect().size() : Vector2::zero();
    Vector2 sd = m_layout.sizeDelta;
    if (axis == Axis::Horizontal) sd.x = size - parentSize.x * (m_layout.anchorMax.x - m_layout.anchorMin.x);
    else sd.y = size - parentSize.y * (m_layout.anchorMax.y - m_layout.anchorMin.y);
    setSizeDelta(sd);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    if (!std::isfinite(inset) || !std::isfinite(size)) return;
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const int axis = horizontal ? 0 : 1;
    const float anchor = far ? 1.0f : 0.0f;
    Vector2 pos = anchoredPosition();
    RectAnchors next = m_layout;
    auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    auto get = [axis](const Vector2& v) { return axis == 0 ? v.x : v.y; };
    set(next.anchorMin, anchor);
    set(next.anchorMax, anchor);
    set(next.sizeDelta, size);
    float pivot = get(next.pivot);
    set(pos, far ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    changeRect([&] { m_layout = next; });
    setAnchoredPosition(pos);
}

int RectTransform::addRectChangedListener(std::function<void()> listener) {
    return m_rectChanged.addListener(std::move(listener));
}

void RectTransform::removeRectChangedListener(int id) { m_rectChanged.removeListener(id); }

namespace {
// Template files set these under "rect"; anchors and pivot go first, so that size and position read in them. A
// template's node gets its rect first, on a new object, so there is none to look for.
const TemplateFields<RectTransform> kTemplateFields =
    TemplateFields<RectTransform>("RectTransform", [](Object* o) -> Component* { return o->addComponent<RectTransform>(); })
        .field("anchorMin", &RectTransform::setAnchorMin)
        .field("anchorMax", &RectTransform::setAnchorMax)
        .field("pivot", &RectTransform::setPivot)
        .field("sizeDelta", &RectTransform::setSizeDelta)
        .field("anchoredPosition", &RectTransform::setAnchoredPosition);

// A template's copy is built at the scene root, where no rect has a parent rect to anchor in, so every
// anchored position there is the one the template wrote. Moved under a rect, the anchors (and the sizes they
// give) change: the anchored positions of the copy's rects are taken before the move and put back after it.
// Only the root and the rects whose parent rect takes its size from the parent above it (stretched anchors,
// up to the root) move; a fixed-size rect keeps what lies below it in place.
void collectRects(Object* o, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    RectTransform* rt = RectTransform::of(o);
    if (!rt) return;  // below a plain object nothing anchors in this copy's rects
    out.emplace_back(rt, rt->anchoredPosition());
    if (rt->anchorMin() == rt->anchorMax()) return;
    for (int i = 0; i < o->childCount(); ++i) collectRects(o->child(i), out);
}

void placeCopyUnder(Object* root, Object* parent) {
    std::vector<std::pair<RectTransform*, Vector2>> rects;
    if (RectTransform::of(parent)) collectRects(root, rects);
    root->transform()->setParent(parent, false);
    for (auto& [rt, position] : rects) rt->setAnchoredPosition(position);
}

const bool kParentingInstalled = [] {
    setTemplateParenting(&placeCopyUnder);
    return true;
}();
}  // namespace

}  // namespace Engine
