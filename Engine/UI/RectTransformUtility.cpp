/*
 * Finds where a screen point lands on a rect by meeting its ray with the rect's plane. The
 * world-space version does the geometry, the local one carries that result through the rect's
 * transform, and the containment test checks the local point against the rect. With no camera, the
 * ray starts at the screen point itself and runs forward.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Math/Ray.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

Vector2 RectTransformUtility::worldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world.xy();
    return camera->worldToScreenPoint(world).xy();
}

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                             const Camera* camera, Vector3& world) {
    if (!rect || !std::isfinite(screen.x) || !std::isfinite(screen.y)) return false;
    Vector3 origin{screen.x, screen.y, 0.0f};
    Vector3 dir = Vector3::forward();
    if (camera) {
        Ray ray = camera->screenPointToRay({screen.x, screen.y, 0.0f});
        origin = ray.origin;
        dir = ray.direction;
    }
    const Transform* t = rect->transform();
    Vector3 normal = t->rotation() * Vector3::back();
    float denom = Vector3::dot(dir, normal);
    if (std::fabs(denom) < 1e-8f) return false;
    // Ray origin z = -10, direction (0, 0, 1), plane through z = 0: k is 10. The normal's sign
    // cancels out, so a rect is met from either side.
    float k = Vector3::dot(t->position() - origin, normal) / denom;
    // An overlay's ray starts on the canvas plane; a camera's must meet the plane in front of it.
    if (camera && !(k >= 0.0f)) return false;
    world = origin + dir * k;
    return std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z);
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                             const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!screenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = rect->transform()->inverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera) {
    Vector2 local;
    return screenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().contains(local);
}

}  // namespace Engine
