/*
 * Holds the screen's size, safe area and density in one static state that the game reads and the
 * window or tests set. Setting the size discards a custom safe area, so set the size first.
 */
#include "Engine/Core/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A common phone in portrait.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    float dpi = 420.0f;
};

ScreenState& screen() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return screen().width; }
int Screen::height() { return screen().height; }

void Screen::setSize(int width, int height) {
    auto& s = screen();
    // At least one pixel each way: setSize(0, -5) gives 1 by 1.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

Rect Screen::safeArea() { return screen().safeArea; }

void Screen::setSafeArea(Rect area) {
    auto& s = screen();
    // Keep it inside the screen and never negative.
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // On a 1080 wide screen, edges at -50 and 1200 become 0 and 1080.
    float x0 = std::clamp(area.xMin(), 0.0f, w), x1 = std::clamp(area.xMax(), 0.0f, w);
    float y0 = std::clamp(area.yMin(), 0.0f, h), y1 = std::clamp(area.yMax(), 0.0f, h);
    // Clamping makes infinite edges finite but lets NaN through; the sum catches it, and the
    // former area stays.
    if (!std::isfinite(x0 + x1 + y0 + y1)) return;
    s.safeArea = Rect::minMaxRect(x0, y0, x1, y1);
}

float Screen::dpi() { return screen().dpi; }

void Screen::setDpi(float dpi) {
    if (std::isfinite(dpi) && dpi > 0.0f) screen().dpi = dpi;
}

void Screen::reset() { screen() = ScreenState{}; }

}  // namespace Engine
