#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::setPlaneDistance(float d) {
    if (std::isfinite(d)) m_planeDistance = d;
}

void Canvas::setScaleFactor(float v) {
    if (std::isfinite(v) && v > 0.0f) m_scaleFactor = v;
}

void Canvas::setReferencePixelsPerUnit(float v) {
    if (std::isfinite(v) && v > 0.0f) m_referencePixelsPerUnit = v;
}

bool Canvas::isRootCanvas() const {
    for (const Object* o = object()->parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Object* o = object()->parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isSortingRoot() const { return m_overrideSorting || isRootCanvas(); }

RectTransform* Canvas::rectTransform() const { return RectTransform::of(object()); }

void Canvas::awake() {
    RectTransform::ensure(object());
    EventSystem::install();
}

void Canvas::onEnable() {
    registry().push_back(this);
    updateRootPlacement();
}

void Canvas::onDisable() { std::erase(registry(), this); }

std::vector<Canvas*> Canvas::enabledCanvases() { return registry(); }

void Canvas::updateRootPlacement() {
    if (!isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float w = static_cast<float>(std::max(Screen::width(), 0));
    const float h = static_cast<float>(std::max(Screen::height(), 0));
    if (m_renderMode == RenderMode::ScreenSpaceOverlay) {
        // World units are screen pixels: the canvas sits centred on the screen, scaled by its factor.
        Transform* t = transform();
        t->setLocalRotation(Quaternion::identity());
        t->setLocalScale({m_scaleFactor, m_scaleFactor, m_scaleFactor});
        t->setPosition({w * 0.5f, h * 0.5f, 0.0f});
    }
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) rt->setAnchors(Vector2::zero(), Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->setPivot({0.5f, 0.5f});
    Vector2 size{w / m_scaleFactor, h / m_scaleFactor};
    Vector2 cur = rt->sizeDelta();
    if (cur.x != size.x || cur.y != size.y) rt->setSizeDelta(size);
    if (m_renderMode == RenderMode::ScreenSpaceOverlay) transform()->setPosition({w * 0.5f, h * 0.5f, 0.0f});
}

void Canvas::forceUpdateCanvases() {
    std::vector<Canvas*> canvases = registry();
    for (Canvas* c : canvases) {
        if (!c->isRootCanvas()) continue;
        for (auto* s : c->object()->getComponents<CanvasScaler>())
            if (s->isActiveAndEnabled()) s->apply();
        c->updateRootPlacement();
    }
    LayoutGroup::checkChildrenChanged();
    LayoutRebuilder::rebuildMarked();
}

}  // namespace Engine
