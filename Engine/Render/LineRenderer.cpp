/*
 * Holds a list of points and draws them as a chain of tapered segments. Points kept in the
 * object's own space are converted by worldPoints(), which both the bounds and the drawing go
 * through, so the two agree on where the line is. The drawing itself is static and uses only its
 * arguments, so it works without a LineRenderer.
 */
#include "Engine/Render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/RenderContext.h"

namespace Engine {

namespace {

constexpr int kMaxPoints = 1 << 20;

}  // namespace

void LineRenderer::setPositionCount(int count) {
    // Checked before the cast, since a negative count would turn into a huge size_t. A refused
    // count leaves the existing points as they were.
    if (count < 0 || count > kMaxPoints) {
        Log::error("LineRenderer.positionCount: " + std::to_string(count) + " is out of range");
        return;
    }
    m_points.resize(static_cast<size_t>(count));
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::error("LineRenderer.getPosition: index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
        return Vector3::zero();
    }
    return m_points[static_cast<size_t>(index)];
}

void LineRenderer::setPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::error("LineRenderer.setPosition: index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
        return;
    }
    m_points[static_cast<size_t>(index)] = p;
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    if (m_useWorldSpace) return m_points;
    std::vector<Vector3> out;
    out.reserve(m_points.size());
    Transform* t = transform();
    for (const Vector3& p : m_points) out.push_back(t ? t->transformPoint(p) : p);
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> pts = worldPoints();
    if (pts.empty()) return Renderer::bounds();
    Bounds b(pts[0], Vector3::zero());
    for (const Vector3& p : pts) b.encapsulate(p);
    // The points alone give a box with no thickness, so it grows by the wider end's width.
    b.expand(std::max(m_startWidth, m_endWidth) * m_widthMultiplier);
    return b;
}

void LineRenderer::draw(const RenderContext& ctx) {
    drawPolyline(ctx, worldPoints(), m_startWidth * m_widthMultiplier, m_endWidth * m_widthMultiplier, m_startColor,
                 m_endColor);
}

void LineRenderer::drawPolyline(const RenderContext& ctx, const std::vector<Vector3>& pts, float startWidth,
                                float endWidth, Color startColor, Color endColor) {
    if (pts.size() < 2) return;
    float total = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).magnitude();
    // A single NaN or infinite coordinate spoils the sum, so the whole line is dropped before any
    // segment is drawn.
    if (!std::isfinite(total)) return;
    float along = 0.0f;
    for (size_t i = 1; i < pts.size(); ++i) {
        float seg = (pts[i] - pts[i - 1]).magnitude();
        // Position is measured by length, not by point index: for points at x = 0, 1 and 4 the
        // total is 4 and the middle one sits at 0.25, so widths 1 to 3 give it 1.5. When all
        // points coincide the total is 0, and the fixed 0 and 1 avoid dividing by it.
        float t0 = total > 0.0f ? along / total : 0.0f;
        float t1 = total > 0.0f ? (along + seg) / total : 1.0f;
        along += seg;
        float ppu0 = ctx.pixelsPerUnit(ctx.depthOf(pts[i - 1]));
        float ppu1 = ctx.pixelsPerUnit(ctx.depthOf(pts[i]));
        // Widths are in world units, and each end is scaled at its own point's depth.
        float w0 = (startWidth + (endWidth - startWidth) * t0) * ppu0;
        float w1 = (startWidth + (endWidth - startWidth) * t1) * ppu1;
        Color c0 = Color::lerpUnclamped(startColor, endColor, t0);
        Color c1 = Color::lerpUnclamped(startColor, endColor, t1);
        Vector2 a = ctx.toScreen(pts[i - 1]), b = ctx.toScreen(pts[i]);
        ctx.target.drawLine(a, b, w0, w1, c0, c1);
        // Round joints so bends have no gaps.
        if (i + 1 < pts.size() && w1 > 2.0f) ctx.target.drawDot(b, w1 * 0.5f, c1);
    }
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
// Ties field names to setters. The width multiplier has no entry, so this table leaves it alone.
const TemplateFields<LineRenderer> kLineRendererFields =
    TemplateFields<LineRenderer>("LineRenderer")
        .field("useWorldSpace", &LineRenderer::setUseWorldSpace)
        .field("positions", &LineRenderer::setPositions)
        .field("startWidth", &LineRenderer::setStartWidth)
        .field("endWidth", &LineRenderer::setEndWidth)
        .field("startColor", &LineRenderer::setStartColor)
        .field("endColor", &LineRenderer::setEndColor)
        .field("sortingOrder", &LineRenderer::setSortingOrder);
}  // namespace
}  // namespace Engine
