#pragma once
// Plays an input script the way a person's mouse would: each step due at a frame becomes the SDL events the
// window would have had (a motion to the point and the left button for a finger, Escape for the back key),
// at the window pixel under that canvas point. In the window they go into SDL's own event queue; headless
// they are handed to the same event translation the window uses, so the game sees them exactly as it
// sees a mouse.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "App/InputScript.h"
#include "Engine/Platform/WindowEvents.h"

union SDL_Event;

class InputPlayer {
public:
    enum class eDelivery { EventQueue, Direct };

    InputPlayer(InputScript script, eDelivery delivery);

    // The window pixel (top-left origin) under a canvas point, for a window or screen of `width` x `height`
    // pixels: the canvas is scaled as the game's root canvas is (720 x 1280, matched to the width, or to the
    // height on wide screens) and centred.
    static std::pair<int, int> toWindowPixel(float x, float y, int width, int height);

    // Delivers every touch and key step of run frame `frame` for a window of `width` x `height` pixels; a
    // wait whose button is not there yet holds the script (this frame and the later steps' count one later).
    void deliver(int frame, int width, int height);
    // Writes every shot of `frame` (call after the frame is stepped); false when one was not written.
    bool writeShots(int frame);

    const InputScript& script() const { return m_script; }
    bool finished() const { return m_next >= m_script.steps().size() && m_nextShot >= m_script.steps().size(); }
    // Frames the waits have held the script so far: the run's frame is the script's plus these.
    int heldFrames() const { return m_held; }
    // A wait ran out: the rest of the script is dropped and the run should fail.
    bool failed() const { return m_failed; }
    // Whether a button that takes a press is under canvas point X Y of the screen as it is now.
    static bool buttonAt(float x, float y);

private:
    void send(SDL_Event& event);

    InputScript m_script;
    eDelivery m_delivery;
    Engine::WindowEvents m_direct;  // the window's translation, for headless delivery
    size_t m_next = 0;              // next touch or key step to deliver
    size_t m_nextShot = 0;          // next step to look at for shots
    int m_pointerX = 0;             // window pixel of the last down or move
    int m_pointerY = 0;
    int m_held = 0;                 // frames held by waits
    int m_waited = 0;               // frames the current wait has held
    bool m_failed = false;
};
