/*
 * Holds a camera's settings and combines them with its transform and the screen size into a
 * CameraProjection, which does the conversion math. That snapshot is built anew on each call, so
 * it follows a moved object or a resized screen. Setters for size, field of view, aspect and
 * rectangle ignore non-finite input and keep the old value. The static lookups search the scene's
 * objects when called.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SoftwareRenderer.h"

namespace Engine {

void Camera::awake() { SoftwareRenderer::install(); }

Camera* Camera::main() {
    for (Camera* c : Object::findObjectsOfType<Camera>()) {
        if (c->enabled() && c->object()->compareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Object::findObjectsOfType<Camera>()) {
        if (c->enabled() && !c->isDestroying()) out.push_back(c);
    }
    // The stable sort keeps the lookup order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::setOrthographicSize(float s) {
    if (std::isfinite(s)) m_orthographicSize = s;
}

void Camera::setFieldOfView(float degrees) {
    // Half of this angle goes into a tangent: the limits keep it above zero and short of 90
    // degrees, where it blows up.
    if (std::isfinite(degrees)) m_fieldOfView = std::clamp(degrees, 0.00001f, 179.0f);
}

float Camera::aspect() const {
    // Zero means not set. The ratio then comes from the camera's part of the screen: half the
    // width of 1920x1080 gives 960 / 1080, about 0.89.
    if (m_aspect > 0.0f) return m_aspect;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::setAspect(float aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.0f) {
        Log::error("Camera.aspect: must be above 0");
        return;
    }
    m_aspect = aspect;
}

void Camera::setRect(Rect r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
        Log::error("Camera.rect: not a finite rectangle, ignored");
        return;
    }
    m_rect = r;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return Rect(m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

CameraProjection Camera::projection() const {
    CameraProjection p;
    if (Transform* t = transform()) {
        p.position = t->position();
        p.rotation = t->rotation();
    }
    p.orthographic = m_orthographic;
    p.orthographicSize = m_orthographicSize;
    p.fieldOfView = m_fieldOfView;
    p.nearClipPlane = m_near;
    p.farClipPlane = m_far;
    p.pixelRect = pixelRect();
    // Passed on raw, so that 0 lets the projection work out the ratio from pixelRect.
    p.aspectOverride = m_aspect;
    return p;
}

Rect Camera::worldViewRect() const {
    CameraProjection p = projection();
    // Takes the point of the z = 0 plane that shares the camera's x and y: an unrotated camera at
    // z = -10 gets depth 10.
    float depth = p.toView(Vector3{p.position.x, p.position.y, 0.0f}).z;
    return p.worldViewRect(depth);
}

}  // namespace Engine
