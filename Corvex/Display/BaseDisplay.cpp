#include "Corvex/Display/BaseDisplay.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/Screen.h"

void BaseDisplay::onEnable() {
    Engine::Ref<BaseDisplay> self(this);
    m_drawer = Engine::DebugOverlay::addDrawer([self] {
        if (BaseDisplay* display = self.get()) display->onGUI();
    });
}

void BaseDisplay::onDisable() {
    Engine::DebugOverlay::removeDrawer(m_drawer);
    m_drawer = 0;
}

Engine::Rect BaseDisplay::getRect() {
    const int h = Engine::Screen::height() * 2 / 100;
    return Engine::Rect(m_position.x, m_position.y, static_cast<float>(Engine::Screen::width()), static_cast<float>(h));
}

Engine::TextStyle BaseDisplay::getStyle() {
    Engine::TextStyle style;
    style.alignment = Engine::TextAnchor::UpperLeft;
    style.fontSize = Engine::Screen::height() * 2 / 100;
    style.textColor = m_color;
    return style;
}

void BaseDisplay::drawLabel(Engine::Rect& rect, const std::string& text, const Engine::TextStyle& style) {
    Engine::DebugOverlay::label(rect, text, style);
    rect.y += 15.0f;
    rect.height -= 15.0f;
}
