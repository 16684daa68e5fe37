/*
 * Converts between world, screen, viewport and canvas positions, and arranges, tints and measures
 * UI objects. Conversions scale a viewport fraction by the canvas rect's sizeDelta and then shift
 * the origin. Null arguments are reported through Console::check, which does not replace the
 * explicit tests that follow it.
 */
#include "Corvex/Helper/CanvasHelper.h"

#include <algorithm>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Corvex {

Engine::Vector2 CanvasHelper::worldToCanvasPosition(const Engine::Camera* camera, const Engine::RectTransform* canvasRect,
                                                    Engine::Vector3 worldPosition) {
    Console::check(camera != nullptr, "camera is null");
    Console::check(canvasRect != nullptr, "canvasRect is null");
    if (!camera || !canvasRect) return {};
    Engine::Vector3 v = camera->worldToViewportPoint(worldPosition);
    Engine::Vector2 size = canvasRect->sizeDelta();
    Engine::Vector2 pivot = canvasRect->pivot();
    // Viewport fractions become canvas units measured from the pivot: at size 800 x 600, pivot 0.5
    // and viewport (0.75, 0.5), x is 600 - 400 = 200 and y is 300 - 300 = 0.
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

void CanvasHelper::worldToCanvasPosition(const Engine::Camera* camera, const Engine::RectTransform* canvasRect,
                                         Engine::Vector3 worldPosition, Engine::RectTransform* setObject) {
    Console::check(setObject != nullptr, "setObject is null");
    if (!setObject) return;
    // A null camera or canvas rect does not stop this: the object is then moved to the default
    // position the other overload returns.
    setObject->setAnchoredPosition(worldToCanvasPosition(camera, canvasRect, worldPosition));
}

Engine::Vector3 CanvasHelper::mouseToScreenSpacePosition(const Engine::Canvas* canvas, const Engine::Camera* camera) {
    Console::check(canvas != nullptr, "canvas is null");
    if (!canvas) return {};
    if (!camera) camera = Engine::Camera::main();
    Console::check(camera != nullptr, "camera is null");
    if (!camera) return {};
    Engine::Vector3 pointer = Engine::Input::mousePosition();
    // The pointer has no depth of its own, so the canvas's plane distance is put in before the
    // conversion.
    pointer.z = canvas->planeDistance();
    return camera->screenToWorldPoint(pointer);
}

Engine::Vector3 CanvasHelper::viewportToCanvasPosition(const Engine::RectTransform* canvasRect,
                                                       Engine::Vector3 viewportPosition) {
    Console::check(canvasRect != nullptr, "canvasRect is null");
    if (!canvasRect) return {};
    Engine::Vector2 size = canvasRect->sizeDelta();
    // Measures from the rect's centre whatever its pivot, unlike worldToCanvasPosition. Viewport
    // (1, 0) on 800 x 600 gives (400, -300).
    return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0.0f};
}

Engine::Vector3 CanvasHelper::ScreenToCanvasPosition(const Engine::RectTransform* canvasRect,
                                                     Engine::Vector3 screenPosition) {
    float w = static_cast<float>(Engine::Screen::width());
    float h = static_cast<float>(Engine::Screen::height());
    // A screen without size has no viewport; its centre stands in.
    Engine::Vector3 viewport(w > 0 ? screenPosition.x / w : 0.5f, h > 0 ? screenPosition.y / h : 0.5f, 0.0f);
    // On a 1920 x 1080 screen, point (480, 540) becomes viewport (0.25, 0.5), which on a canvas
    // 800 wide is x = -200, y = 0.
    return viewportToCanvasPosition(canvasRect, viewport);
}

void CanvasHelper::setParent(Engine::Transform* parent, Engine::Transform* child, bool isFullScreen,
                             bool resetLocalPosition, bool resetLocalScale, bool resetLocalRotation) {
    Console::check(parent != nullptr, "parent is null");
    Console::check(child != nullptr, "child is null");
    // Only a missing child ends the call; a null parent is reported and then passed on to
    // setParent.
    if (!child) return;
    child->setParent(parent, true);
    // The resets follow the parent change because local values are relative to the new parent.
    if (resetLocalPosition) child->setLocalPosition(Engine::Vector3::zero());
    if (resetLocalScale) child->setLocalScale(Engine::Vector3::one());
    if (resetLocalRotation) child->setLocalRotation(Engine::Quaternion::identity());
    if (isFullScreen) setFullScreen(Engine::RectTransform::of(child->object()));
}

void CanvasHelper::setFullScreen(Engine::RectTransform* obj) {
    Console::check(obj != nullptr, "obj is null");
    if (!obj) return;
    // Anchors on the parent's opposite corners with zero offsets keep the edges on the parent's
    // edges when it changes size.
    obj->setAnchorMin({0, 0});
    obj->setAnchorMax({1, 1});
    obj->setOffsetMax({0, 0});
    obj->setOffsetMin({0, 0});
}

void CanvasHelper::setFront(Engine::Transform* parent, Engine::Transform* child) {
    Console::check(parent != nullptr, "parent is null");
    Console::check(child != nullptr, "child is null");
    if (!child) return;
    // Detached first, so the second call attaches the child afresh even when it already sits under
    // this parent.
    child->setParent(static_cast<Engine::Transform*>(nullptr), true);
    child->setParent(parent, true);
    child->setLocalPosition(Engine::Vector3::zero());
    child->setLocalScale(Engine::Vector3::one());
}

void CanvasHelper::setGrayScale(Engine::Image* image, float value) {
    Console::check(image != nullptr, "image is null");
    if (!image) return;
    // Each call makes a new material, so the amount set here is not shared with other images.
    auto material = Engine::Material::create("Corvex/UIGrayScale");
    material->setFloat("_GrayScaleAmount", value);
    image->setMaterial(std::move(material));
}

Engine::Vector2 CanvasHelper::getTextPreferredSize(const Engine::Text* text, const std::string& str,
                                                   Engine::Vector3 margin) {
    Console::check(text != nullptr, "text is null");
    if (!text) return {margin.x, margin.y};
    auto* rect = Engine::RectTransform::of(text->object());
    Engine::Vector2 size = rect ? rect->sizeDelta() : Engine::Vector2();
    float w = text->preferredWidthOf(str);
    // The height is measured for text wrapped at the rect's width, not at the preferred width.
    float h = text->preferredHeightOf(str, size.x);
    // The rect's size caps the text before the margin is added: text 300 wide in a rect 200 wide
    // with margin 10 gives 210.
    return {margin.x + std::min(w, size.x), margin.y + std::min(h, size.y)};
}

}  // namespace Corvex
