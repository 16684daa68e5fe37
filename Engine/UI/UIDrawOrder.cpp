#include "Engine/UI/UIDrawOrder.h"

#include <algorithm>
#include <tuple>

#include "Engine/Core/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

bool clipsChildren(const Object* o) {
    for (auto* m : o->getComponents<RectMask2D>())
        if (m->isActiveAndEnabled()) return true;
    for (auto* m : o->getComponents<Mask>())
        if (m->isActiveAndEnabled()) return true;
    return false;
}

bool hidesOwnGraphic(const Object* o) {
    for (auto* m : o->getComponents<Mask>())
        if (m->isActiveAndEnabled() && !m->showMaskGraphic()) return true;
    return false;
}

void walk(Object* o, Canvas* sorting, Canvas* root, std::vector<RectTransform*>& clips, std::vector<UIDrawItem>& out) {
    if (!o->activeInHierarchy()) return;
    if (Canvas* c = o->getComponent<Canvas>(); c && c != sorting) {
        // A disabled nested canvas hides its subtree; one that sorts itself is drawn on its own.
        if (!c->isActiveAndEnabled() || c->overrideSorting()) return;
    }
    if (!hidesOwnGraphic(o)) {
        for (auto* g : o->getComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            UIDrawItem item;
            item.graphic = g;
            item.sortingCanvas = sorting;
            item.rootCanvas = root;
            item.alpha = g->drawAlpha();
            if (g->maskable() && !clips.empty()) {
                item.clip = clips.back();
                item.clips = clips;
            }
            out.push_back(std::move(item));
        }
    }
    bool clip = clipsChildren(o);
    if (clip) clips.push_back(RectTransform::of(o));
    for (int i = 0; i < o->childCount(); ++i) walk(o->child(i), sorting, root, clips, out);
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
        walk(c->object(), c, c->rootCanvas(), clips, out);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i].graphic->m_depth = static_cast<int>(i);
    return out;
}

}  // namespace Engine
