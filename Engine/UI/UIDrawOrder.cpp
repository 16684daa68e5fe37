#include "Engine/UI/UIDrawOrder.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>

#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

enum : unsigned { eCanvas = 1, eGroup = 2, eRectMask = 4, eMask = 8, eGraphic = 16 };

// What a component is to the drawing order, worked out once per concrete type (failed casts are slow and
// the walk asks for every component of every object).
unsigned kindOf(Component* c) {
    struct Entry {
        const std::type_info* type;
        unsigned kind;
    };
    static std::vector<Entry> cache;
    const std::type_info& t = typeid(*c);
    for (const Entry& e : cache)
        if (*e.type == t) return e.kind;
    unsigned k = 0;
    if (dynamic_cast<Canvas*>(c)) k |= eCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) k |= eGroup;
    if (dynamic_cast<RectMask2D*>(c)) k |= eRectMask;
    if (dynamic_cast<Mask*>(c)) k |= eMask;
    if (dynamic_cast<Graphic*>(c)) k |= eGraphic;
    cache.push_back({&t, k});
    return k;
}

bool clipsChildren(const Object* o) {
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if ((kindOf(c) & (eRectMask | eMask)) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

void walk(Object* o, Canvas* sorting, Canvas* root, Camera* camera, float groupAlpha, std::vector<RectTransform*>& clips,
          std::vector<UIDrawItem>& out) {
    if (!o->activeInHierarchy()) return;
    // One look at the object's components: canvas, groups, masks, graphics.
    bool clip = false, hideOwn = false, resetAlpha = false;
    float alpha = 1.0f;
    Graphic* graphics[4];
    int graphicCount = 0;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        const unsigned kind = kindOf(c);
        if (!kind) continue;
        if (kind & eCanvas) {
            auto* cv = static_cast<Canvas*>(c);
            // A disabled nested canvas hides its subtree; one that sorts itself is drawn on its own.
            if (cv != sorting && (!cv->isActiveAndEnabled() || cv->overrideSorting())) return;
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        if (kind & eGroup) {
            auto* g = static_cast<CanvasGroup*>(c);
            alpha *= g->alpha();
            resetAlpha |= g->ignoreParentGroups();
        } else if (kind & eRectMask) {
            clip = true;
        } else if (kind & eMask) {
            clip = true;
            hideOwn |= !static_cast<Mask*>(c)->showMaskGraphic();
        } else if ((kind & eGraphic) && graphicCount < 4) {
            graphics[graphicCount++] = dynamic_cast<Graphic*>(c);
        }
    }
    groupAlpha = (resetAlpha ? 1.0f : groupAlpha) * alpha;
    if (!hideOwn) {
        for (int k = 0; k < graphicCount; ++k) {
            UIDrawItem item;
            item.graphic = graphics[k];
            item.sortingCanvas = sorting;
            item.rootCanvas = root;
            item.camera = camera;
            item.alpha = graphics[k]->alpha() * groupAlpha;
            if (graphics[k]->maskable() && !clips.empty()) {
                item.clip = clips.back();
                item.clips = clips;
            }
            out.push_back(std::move(item));
        }
    }
    if (clip) clips.push_back(RectTransform::of(o));
    for (int i = 0; i < o->childCount(); ++i) walk(o->child(i), sorting, root, camera, groupAlpha, clips, out);
    if (clip) clips.pop_back();
}

// Masks between the sorting root's object and the world root also clip a nested sorting root.
std::vector<RectTransform*> outerClips(const Canvas* c) {
    std::vector<RectTransform*> clips;
    for (const Object* o = c->object()->parent(); o; o = o->parent())
        if (clipsChildren(o)) clips.insert(clips.begin(), RectTransform::of(o));
    return clips;
}

}  // namespace

std::vector<Canvas*> UIDrawOrder::sortingRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::enabledCanvases()) {
        if (!c->object()->activeInHierarchy() || !c->isSortingRoot()) continue;
        // A nested canvas inside a hidden (disabled) canvas is not drawn.
        bool hidden = false;
        for (const Object* o = c->object()->parent(); o && !hidden; o = o->parent())
            if (auto* pc = o->getComponent<Canvas>(); pc && !pc->isActiveAndEnabled()) hidden = true;
        if (!hidden) roots.push_back(c);
    }
    auto key = [](const Canvas* c) {
        const Canvas* root = c->rootCanvas();
        int overlay = root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
        return std::make_tuple(overlay, c->sortingLayerId(), c->sortingOrder());
    };
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return roots;
}

std::vector<UIDrawItem> UIDrawOrder::collect() {
    std::vector<UIDrawItem> out;
    for (Canvas* c : sortingRoots()) {
        std::vector<RectTransform*> clips = c->isRootCanvas() ? std::vector<RectTransform*>{} : outerClips(c);
        // Groups above a nested sorting root still fade it.
        float above = c->isRootCanvas() || !c->object()->parent() ? 1.0f : CanvasGroup::effectiveAlpha(c->object()->parent());
        walk(c->object(), c, c->rootCanvas(), c->eventCamera(), above, clips, out);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i].graphic->m_depth = static_cast<int>(i);
    return out;
}

}  // namespace Engine
