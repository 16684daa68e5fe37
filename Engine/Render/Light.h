#pragma once
// A scene light. The software renderer does no lighting; the game reads and colours its lights.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace Engine {

class Light : public Component {
public:
    enum class eType { Directional, Point, Spot };

    eType type() const { return m_type; }
    void setType(eType t) { m_type = t; }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    float intensity() const { return m_intensity; }
    void setIntensity(float i) { m_intensity = i; }
    float range() const { return m_range; }
    void setRange(float r) { m_range = r; }

    // The first active light in the loaded scenes (oldest first), or none.
    static Light* first();

private:
    eType m_type = eType::Directional;
    Color m_color = Color::white();
    float m_intensity = 1.0f;
    float m_range = 10.0f;
};

}  // namespace Engine
