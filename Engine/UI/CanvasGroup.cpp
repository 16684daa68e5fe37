/*
 * Answers what the canvas groups around an object add up to: its alpha, and whether it takes
 * interaction or raycasts. The three queries share one walk from the object upwards and differ
 * only in the visitor they pass. Nothing is cached, so a change to a group shows in the next
 * query.
 */
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {

void CanvasGroup::setAlpha(float alpha) {
    // Clamping would let NaN through, because its comparisons with both bounds are false.
    if (std::isnan(alpha)) return;
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
// Walks the enabled groups from the object up; stops after a group that ignores its parents.
template <class F>
void forGroups(const Object* object, F&& visit) {
    for (const Object* o = object; o; o = o->parent()) {
        bool stop = false;
        for (int i = 0; i < o->componentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(o->componentAt(i));
            if (!g || !g->enabled()) continue;
            // A visitor returning false ends the whole walk, including other groups on the same
            // object.
            if (!visit(*g)) return;
            // Only noted here and acted on after the loop, so the other groups on this object
            // still count whatever their order.
            stop |= g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

// Groups of 0.5 and 0.8 give 0.4; with no enabled group the result is 1.
float CanvasGroup::effectiveAlpha(const Object* object) {
    float a = 1.0f;
    forGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::allowsInteraction(const Object* object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) {
        // Plain assignment is enough: the first refusal stops the walk, so no later group can
        // overwrite it.
        ok = g.interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const Object* object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts();
        return ok;
    });
    return ok;
}

namespace {
const TemplateFields<CanvasGroup> kTemplateFields = TemplateFields<CanvasGroup>("CanvasGroup")
                                                        .field("alpha", &CanvasGroup::setAlpha)
                                                        .field("interactable", &CanvasGroup::setInteractable)
                                                        .field("blocksRaycasts", &CanvasGroup::setBlocksRaycasts)
                                                        .field("ignoreParentGroups", &CanvasGroup::setIgnoreParentGroups);
}  // namespace

}  // namespace Engine
