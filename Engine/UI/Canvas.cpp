/*
 * Keeps a list of the enabled canvases and fits screen-space root canvases to the screen or to
 * their camera's view. Enabling a canvas adds it to the list and places it at once;
 * forceUpdateCanvases() later repeats the placement for every listed root. Scalers run before
 * placement, because placement divides by the scale factor, and layouts are rebuilt last, against
 * the new root sizes. Nested and world-space canvases keep the transform they have.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Core/ReusedSnapshot.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UICanvasPainter.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so the list exists whenever the first canvas asks
// for it.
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

Camera* Canvas::worldCamera() const { return m_worldCamera.get(); }
void Canvas::setWorldCamera(Camera* camera) { m_worldCamera = Ref<Camera>(camera); }

// Mode and camera are read from the root, so whatever a nested canvas has set for itself has no
// effect here.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->m_renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera();
        case RenderMode::WorldSpace: return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    for (const Object* o = object()->parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

// Does not stop at the first canvas found: each one higher up replaces the last, leaving the
// topmost. With no canvas above, the result is this canvas itself.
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
    UICanvasPainter::install();
}

void Canvas::onEnable() {
    registry().push_back(this);
    updateRootPlacement();
}

// Erasing keeps the remaining canvases in the order they were enabled.
void Canvas::onDisable() { std::erase(registry(), this); }

std::vector<Canvas*> Canvas::enabledCanvases() { return registry(); }
const std::vector<Canvas*>& Canvas::enabledCanvasList() { return registry(); }

void Canvas::updateRootPlacement() {
    if (!isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float w = static_cast<float>(std::max(Screen::width(), 0));
    const float h = static_cast<float>(std::max(Screen::height(), 0));
    // A camera canvas with no camera leaves this null and is then sized and placed exactly like an
    // overlay.
    const Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    float pw = w, ph = h;
    if (cam) {
        pw = cam->pixelRect().width;
        ph = cam->pixelRect().height;
    }
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) rt->setAnchors(Vector2::zero(), Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->setPivot({0.5f, 0.5f});
    // Size in canvas units: a 1920x1080 screen at factor 2 gives 960x540. For an overlay the
    // transform is then scaled by 2, which brings it back to 1920x1080 world units.
    Vector2 size{pw / m_scaleFactor, ph / m_scaleFactor};
    Vector2 cur = rt->sizeDelta();
    if (cur.x != size.x || cur.y != size.y) rt->setSizeDelta(size);
    Transform* t = transform();
    // Writes only what changed, so that the UI's world matrices stay cached between frames.
    auto place = [t](Vector3 position, Quaternion rotation, float scale) {
        if (t->rotation() != rotation) t->setRotation(rotation);
        Vector3 s{scale, scale, scale};
        Vector3 cur = t->localScale();
        if (cur.x != s.x || cur.y != s.y || cur.z != s.z) t->setLocalScale(s);
        Vector3 p = t->position();
        if (p.x != position.x || p.y != position.y || p.z != position.z) t->setPosition(position);
    };
    if (cam) {
        // Stands `planeDistance` before the camera, facing it, scaled to fill its view.
        Transform* ct = cam->transform();
        // Half the height the camera sees at the plane. A perspective camera with a 60 degree
        // field of view and a plane distance of 100 sees 100 * tan(30°), about 57.7; an
        // orthographic one sees the same height at any distance.
        float halfHeight = cam->orthographic() ? cam->orthographicSize()
                                               : m_planeDistance * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit: with a half height of 57.7 and a canvas 1080 units high,
        // about 0.107. A zero height would divide by zero, so it gets 1.
        float s = size.y > 0.0f ? 2.0f * halfHeight / size.y : 1.0f;
        // setPlaneDistance() accepts zero and negative distances, which would give a perspective
        // camera a zero or mirrored scale; those fall back to 1 as well.
        if (!std::isfinite(s) || s <= 0.0f) s = 1.0f;
        place(ct->position() + ct->forward() * m_planeDistance, ct->rotation(), s);
    } else {
        // World units are screen pixels: the canvas sits centred on the screen, scaled by its factor.
        place({w * 0.5f, h * 0.5f, 0.0f}, Quaternion::identity(), m_scaleFactor);
    }
}

void Canvas::forceUpdateCanvases() {
    // A snapshot, since a scaler or a placement may enable or disable canvases.
    ReusedSnapshot<Canvas> canvases(registry());
    for (Canvas* c : canvases) {
        if (!c->isRootCanvas()) continue;
        Object* o = c->object();
        // The scaler must come before updateRootPlacement(), or the canvas would be sized with the
        // factor from the previous screen size. The component count is read again on each pass, so
        // the loop bound follows changes made by apply().
        for (int i = 0; i < o->componentCount(); ++i)
            if (auto* s = dynamic_cast<CanvasScaler*>(o->componentAt(i)); s && s->isActiveAndEnabled()) s->apply();
        c->updateRootPlacement();
    }
    // Runs after every root has its new size, since layouts below depend on it. The child check
    // comes before the rebuild, so that what it marks is handled in the same call.
    LayoutGroup::checkChildrenChanged();
    LayoutRebuilder::rebuildMarked();
}

namespace {
// Templates place nested canvases (a screen's main panel switched on and off as one); root canvases are
// made by the scene builders with their scaler.
const TemplateFields<Canvas> kTemplateFields = TemplateFields<Canvas>("Canvas")
                                                   .field("overrideSorting", &Canvas::setOverrideSorting)
                                                   .field("sortingOrder", &Canvas::setSortingOrder)
                                                   .field("pixelPerfect", &Canvas::setPixelPerfect);
}  // namespace

}  // namespace Engine
