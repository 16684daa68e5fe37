/*
 * Runs the SDL window from opening to teardown and moves each frame through it. Opening starts
 * video, creates window and renderer, then gives the real pixel size to the event translator and
 * the screen. After that a frame loop can pump events, present a frame buffer through a cached
 * texture and pace itself against a running deadline. Closing undoes the setup and nulls the
 * handles, which the other methods check before they work.
 */
#include "Engine/Platform/GameWindow.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Services/Clipboard.h"

namespace Engine {

namespace {

// Video is started once and shared with the window; the audio output starts its own subsystem.
bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Has to be set before SDL starts, or SDL installs its own SIGINT and SIGTERM handlers and
    // turns those signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

GameWindow::~GameWindow() { close(); }

bool GameWindow::displayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (!startVideo()) return false;
    bool ok = SDL_GetNumVideoDisplays() > 0;
    // The probe gives back what it started, so asking does not leave video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return ok;
}

void GameWindow::fitSize(int maxWidth, int maxHeight, int& width, int& height) {
    width = kDesignWidth;
    height = kDesignHeight;
    // With no usable space known, the design size stands.
    if (maxWidth <= 0 || maxHeight <= 0) return;
    // The tighter side sets the scale, and 1.0 stops enlargement. For 1000 x 640 the ratios are
    // about 1.39 and 0.5, so the result is 360 x 640.
    double scale = std::min({1.0, static_cast<double>(maxWidth) / kDesignWidth,
                             static_cast<double>(maxHeight) / kDesignHeight});
    width = std::max(1, static_cast<int>(kDesignWidth * scale));
    height = std::max(1, static_cast<int>(kDesignHeight * scale));
}

bool GameWindow::open(const std::string& title) {
    if (m_window) return true;
    if (!startVideo()) {
        Log::error(std::string("GameWindow: no display (") + SDL_GetError() + ")");
        return false;
    }
    int w = kDesignWidth, h = kDesignHeight;
    SDL_Rect usable{0, 0, 0, 0};
    // If the bounds cannot be read, w and h keep the design size and usable stays 0 x 0 in the log
    // line below.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Leave room for the title bar.
        fitSize(usable.w, usable.h - 48, w, h);
    }
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        Log::error(std::string("GameWindow: the window did not open (") + SDL_GetError() + ")");
        return false;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    // Falls back to SDL's software renderer when no default one can be made.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Log::error(std::string("GameWindow: no renderer for the window (") + SDL_GetError() + ")");
        close();
        return false;
    }
    // Asks for the size in pixels, which can differ from the window size requested on a
    // high-density display.
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    m_events.setWindowSize(w, h);
    // Uses the translator's values rather than w and h because setWindowSize raises them to at
    // least 1.
    Screen::setSize(m_events.windowWidth(), m_events.windowHeight());
    // Without this SDL need not send the SDL_TEXTINPUT events that WindowEvents passes on as typed
    // text.
    SDL_StartTextInput();
    // While the window is open the game copies and pastes through the desktop's clipboard.
    Clipboard::setBackend({[] {
                               char* text = SDL_GetClipboardText();
                               std::string out = text ? text : "";
                               SDL_free(text);
                               return out;
                           },
                           [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    // Zero tells pace to begin a fresh schedule at its next call.
    m_nextFrame = 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    Log::info("GameWindow: " + std::to_string(w) + "x" + std::to_string(h) + " (" + (driver ? driver : "?") + ", display " +
              std::to_string(usable.w) + "x" + std::to_string(usable.h) + ")");
    return true;
}

void GameWindow::close() {
    // Goes from dependent to owner: the texture belongs to the renderer, and the renderer draws to
    // the window. A second call finds only null handles and does nothing.
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) {
        Clipboard::setBackend({});
        SDL_StopTextInput();
        SDL_DestroyWindow(m_window);
    }
    // Noted before the handle is nulled, because it decides whether video is shut down.
    bool wasOpen = m_window != nullptr;
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_textureWidth = m_textureHeight = 0;
    if (wasOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::pushClick(int x, int y, int holdFrames) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = m_window ? SDL_GetWindowID(m_window) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    // Counts pumps, with at least one. A hold of 2 lets the first pump deliver the press and the
    // second add the release; with 1 both arrive in the same pump, press first. Another click
    // before the release replaces its count and position.
    m_releaseIn = std::max(1, holdFrames);
    m_releaseX = x;
    m_releaseY = y;
}

void GameWindow::pushPendingRelease() {
    // A negative count means nothing is pending, and the short circuit keeps it from being
    // decremented further.
    if (m_releaseIn < 0 || --m_releaseIn > 0) return;
    m_releaseIn = -1;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.windowID = m_window ? SDL_GetWindowID(m_window) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = m_releaseX;
    e.button.y = m_releaseY;
    SDL_PushEvent(&e);
}

void GameWindow::pumpEvents() {
    if (!m_window) return;
    // Runs before the polling loop so that a release falling due is handled in this same pump.
    pushPendingRelease();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_renderer) {
            // The drawable size, which is what the frame is drawn at.
            int w = e.window.data1, h = e.window.data2;
            // Rewrites the event itself, so the translator and the screen work in pixels. If the
            // query fails, the event's own numbers remain.
            SDL_GetRendererOutputSize(m_renderer, &w, &h);
            e.window.data1 = w;
            e.window.data2 = h;
        }
        m_events.handle(e);
    }
}

