#pragma once
// Turns the window's SDL events into the game's input and application notices: the left mouse button is
// finger 0 (down, moved while held, up), Ctrl held when it goes down adds finger 1 at the point mirrored
// through the screen's centre (a pinch to test multi-touch with), Escape is the back key, typed text goes to
// the input fields, focus loss or minimising pauses the application and coming back resumes it, a size
// change resizes the screen and closing the window asks the game to quit.
// Window coordinates (top-left origin, y down) become screen pixels (bottom-left origin, y up).
#include "Engine/Input/KeyCode.h"
#include "Engine/Math/Vector2.h"

union SDL_Event;

namespace Engine {

class WindowEvents {
public:
    // The window's drawable size in pixels, against which mouse positions are turned over.
    void setWindowSize(int width, int height);
    int windowWidth() const { return m_width; }
    int windowHeight() const { return m_height; }

    // Handles one event; true when the game saw it (input, pause, resize or quit).
    bool handle(const SDL_Event& event);

    // The SDL key as a game key code, None for keys the game has no code for.
    static KeyCode keyCodeOf(int sdlKey);

    bool pinching() const { return m_pinch; }

private:
    Vector2 toScreen(int x, int y) const;
    Vector2 mirrored(Vector2 p) const;

    int m_width = 1;
    int m_height = 1;
    bool m_fingerDown = false;
    bool m_pinch = false;
};

}  // namespace Engine
