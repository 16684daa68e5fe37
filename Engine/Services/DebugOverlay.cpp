/*
 * Collects text labels from registered drawers and publishes them as one finished list per pass.
 * drawPass() empties the building list, runs the drawers, which add to it through label(), and
 * then swaps it into the list that lastPass() shows.
 */
#include "Engine/Services/DebugOverlay.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Signal.h"

namespace Engine {

namespace {

struct OverlayState {
    Signal<> drawers;
    std::vector<OverlayLabel> building;
    std::vector<OverlayLabel> last;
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
    // Hooked once, at the first drawer; reset() keeps the hook number, so later drawers do not add
    // a second pass per frame.
    if (s.hook == 0) s.hook = Frame::addEngineHook(eFramePhase::Render, [] { DebugOverlay::drawPass(); }, 100, "debug overlay");
    return s.drawers.addListener(std::move(drawer));
}

void DebugOverlay::removeDrawer(int id) {
    state().drawers.removeListener(id);
}

void DebugOverlay::label(const Rect& rect, const std::string& text, const TextStyle& style) {
    state().building.push_back({rect, text, style});
}

void DebugOverlay::drawPass() {
    OverlayState& s = state();
    s.building.clear();
    // A drawer may remove itself or another (which then stops at once), or add one (drawn from the next pass).
    s.drawers.invoke();
    s.last.swap(s.building);
}

// The reference stays valid, but its contents change with the next pass.
const std::vector<OverlayLabel>& DebugOverlay::lastPass() { return state().last; }

void DebugOverlay::reset() {
    OverlayState& s = state();
    s.drawers.removeAllListeners();
    s.building.clear();
    s.last.clear();
}

}  // namespace Engine