void GameWindow::present(const FrameBuffer& frame) {
    if (!m_renderer || frame.width() <= 0 || frame.height() <= 0) return;
    // The texture is reused until the frame's size changes. After a failed creation the null
    // handle makes the next call try again.
    if (!m_texture || m_textureWidth != frame.width() || m_textureHeight != frame.height()) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        // Bytes R, G, B, A in memory, as the frame buffer keeps them.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        if (!m_texture) {
            Log::error(std::string("GameWindow: no texture for the frame (") + SDL_GetError() + ")");
            return;
        }
        m_textureWidth = frame.width();
        m_textureHeight = frame.height();
    }
    // The pitch is four bytes per pixel with no padding between rows.
    SDL_UpdateTexture(m_texture, nullptr, frame.pixels().data(), frame.width() * 4);
    SDL_RenderClear(m_renderer);
    // The frame buffer keeps its bottom row first.
    SDL_RenderCopyEx(m_renderer, m_texture, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(m_renderer);
}

std::vector<uint8_t> GameWindow::readPixels(int& width, int& height) {
    // Zeroed first so that each failure path returns an empty vector with a 0 x 0 size.
    width = height = 0;
    if (!m_renderer || !m_texture) return {};
    // The back buffer is undefined after a present: draw the last frame again, then read it.
    SDL_RenderClear(m_renderer);
    SDL_RenderCopyEx(m_renderer, m_texture, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.data(), w * 3) != 0) {
        Log::error(std::string("GameWindow: the window's pixels could not be read (") + SDL_GetError() + ")");
        return {};
    }
    width = w;
    height = h;
    return out;
}

void GameWindow::pace(int fps) {
    // Works in performance-counter ticks: at 1,000,000 ticks a second and 60 fps the period is
    // 16,666.
    if (fps <= 0) fps = 60;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    // A late frame starts the count again rather than rushing to catch up.
    if (m_nextFrame == 0 || now > m_nextFrame + period) m_nextFrame = now;
    m_nextFrame += period;
    while ((now = SDL_GetPerformanceCounter()) < m_nextFrame) {
        uint64_t left = (m_nextFrame - now) * 1000 / freq;
        // Sleeps one millisecond less than remains, since SDL_Delay can overshoot, then spends the
        // last stretch on zero-length delays. With 11 ms left it asks for 10.
        SDL_Delay(left > 1 ? static_cast<uint32_t>(left - 1) : 0);
    }
}

}  // namespace Engine
