/*
 * Translates SDL events into calls on Input, Screen and Application, holding only the drawable
 * size and the state of the simulated fingers. Pointer positions are flipped into screen space
 * before they are injected, using the size from the latest resize. A press, its moves and its
 * release form one sequence tied together by m_fingerDown and m_pinch, so events must be handled
 * in the order SDL delivers them.
 */
#include "Engine/Platform/WindowEvents.h"

#include <algorithm>

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"

namespace Engine {

void WindowEvents::setWindowSize(int width, int height) {
    // At least 1 each way, so a collapsed window never gives the screen a zero size.
    m_width = std::max(1, width);
    m_height = std::max(1, height);
}

Vector2 WindowEvents::toScreen(int x, int y) const {
    // The centre of the pixel under the pointer.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(m_height - y) - 0.5f};
}

Vector2 WindowEvents::mirrored(Vector2 p) const {
    // In a 720 x 1280 window, (100.5, 1000.5) mirrors to (619.5, 279.5).
    return {static_cast<float>(m_width) - p.x, static_cast<float>(m_height) - p.y};
}

KeyCode WindowEvents::keyCodeOf(int key) {
    // The number passes through unchanged, so KeyCode must give letters and digits the same values
    // as SDL.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key);
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        // Android's back button arrives as this key and shares Escape's code.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        default: return KeyCode::None;
    }
}

bool WindowEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::quit();
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    setWindowSize(e.window.data1, e.window.data2);
                    Screen::setSize(m_width, m_height);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    Application::setPaused(true);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Application::setPaused(false);
                    return true;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::quit();
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also makes mouse events out of real touches; those carry SDL_TOUCH_MOUSEID and
            // are skipped here and in the two cases below.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
            Vector2 p = toScreen(e.button.x, e.button.y);
            Input::injectMousePosition(p);
            // A second press without a release between them moves the mouse but does not put
            // finger 0 down twice.
            if (m_fingerDown) return true;
            m_fingerDown = true;
            Input::injectTouchDown(0, p);
            // Ctrl is sampled only at the press. Letting go of it mid-drag therefore still moves
            // and lifts finger 1, which would otherwise stay down.
            m_pinch = (SDL_GetModState() & KMOD_CTRL) != 0;
            if (m_pinch) Input::injectTouchDown(1, mirrored(p));
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Vector2 p = toScreen(e.motion.x, e.motion.y);
            Input::injectMousePosition(p);
            if (m_fingerDown) {
                Input::injectTouchMove(0, p);
                if (m_pinch) Input::injectTouchMove(1, mirrored(p));
            }
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
            Vector2 p = toScreen(e.button.x, e.button.y);
            Input::injectMousePosition(p);
            // A release with no press seen, such as one begun outside the window, only updates the
            // mouse position.
            if (!m_fingerDown) return true;
            m_fingerDown = false;
            Input::injectTouchUp(0, p);
            if (m_pinch) Input::injectTouchUp(1, mirrored(p));
            m_pinch = false;
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Drops auto-repeat, so a held key gives one down and one up; repeated characters
            // still arrive as text input.
            if (e.key.repeat) return false;
            KeyCode code = keyCodeOf(e.key.keysym.sym);
            if (code == KeyCode::None) return false;
            Input::injectKey(code, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::injectText(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
