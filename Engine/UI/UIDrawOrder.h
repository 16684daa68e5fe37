#pragma once
// The order a renderer draws UI graphics in, back to front: sorting roots (root canvases and nested canvases
// that override sorting) by render mode (overlays last), sorting layer, sorting order and age; inside one, the
// hierarchy depth first in sibling order. Pointer hits test the same list front to back.
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* sortingCanvas = nullptr;  // the sorting root it is drawn with
    Canvas* rootCanvas = nullptr;
    // The camera that shows it; none for overlays, whose world units are screen pixels.
    Camera* camera = nullptr;
    float alpha = 1.0f;               // colour alpha times canvas-group alpha
    // The innermost mask rect that clips it (nullptr: none) and every mask above it.
    RectTransform* clip = nullptr;
    std::vector<RectTransform*> clips;
};

class UIDrawOrder {
public:
    // Sorting roots, back to front.
    static std::vector<Canvas*> sortingRoots();
    // Every drawn graphic, back to front; sets each graphic's depth. Pointers are valid until objects change.
    static std::vector<UIDrawItem> collect();
    // The same into a list the caller keeps from frame to frame: its items (and their clip lists) are reused,
    // so a frame whose UI did not change allocates nothing.
    static void sortingRoots(std::vector<Canvas*>& out);
    static void collect(std::vector<UIDrawItem>& out);
};

}  // namespace Engine
