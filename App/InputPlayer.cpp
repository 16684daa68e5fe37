/*
 * Plays a parsed input script as SDL mouse and key events, either pushed into SDL's queue or
 * handed straight to the player's own input handler. The main loop calls deliver() before each
 * engine step and writeShots() after it, with the same frame number. Two cursors walk the one list
 * of steps, and the shot cursor never passes the delivery cursor. A wait that is not met holds
 * both back, and the held frames are subtracted from the frame number, so later steps keep their
 * distance from it.
 */
#include "App/InputPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/UI/CanvasScaler.h"
#include "Scripts/UI/Scene/CanvasMatchWidthOrHeight.h"

namespace {

// SDL_Event is a union, so the whole of it is zeroed: fields that the builders below do not set
// are then zero and not leftovers from the stack.
SDL_Event blank(uint32_t type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.common.timestamp = SDL_GetTicks();
    return e;
}

SDL_Event button(uint32_t type, int x, int y) {
    SDL_Event e = blank(type);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The relative part is the distance from the last pointer position, which is why the player has to
// remember it. `held` marks a drag with the left button.
SDL_Event motion(int x, int y, int fromX, int fromY, bool held) {
    SDL_Event e = blank(SDL_MOUSEMOTION);
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = x - fromX;
    e.motion.yrel = y - fromY;
    return e;
}

// The back key is sent as Escape.
SDL_Event backKey(bool down) {
    SDL_Event e = blank(down ? SDL_KEYDOWN : SDL_KEYUP);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

}  // namespace

InputPlayer::InputPlayer(InputScript script, eDelivery delivery) : m_script(std::move(script)), m_delivery(delivery) {}

// Maps a canvas point to a window pixel with the scaling the game's canvas uses, so a script fits
// any window size. The canvas is centred: at scale 1 in a window 1000 wide, `left` is (1000 - 720)
// * 0.5 = 140. In a 1440 by 2560 window the scale is 2 and (100, 200) becomes (200, 400).
std::pair<int, int> InputPlayer::toWindowPixel(float x, float y, int width, int height) {
    // A size of zero would give a zero scale and, further down, a clamp whose upper bound lies
    // below its lower one, which std::clamp does not allow.
    width = std::max(1, width);
    height = std::max(1, height);
    Engine::CanvasScaler scaler;
    scaler.setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.setReferenceResolution({InputScript::kCanvasWidth, InputScript::kCanvasHeight});
    scaler.setMatchWidthOrHeight(CanvasMatchWidthOrHeight::matchFor(width, height));
    const float scale = scaler.computeScaleFactor({static_cast<float>(width), static_cast<float>(height)});
    const float left = (static_cast<float>(width) - InputScript::kCanvasWidth * scale) * 0.5f;
    const float top = (static_cast<float>(height) - InputScript::kCanvasHeight * scale) * 0.5f;
    // The parser keeps points inside the canvas, so these are finite and small.
    const int px = static_cast<int>(std::floor(left + x * scale));
    const int py = static_cast<int>(std::floor(top + y * scale));
    // Keeps the event inside the window: a point on the canvas's right edge at x 720 would be
    // pixel 720 of a 720 wide window, one too far. Where the canvas is wider than the window,
    // points beyond the edge also land on it.
    return {std::clamp(px, 0, width - 1), std::clamp(py, 0, height - 1)};
}

void InputPlayer::send(SDL_Event& event) {
    if (m_delivery == eDelivery::EventQueue) {
        // SDL copies the event into its queue, so the caller's local may go. A failed push is only
        // logged and the script carries on.
        if (SDL_PushEvent(&event) < 0) Engine::Log::warning(std::string("input: an event was not queued (") + SDL_GetError() + ")");
        return;
    }
    m_direct.handle(event);
}

bool InputPlayer::buttonAt(float x, float y) {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    auto [px, py] = toWindowPixel(x, y, width, height);
    // Aims at the middle of the pixel and turns y over, as window rows count from the top and
    // screen points from the bottom: in a window 1280 high, row 0 becomes 1279.5.
    const Engine::Vector2 at{static_cast<float>(px) + 0.5f, static_cast<float>(height - py) - 0.5f};
    const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::raycastAll(at);
    // Only the topmost hit counts, so a button covered by a panel is not found, just as a press
    // would not reach it.
    if (hits.empty() || !hits.front().object.get()) return false;
    // What a press there would reach: the first selectable on the topmost graphic's object or above it.
    auto* target = Engine::EventSystem::findHandler<Engine::Selectable>(hits.front().object.get());
    // A button that is hidden or disabled counts as none, so a wait goes on until it can be
    // pressed.
    return target && target->object()->activeInHierarchy() && target->isInteractable();
}

void InputPlayer::deliver(int frame, int width, int height) {
    m_direct.setWindowSize(width, height);
    const std::vector<InputStep>& steps = m_script.steps();
    // The script's own clock, which stands still while a wait holds. After three held frames a
    // step written for frame 60 plays on frame 63.
    const int scriptFrame = frame - m_held;
    while (m_next < steps.size() && steps[m_next].frame <= scriptFrame) {
        const InputStep& waiting = steps[m_next];
        // One comparison serves both kinds of wait: the plain one holds while buttonAt() is false,
        // the "none" one while it is true.
        if (waiting.kind == InputStep::eKind::Wait && buttonAt(waiting.x, waiting.y) == waiting.waitForNone) {
            // With a limit of 3 the wait holds for three frames, and the fourth failed check gives
            // up.
            if (++m_waited > waiting.waitLimit) {
                Engine::Log::error("input: the wait of line " + std::to_string(waiting.line) + (waiting.waitForNone ? " still found a button at " : " found no button at ") +
                                   std::to_string(static_cast<int>(waiting.x)) + " " +
                                   std::to_string(static_cast<int>(waiting.y)) + " in " +
                                   std::to_string(waiting.waitLimit) + " frames; the rest of the input is dropped");
                m_failed = true;
                // Both cursors jump to the end, so neither later steps nor shots still pending are
                // played; the main loop sees failed() on its next pass and stops.
                m_next = m_nextShot = steps.size();
                return;
            }
            // The wait stays the next step and is tested again on the next frame. Counting this
            // one as held keeps the script's clock at the same value then.
            ++m_held;
            return;
        }
        if (waiting.kind == InputStep::eKind::Wait) {
            if (m_waited > 0)
                Engine::Log::info("input: the wait of line " + std::to_string(waiting.line) + " ended after " +
                                  std::to_string(m_waited) + " frames");
            // Cleared so that the next wait starts with its full limit.
            m_waited = 0;
        }
        // Several steps may share a frame; the loop sends them all now, in the order of the
        // script.
        const InputStep& step = steps[m_next++];
        switch (step.kind) {
            case InputStep::eKind::Down: {
                auto [x, y] = toWindowPixel(step.x, step.y, width, height);
                // The pointer gets there first, then presses, as a hand on a mouse does.
                SDL_Event to = motion(x, y, m_pointerX, m_pointerY, false);
                send(to);
                SDL_Event press = button(SDL_MOUSEBUTTONDOWN, x, y);
                send(press);
                m_pointerX = x;
                m_pointerY = y;
                break;
            }
            case InputStep::eKind::Move: {
                auto [x, y] = toWindowPixel(step.x, step.y, width, height);
                SDL_Event e = motion(x, y, m_pointerX, m_pointerY, true);
                send(e);
                m_pointerX = x;
                m_pointerY = y;
                break;
            }
            case InputStep::eKind::Up: {
                // An up step names no point, so the button is let go where the last down or move
                // left the pointer.
                SDL_Event e = button(SDL_MOUSEBUTTONUP, m_pointerX, m_pointerY);
                send(e);
                break;
            }
            case InputStep::eKind::KeyBack: {
                // Both at once: the game's input sees the press on this frame and the release on the next.
                SDL_Event down = backKey(true);
                send(down);
                SDL_Event up = backKey(false);
                send(up);
                break;
            }
            // Nothing to send: a shot is taken by writeShots() once the frame is stepped, and a
            // wait that gets here has been met.
            case InputStep::eKind::Shot:
            case InputStep::eKind::Wait:
                break;
        }
    }
}

// Takes the shots that deliver() has passed and are due on the script's clock. Returns false if
// any could not be written, but still tries the others.
bool InputPlayer::writeShots(int frame) {
    bool ok = true;
    const std::vector<InputStep>& steps = m_script.steps();
    // Nothing past a wait that still holds.
    while (m_nextShot < m_next && steps[m_nextShot].frame <= frame - m_held) {
        const InputStep& step = steps[m_nextShot++];
        // The cursor goes over each step, not just the shots, so steps of other kinds are merely
        // passed by.
        if (step.kind != InputStep::eKind::Shot) continue;
        if (Engine::SoftwareRenderer::captureScreenshot(step.file)) {
            Engine::Log::info("input: frame " + std::to_string(frame) + " written to " + step.file);
        } else {
            Engine::Log::error("input: the shot of line " + std::to_string(step.line) + " was not written to " + step.file);
            ok = false;
        }
    }
    return ok;
}
