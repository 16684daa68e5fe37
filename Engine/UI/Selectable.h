#pragma once
// Base of widgets a pointer can use (buttons, toggles, input fields): an interactable switch that canvas
// groups above can veto, a target graphic and the tint its state asks the renderer for.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return m_interactable; }
    void setInteractable(bool v) { m_interactable = v; }
    // Interactable here and not vetoed by a canvas group above.
    bool isInteractable() const;
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return m_colors; }
    void setColors(const ColorBlock& c) { m_colors = c; }

    State state() const;
    // The tint the renderer multiplies the target graphic by.
    Color tint() const;

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onDisable() override;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_pressed = false;
    bool m_hovered = false;
};

}  // namespace Engine
