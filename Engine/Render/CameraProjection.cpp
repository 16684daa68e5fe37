/*
 * Converts points between world, view, viewport and screen space, and tests spheres against the
 * view. A world point is moved into the camera's axes, divided by the view's extents at its depth,
 * then scaled to the pixel rectangle; the way back undoes these steps in reverse. For point
 * conversions the two projection kinds differ just in halfHeightAt. Depth passes through the
 * viewport and screen steps unchanged, and the way back needs it.
 */
#include "Engine/Render/CameraProjection.h"

#include <cmath>

#include "Engine/Math/Mathf.h"

namespace Engine {

float CameraProjection::aspect() const {
    if (aspectOverride > 0.0f && std::isfinite(aspectOverride)) return aspectOverride;
    // Written as a negated comparison so that NaN also takes the fallback.
    if (!(pixelRect.height > 0.0f) || !(pixelRect.width > 0.0f)) return 1.0f;
    return pixelRect.width / pixelRect.height;
}

// The position comes off before the rotation is undone; fromView applies them in the opposite
// order.
Vector3 CameraProjection::toView(Vector3 world) const { return Quaternion::inverse(rotation) * (world - position); }

Vector3 CameraProjection::fromView(Vector3 view) const { return position + rotation * view; }

float CameraProjection::halfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    // At 60 degrees and depth 10 this is 10 * tan(30), about 5.77. A depth behind the eye gives a
    // negative half height.
    return depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 CameraProjection::worldToViewportPoint(Vector3 world) const {
    // With half height 5 and aspect 2, a view point (5, -2.5) lands at 0.5 + 5/20 = 0.75 and 0.5 -
    // 2.5/10 = 0.25.
    Vector3 v = toView(world);
    float halfH = halfHeightAt(v.z);
    float halfW = halfH * aspect();
    if (!(std::fabs(halfH) > 1e-12f)) return {0.5f, 0.5f, v.z};  // on the eye's own plane: no direction
    // A point behind a perspective camera mirrors as engines do (its depth tells it apart).
    return {0.5f + v.x / (2.0f * halfW), 0.5f + v.y / (2.0f * halfH), v.z};
}

Vector3 CameraProjection::viewportToWorldPoint(Vector3 viewport) const {
    float halfH = halfHeightAt(viewport.z);
    float halfW = halfH * aspect();
    Vector3 view{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return fromView(view);
}

Vector3 CameraProjection::viewportToScreenPoint(Vector3 viewport) const {
    return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height, viewport.z};
}

Vector3 CameraProjection::screenToViewportPoint(Vector3 screen) const {
    // A rectangle without size counts as one pixel, which avoids dividing by zero.
    float w = pixelRect.width > 0.0f ? pixelRect.width : 1.0f;
    float h = pixelRect.height > 0.0f ? pixelRect.height : 1.0f;
    return {(screen.x - pixelRect.x) / w, (screen.y - pixelRect.y) / h, screen.z};
}

Ray CameraProjection::viewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays run parallel to the forward axis, while perspective rays fan out from the
    // eye.
    if (orthographic) return Ray(nearPoint, forward());
    return Ray(nearPoint, nearPoint - position);
}

Rect CameraProjection::worldViewRect(float depth) const {
    // Opposite corners may swap sides under a rotated camera, hence the min and max below.
    Vector3 a = viewportToWorldPoint({0.0f, 0.0f, depth});
    Vector3 b = viewportToWorldPoint({1.0f, 1.0f, depth});
    return Rect::minMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool CameraProjection::sphereVisible(Vector3 center, float radius) const {
    Vector3 v = toView(center);
    radius = std::fabs(radius);
    if (v.z + radius < nearClipPlane || v.z - radius > farClipPlane) return false;
    if (orthographic) {
        float halfH = orthographicSize, halfW = halfH * aspect();
        return std::fabs(v.x) <= halfW + radius && std::fabs(v.y) <= halfH + radius;
    }
    // Distance to each side plane of the frustum.
    float tanV = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float tanH = tanV * aspect();
    // The absolute value folds two mirrored side planes into one test. With t = 1, a centre at
    // coord 12 and depth 10 lies 2 / 1.41 = 1.41 outside, so radius 2 passes and radius 1 does
    // not.
    auto inside = [&](float coord, float t) {
        // Plane through the eye with normal (1, -t) in the (coord, z) plane, normalised.
        float n = std::sqrt(1.0f + t * t);
        return (std::fabs(coord) - t * v.z) / n <= radius;
    };
    return inside(v.x, tanH) && inside(v.y, tanV);
}

}  // namespace Engine
