#pragma once
// A text placed in the world (not on a canvas); only its text matters here.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace Engine {

class TextMesh : public Component {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }

private:
    std::string m_text;
    Color m_color = Color::white();
};

}  // namespace Engine
