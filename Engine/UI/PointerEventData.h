#pragma once
// One pointer (the mouse or a finger) as the event system routes it to UI objects.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Object;
class Graphic;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = -1;  // fingers: their id; mouse: -1 left, -2 right, -3 middle
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<Object> pointerEnter;    // topmost object under the pointer
    Ref<Object> pointerPress;    // receives up and click
    Ref<Object> rawPointerPress; // what was hit on press
    Ref<Object> pointerDrag;     // receives drag
    Ref<Graphic> hitGraphic;     // the graphic hit this frame
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0.0;
    bool used = false;

    void use() { used = true; }
};

}  // namespace Engine
