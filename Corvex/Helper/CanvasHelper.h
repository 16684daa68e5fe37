#pragma once
// Placing UI elements: canvas positions from viewport and screen points, re-parenting (optionally stretched
// over the parent), bringing to the front, and the size a text needs.
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Corvex {

class CanvasHelper {
public:
    // The world point's place relative to the canvas pivot: (v.x * W - W * px, v.y * H - H * py) for the
    // camera's viewport point v, canvas size (W, H) and pivot (px, py).
    static Engine::Vector2 worldToCanvasPosition(const Engine::Camera* camera, const Engine::RectTransform* canvasRect,
                                                 Engine::Vector3 worldPosition);
    // Sets setObject's anchored position to that place.
    static void worldToCanvasPosition(const Engine::Camera* camera, const Engine::RectTransform* canvasRect,
                                      Engine::Vector3 worldPosition, Engine::RectTransform* setObject);
    // The world point under the pointer at the canvas's plane distance, through `camera` (the canvas's
    // camera; our canvases do not carry one, so the caller names it, or the main camera is taken).
    static Engine::Vector3 mouseToScreenSpacePosition(const Engine::Canvas* canvas, const Engine::Camera* camera = nullptr);

    // ((vx - 0.5) * width, (vy - 0.5) * height, 0) of the canvas rect's size.
    static Engine::Vector3 viewportToCanvasPosition(const Engine::RectTransform* canvasRect, Engine::Vector3 viewportPosition);
    static Engine::Vector3 ScreenToCanvasPosition(const Engine::RectTransform* canvasRect, Engine::Vector3 screenPosition);

    // Attaches child under parent keeping its world placement, then applies the resets and, when
    // isFullScreen, stretches it over the parent.
    static void setParent(Engine::Transform* parent, Engine::Transform* child, bool isFullScreen = false,
                          bool resetLocalPosition = true, bool resetLocalScale = true, bool resetLocalRotation = true);
    static void setParent(Engine::Object* parent, Engine::Object* child, bool isFullScreen = false,
                          bool resetLocalPosition = true, bool resetLocalScale = true, bool resetLocalRotation = true) {
        setParent(parent ? parent->transform() : nullptr, child ? child->transform() : nullptr, isFullScreen,
                  resetLocalPosition, resetLocalScale, resetLocalRotation);
    }
    // Anchors (0,0)-(1,1) with zero offsets.
    static void setFullScreen(Engine::RectTransform* obj);
    // Makes child the last child of parent (drawn over its siblings) at local position zero and scale one.
    static void setFront(Engine::Transform* parent, Engine::Transform* child);

    // Gives the image a new material of the gray-scale shader with that amount (0 = own colours); every call
    // makes a new material, so images never share one another's amount.
    static void setGrayScale(Engine::Image* image, float value);

    // (margin.x + min(preferred width, rect width), margin.y + min(preferred height, rect height)).
    static Engine::Vector2 getTextPreferredSize(const Engine::Text* text, const std::string& str, Engine::Vector3 margin);
};

}  // namespace Corvex
