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

// Items are written over `out` from index `used` on, reusing what an earlier collection left there.
void walk(Object* o, Canvas* sorting, Canvas* root, Camera* camera, float groupAlpha, std::vector<RectTransform*>& clips,
          std::vector<UIDrawItem>& out, size_t& used) {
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
            if (used == out.size()) out.emplace_back();
            UIDrawItem& item = out[used++];
            item.graphic = graphics[k];
            item.sortingCanvas = sorting;
            item.rootCanvas = root;
            item.camera = camera;
            item.alpha = graphics[k]->alpha() * groupAlpha;
            item.clip = nullptr;
            item.clips.clear();
            if (graphics[k]->maskable() && !clips.empty()) {
                item.clip = clips.back();
                item.clips.assign(clips.begin(), clips.end());
            }
        }
    }
    if (clip) clips.push_back(RectTransform::of(o));
    for (int i = 0; i < o->childCount(); ++i) walk(o->child(i), sorting, root, camera, groupAlpha, clips, out, used);
    if (clip) clips.pop_back();
}

// Masks between the sorting root's object and the world root also clip a nested sorting root (outermost
// first).
void outerClips(const Canvas* c, std::vector<RectTransform*>& clips) {
    for (const Object* o = c->object()->parent(); o; o = o->parent())
        if (clipsChildren(o)) clips.push_back(RectTransform::of(o));
    std::reverse(clips.begin(), clips.end());
}

}  // namespace

std::vector<Canvas*> UIDrawOrder::sortingRoots() {
    std::vector<Canvas*> roots;
    sortingRoots(roots);
    return roots;
}

void UIDrawOrder::sortingRoots(std::vector<Canvas*>& roots) {
    roots.clear();
    for (Canvas* c : Canvas::enabledCanvasList()) {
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
    // Insertion sort: stable (ties keep the order canvases were enabled in) and without the buffer a stable
    // sort takes from the heap; there are only a handful of sorting roots.
    for (size_t i = 1; i < roots.size(); ++i) {
        Canvas* c = roots[i];
        const auto k = key(c);
        size_t j = i;
        for (; j > 0 && k < key(roots[j - 1]); --j) roots[j] = roots[j - 1];
        roots[j] = c;
    }
}

std::vector<UIDrawItem> UIDrawOrder::collect() {
    std::vector<UIDrawItem> out;
    collect(out);
    return out;
}

void UIDrawOrder::collect(std::vector<UIDrawItem>& out) {
    // Scratch lists kept between calls; nothing here calls out to game code, so one set is enough.
    static std::vector<Canvas*> roots;
    static std::vector<RectTransform*> clips;
    sortingRoots(roots);
    size_t used = 0;
    for (Canvas* c : roots) {
        clips.clear();
        if (!c->isRootCanvas()) outerClips(c, clips);
        // Groups above a nested sorting root still fade it.
        float above = c->isRootCanvas() || !c->object()->parent() ? 1.0f : CanvasGroup::effectiveAlpha(c->object()->parent());
        walk(c->object(), c, c->rootCanvas(), c->eventCamera(), above, clips, out, used);
    }
    // Items past this collection's end are dropped (only when there are fewer than last time).
    if (used < out.size()) out.erase(out.begin() + static_cast<std::ptrdiff_t>(used), out.end());
    for (size_t i = 0; i < out.size(); ++i) out[i].graphic->m_depth = static_cast<int>(i);
}

}  // namespace Engine
