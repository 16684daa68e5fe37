#pragma once
// Something a canvas draws: colour, raycast target and its place in the drawing order. Its state stays
// readable so that a renderer (and a headless test) sees exactly what would be on screen.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    virtual void setColor(Color c);
    float alpha() const { return m_color.a; }
    void setAlpha(float a);
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool v) { m_raycastTarget = v; }
    // Clipped by rect masks above it.
    bool maskable() const { return m_maskable; }
    void setMaskable(bool v) { m_maskable = v; }

    // The nearest canvas at or above this object.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // Colour alpha times the alpha of the canvas groups above.
    float drawAlpha() const;
    // Drawn at all: enabled, active, inside an enabled canvas.
    bool isDrawn() const;
    // Position in the last drawing order (0 = drawn first); -1 when not drawn.
    int depth() const { return m_depth; }

    // Sizes the rect to the graphic's own content (an image's sprite, a text's preferred size).
    virtual void setNativeSize() {}

    // Tells layout groups above that this element's wanted size changed.
    void setLayoutDirty();

    void onEnable() override;
    void onDisable() override;

private:
    friend class UIDrawOrder;
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    bool m_maskable = true;
    int m_depth = -1;
};

}  // namespace Engine
