/*
 * Declares a renderer that keeps a list of timed positions and draws a line through them. Movement
 * adds points, age removes them, and the setters for time and spacing decide how long and how
 * dense the list gets. Turning emitting off stops new points but lets the existing ones run out,
 * whereas clear() empties the list at once.
 */
#pragma once
// A trail behind a moving object: points dropped as it moves, each fading out after `time` seconds.
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    void awake() override;
    void lateUpdate() override;

    float time() const { return m_time; }
    void setTime(float seconds);
    bool emitting() const { return m_emitting; }
    void setEmitting(bool e) { m_emitting = e; }
    float minVertexDistance() const { return m_minVertexDistance; }
    void setMinVertexDistance(float d);
    float startWidth() const { return m_startWidth; }
    void setStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float w) { m_endWidth = w; }
    Color startColor() const { return m_startColor; }
    void setStartColor(Color c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void setEndColor(Color c) { m_endColor = c; }

    // Forgets every point.
    void clear() { m_points.clear(); }
    // Counts stored points; the extra head that draw() may add is not included.
    int positionCount() const { return static_cast<int>(m_points.size()); }
    // Newest first.
    std::vector<Vector3> positions() const;

    Bounds bounds() const override;
    void draw(const RenderContext& context) override;

private:
    struct Point {
        Vector3 position;
        // The value of Time::time() when the point was dropped.
        double born;
    };
    std::vector<Point> m_points;  // oldest first
    float m_time = 5.0f;
    // World units; 0 drops a point on each update, even at rest.
    float m_minVertexDistance = 0.1f;
    float m_startWidth = 1.0f;
    // Zero by default, so the end width differs from the start width and the line tapers.
    float m_endWidth = 0.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    bool m_emitting = true;
};

}  // namespace Engine
