#include "Engine/UI/LayoutUtility.h"

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

// The answer of the highest-priority elements that have one; the largest among equals.
template <class F>
float property(const RectTransform* rect, F get, float fallback) {
    if (!rect) return fallback;
    const Object* o = rect->object();
    float best = fallback;
    int bestPriority = -2147483647;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled()) continue;
        float v = get(*e);
        if (v < 0.0f) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::minSize(const RectTransform* r, int axis) {
    return axis == 0 ? property(r, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : property(r, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::preferredSize(const RectTransform* r, int axis) {
    float p = axis == 0 ? property(r, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); }, 0.0f)
                        : property(r, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); }, 0.0f);
    return std::max(p, minSize(r, axis));
}

float LayoutUtility::flexibleSize(const RectTransform* r, int axis) {
    return axis == 0 ? property(r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : property(r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::ignoresLayout(const RectTransform* r) {
    if (!r) return true;
    for (auto* e : r->object()->getComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
    return false;
}

}  // namespace Engine
