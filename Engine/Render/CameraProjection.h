#pragma once
// A camera's view as numbers: where it stands, how it projects, and the conversions between world,
// viewport (0..1 across the view) and screen pixels. Depth (z of viewport and screen points) is the
// distance in front of the camera along its forward axis.
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class CameraProjection {
public:
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect pixelRect{0.0f, 0.0f, 1.0f, 1.0f};  // where the view lies on the screen
    float aspectOverride = 0.0f;             // above 0: used in place of the pixel rectangle's

    // Width over height of the pixel rectangle (1 when it has no height).
    float aspect() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
    Vector3 screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }
    // From the near plane through the point, in world space.
    Ray viewportPointToRay(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

    // The world rectangle (x, y) the view covers at a depth; for an orthographic camera any depth.
    Rect worldViewRect(float depth) const;
    // Whether a sphere lies (partly) inside the view between the clip planes.
    bool sphereVisible(Vector3 center, float radius) const;

    Vector3 forward() const { return rotation * Vector3::forward(); }
    Vector3 toView(Vector3 world) const;
    Vector3 fromView(Vector3 view) const;

private:
    // Half the view's width and height at a depth.
    float halfHeightAt(float depth) const;
};

}  // namespace Engine
