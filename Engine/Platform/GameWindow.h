#pragma once
// The desktop window the game is played in: an SDL2 window in portrait (720 x 1280 scaled down to fit the
// display), resizable, showing the software renderer's frame buffer. The screen follows the window's size,
// so the canvas scaler and the safe area do too. Frames are paced by a frame timer to the application's
// target frame rate. One window at a time; main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Platform/WindowEvents.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class FrameBuffer;

class GameWindow {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Whether a display can be opened at all (SDL's video starts); no log.
    static bool displayAvailable();
    // The largest size of the design's shape that fits in `maxWidth` x `maxHeight`, at most the design size.
    static void fitSize(int maxWidth, int maxHeight, int& width, int& height);

    // Opens the window and sets the screen to its size; false (logged) when it cannot.
    bool open(const std::string& title);
    void close();
    bool isOpen() const { return m_window != nullptr; }

    // Every event since the last call into the game's input (see WindowEvents).
    void pumpEvents();
    // Shows the picture scaled to the window.
    void present(const FrameBuffer& frame);
    // What the window shows of the last presented frame, RGB24 top row first, at the window's size; empty
    // on failure.
    std::vector<uint8_t> readPixels(int& width, int& height);
    // Waits out the rest of this frame's share of a second at `fps` (<= 0: 60).
    void pace(int fps);

    int width() const { return m_events.windowWidth(); }
    int height() const { return m_events.windowHeight(); }

    // Puts a left click at window pixel (x, y) into SDL's own event queue: press now, release `holdFrames`
    // pumps later. The test switch of the game host uses it so a click takes the real event path.
    void pushClick(int x, int y, int holdFrames = 2);

private:
    void pushPendingRelease();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    WindowEvents m_events;
    uint64_t m_nextFrame = 0;  // performance-counter ticks
    int m_releaseIn = -1;
    int m_releaseX = 0;
    int m_releaseY = 0;
};

}  // namespace Engine
