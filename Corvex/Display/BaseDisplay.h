#pragma once
// Base of the debug overlay lines: one line at a screen position, sized from the screen height.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Services/DebugOverlay.h"

class BaseDisplay : public Engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

    virtual Engine::Rect getRect();
    virtual Engine::TextStyle getStyle();
    // Draws the text, then moves the rect's top edge 15 pixels down (bottom kept) so lines stack.
    void drawLabel(Engine::Rect& rect, const std::string& text, const Engine::TextStyle& style);

    // Set by the template.
    Engine::Vector2 m_position;
    Engine::Color m_color = Engine::Color::white();

protected:
    // One drawing pass of the overlay.
    virtual void onGUI() {}

private:
    int m_drawer = 0;
};
