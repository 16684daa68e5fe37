#include "Engine/Services/DebugOverlay.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Frame.h"

namespace Engine {

namespace {

struct OverlayState {
    std::vector<std::pair<int, DebugOverlay::Drawer>> drawers;
    std::vector<OverlayLabel> building;
    std::vector<OverlayLabel> last;
    int nextId = 0;
    int hook = 0;
};

OverlayState& state() {
    static OverlayState s;
    return s;
}

}  // namespace

int DebugOverlay::addDrawer(Drawer drawer) {
    if (!drawer) return 0;
    OverlayState& s = state();
    if (s.hook == 0) s.hook = Frame::addEngineHook(eFramePhase::Render, [] { DebugOverlay::drawPass(); }, 100, "debug overlay");
    s.drawers.emplace_back(++s.nextId, std::move(drawer));
    return s.nextId;
}

void DebugOverlay::removeDrawer(int id) {
    auto& drawers = state().drawers;
    drawers.erase(std::remove_if(drawers.begin(), drawers.end(), [id](const auto& d) { return d.first == id; }),
                  drawers.end());
}

void DebugOverlay::label(const Rect& rect, const std::string& text, const TextStyle& style) {
    state().building.push_back({rect, text, style});
}

void DebugOverlay::drawPass() {
    OverlayState& s = state();
    s.building.clear();
    // A copy: a drawer may remove itself or add another.
    auto drawers = s.drawers;
    for (auto& [id, drawer] : drawers) drawer();
    s.last.swap(s.building);
}

const std::vector<OverlayLabel>& DebugOverlay::lastPass() { return state().last; }

}  // namespace Engine
