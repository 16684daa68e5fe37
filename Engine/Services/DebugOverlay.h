#pragma once
// The immediate-mode debug overlay: drawers registered here run at each drawing pass (once a frame, in the
// render phase) and draw text labels in screen rectangles (pixels from the top left). The labels of the
// last pass stay readable, which is what a headless run or a test sees of the overlay.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

struct TextStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 14;
    Color textColor = Color::white();
};

struct OverlayLabel {
    Rect rect;
    std::string text;
    TextStyle style;
};

class DebugOverlay {
public:
    using Drawer = std::function<void()>;

    static int addDrawer(Drawer drawer);
    static void removeDrawer(int id);
    // Called by drawers during a pass.
    static void label(const Rect& rect, const std::string& text, const TextStyle& style);
    // Runs one pass now (the render phase calls it once a frame).
    static void drawPass();
    static const std::vector<OverlayLabel>& lastPass();
    // Drops every drawer and the last pass's labels (the process reset); the render-phase hook stays.
    static void reset();
};

}  // namespace Engine
