#pragma once
// Touches, the pointer and keys as the current frame sees them. The driver, tests and later a window inject
// raw events; the frame loop's input phase (beginFrame) turns what arrived since the last frame into this
// frame's state. A press and release of the same key, button or finger between two frames are seen on two
// frames, so "down" and "up" each last one frame.
#include <string>
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Input {
public:
    // Touches
    static int touchCount();
    // The touch at an index below touchCount; an index out of range logs and gives a default touch.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();

    // Pointer (mouse; the first finger drives it while simulateMouseWithTouches is on)
    static Vector3 mousePosition();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Whether the mouse state of this frame came from a finger.
    static bool mouseFromTouch();
    static void setSimulateMouseWithTouches(bool on);
    static bool simulateMouseWithTouches();
    // The primary pointer is held: the left button or any finger.
    static bool isPointerHeld();

    // Keys
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // The device back key was released this frame.
    static bool backKeyReleased() { return getKeyUp(KeyCode::Escape); }
    // Text typed this frame.
    static const std::string& inputString();

    // Injection (driver, tests, window)
    static void injectTouchDown(int fingerId, Vector2 position);
    static void injectTouchMove(int fingerId, Vector2 position);
    static void injectTouchUp(int fingerId, Vector2 position);
    static void injectTouchCancel(int fingerId);
    static void injectMousePosition(Vector2 position);
    static void injectMouseButton(int button, bool down);
    static void injectKey(KeyCode key, bool down);
    static void injectText(const std::string& text);
    // A tap: press and release of the finger on the next two frames.
    static void injectTap(Vector2 position, int fingerId = 0);

    // The frame loop's input phase; install() registers it (idempotent; injecting does it too).
    static void beginFrame();
    static void install();
    // Nothing held, nothing queued (tests).
    static void reset();
};

}  // namespace Engine
