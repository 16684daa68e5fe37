#pragma once
// Routes the pointers of each frame (fingers, or the mouse when no finger stands in for it) to the UI: a press,
// release, click or drag goes to the topmost raycast-target graphic under the pointer, in drawing order, and
// from there to the first enabled handler on its object or above it that no non-interactable canvas group
// covers. Runs in the frame's input phase, after the input state is read.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class Object;
class Graphic;

struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<Object> object;
    int depth = 0;
};

class EventSystem {
public:
    // Registers the frame hooks (idempotent); canvases and raycasters call it.
    static void install();
    // One routing pass (the input phase runs it).
    static void process();

    static bool enabled();
    static void setEnabled(bool on);
    // Pixels a pointer moves before a drag begins.
    static float dragThreshold();
    static void setDragThreshold(float pixels);

    // Graphics under a screen point, topmost first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPosition);
    // The same into a list the caller keeps (cleared first), so that routing allocates nothing frame by frame.
    static void raycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out);
    // Whether the pointer (-1: the mouse; else a finger id) is over a UI graphic now.
    static bool isPointerOverGameObject(int pointerId = -1);
    static bool isScreenPointOverUI(Vector2 screenPosition);

    static Object* currentSelectedGameObject();
    static void setSelectedGameObject(Object* object);

    // The first enabled component of type T on the object or above it, outside non-interactable groups.
    template <class T>
    static T* findHandler(Object* object);

    // Drops pointer state and the selection (tests, scene changes).
    static void reset();
};

}  // namespace Engine

#include "Engine/UI/EventSystem.inl"
