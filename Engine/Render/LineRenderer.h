#pragma once
// A line through points, with a width and colour at its start and end blended along its length.
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_points.size()); }
    // New points start at the origin; fewer points drop the last ones.
    void setPositionCount(int count);
    // An index outside the line reads (0, 0, 0) and writes nothing, with an error.
    Vector3 getPosition(int index) const;
    void setPosition(int index, Vector3 p);
    const std::vector<Vector3>& positions() const { return m_points; }
    void setPositions(std::vector<Vector3> points) { m_points = std::move(points); }

    float startWidth() const { return m_startWidth; }
    void setStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float w) { m_endWidth = w; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void setWidthMultiplier(float m) { m_widthMultiplier = m; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void setEndColor(Color c) { m_endColor = c; }
    // Points in world units (the default) or in the object's own.
    bool useWorldSpace() const { return m_useWorldSpace; }
    void setUseWorldSpace(bool w) { m_useWorldSpace = w; }

    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

    // Draws a polyline with widths and colours blended by length (shared with the trail).
    static void drawPolyline(const RenderContext& context, const std::vector<Vector3>& worldPoints, float startWidth,
                             float endWidth, Color startColor, Color endColor);

private:
    std::vector<Vector3> worldPoints() const;

    std::vector<Vector3> m_points;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    float m_widthMultiplier = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    bool m_useWorldSpace = true;
};

}  // namespace Engine
