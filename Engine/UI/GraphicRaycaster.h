#pragma once
// Lets pointers hit the graphics of its canvas. A canvas without an enabled raycaster (at it or at a canvas
// above it) takes no pointer input.
#include "Engine/Core/Component.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics() const { return m_ignoreReversed; }
    void setIgnoreReversedGraphics(bool v) { m_ignoreReversed = v; }

    // Whether pointers can hit graphics that belong to `canvas`.
    static bool raycastsFor(const Canvas* canvas);

    void onEnable() override;

private:
    bool m_ignoreReversed = true;
};

}  // namespace Engine
