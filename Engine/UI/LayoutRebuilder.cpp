#include "Engine/UI/LayoutRebuilder.h"

#include <algorithm>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutInterfaces.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {

struct State {
    std::vector<Ref<RectTransform>> marked;
    int rebuilding = 0;
};

State& state() {
    static State s;
    return s;
}

bool hasEnabled(const Object* o, bool groupOnly) {
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (groupOnly ? dynamic_cast<LayoutGroup*>(c) != nullptr : dynamic_cast<ILayoutController*>(c) != nullptr)
            return true;
    }
    return false;
}

// The highest rect that a change at `rect` can move: up through parents that lay out their children.
RectTransform* layoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    for (RectTransform* p = rect->parentRectTransform(); p && hasEnabled(p->object(), true); p = p->parentRectTransform())
        root = p;
    return root;
}

template <class T, class F>
void forComponents(const Object* o, F&& fn) {
    std::vector<T*> found;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    for (T* t : found) fn(t);
}

void calculate(RectTransform* rect, int axis) {
    Object* o = rect->object();
    if (!o->activeInHierarchy()) return;
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* child = RectTransform::of(o->child(i))) calculate(child, axis);
    forComponents<ILayoutElement>(o, [axis](ILayoutElement* e) {
        if (axis == 0) e->calculateLayoutInputHorizontal();
        else e->calculateLayoutInputVertical();
    });
}

void control(RectTransform* rect, int axis) {
    Object* o = rect->object();
    if (!o->activeInHierarchy()) return;
    // Controllers of the rect itself (fitters) before those that place children (groups).
    std::vector<ILayoutController*> self, groups;
    forComponents<ILayoutController>(o, [&](ILayoutController* c) {
        (dynamic_cast<LayoutGroup*>(c) ? groups : self).push_back(c);
    });
    for (auto* c : self) axis == 0 ? c->setLayoutHorizontal() : c->setLayoutVertical();
    for (auto* c : groups) axis == 0 ? c->setLayoutHorizontal() : c->setLayoutVertical();
    for (int i = 0; i < o->childCount(); ++i)
        if (auto* child = RectTransform::of(o->child(i))) control(child, axis);
}

void rebuild(RectTransform* root) {
    State& s = state();
    ++s.rebuilding;
    calculate(root, 0);
    control(root, 0);
    calculate(root, 1);
    control(root, 1);
    --s.rebuilding;
}

}  // namespace

void LayoutRebuilder::markLayoutForRebuild(RectTransform* rect) {
    State& s = state();
    if (!rect || s.rebuilding) return;
    Ref<RectTransform> r(rect);
    if (std::find(s.marked.begin(), s.marked.end(), r) == s.marked.end()) s.marked.push_back(r);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    rebuild(layoutRoot(rect));
}

void LayoutRebuilder::rebuildMarked() {
    State& s = state();
    if (s.marked.empty()) return;
    std::vector<Ref<RectTransform>> marked;
    marked.swap(s.marked);
    // Each root once; a root inside another root's subtree is covered by it.
    std::vector<RectTransform*> roots;
    for (auto& r : marked) {
        RectTransform* rt = r.get();
        if (!rt || rt->isDestroying() || !rt->object()->activeInHierarchy()) continue;
        RectTransform* root = layoutRoot(rt);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::vector<Ref<RectTransform>> keep;
    for (RectTransform* r : roots) keep.emplace_back(r);
    for (auto& r : keep) {
        RectTransform* root = r.get();
        if (!root) continue;
        bool nested = false;
        for (auto& other : keep)
            if (other.get() && other.get() != root && root->object()->isChildOf(other.get()->object())) nested = true;
        if (!nested) rebuild(root);
    }
}

bool LayoutRebuilder::hasMarked() { return !state().marked.empty(); }

void LayoutRebuilder::reset() { state().marked.clear(); }

}  // namespace Engine
