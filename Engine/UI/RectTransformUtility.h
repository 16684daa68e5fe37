#pragma once
// Conversions between screen points and points on UI rects. The camera is the canvas's event camera; none
// (nullptr) means a screen-space overlay canvas, whose world units are screen pixels.
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vector2 worldToScreenPoint(const Camera* camera, Vector3 world);
    // Where the screen point's ray meets the rect's plane, in its local space; false when it misses the plane
    // or meets it behind the camera.
    static bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    static bool rectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera);
};

}  // namespace Engine
