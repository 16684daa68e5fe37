/*
 * Records where a moving object has been and draws the path as a polyline. Each lateUpdate() first
 * removes points that are too old, then may add the current position; draw() reads the list newest
 * first and puts the object's present position in front. The list stays in order of age, which the
 * expiry relies on.
 */
#include "Engine/Render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/RenderContext.h"

namespace Engine {

namespace {

// Bounds the list when the lifetime is long or the minimum distance is tiny.
constexpr size_t kMaxPoints = 4096;

}  // namespace

void TrailRenderer::awake() { m_points.clear(); }

void TrailRenderer::setTime(float seconds) {
    // A NaN time would make the age test in lateUpdate() fail for every point, so values that are
    // not finite leave the old one in place.
    if (std::isfinite(seconds)) m_time = std::max(0.0f, seconds);
}

void TrailRenderer::setMinVertexDistance(float d) {
    if (std::isfinite(d)) m_minVertexDistance = std::max(0.0f, d);
}

void TrailRenderer::lateUpdate() {
    double now = Time::time();
    // Points older than the trail's time fade out.
    auto expired = std::find_if(m_points.begin(), m_points.end(),
                                [&](const Point& p) { return now - p.born < static_cast<double>(m_time); });
    // Runs before the emitting check so that a stopped trail still runs out. With a time of 5 at
    // second 12, points born at 6 and 7 go and one born at 9 stays.
    m_points.erase(m_points.begin(), expired);
    if (!m_emitting) return;
    Transform* t = transform();
    if (!t) return;
    Vector3 here = t->position();
    // Measured from the last stored point, not the last frame, so slow movement adds up: straight
    // steps of 0.04 with a minimum of 0.1 drop a point on the third.
    if (m_points.empty() || (here - m_points.back().position).magnitude() >= m_minVertexDistance) {
        m_points.push_back({here, now});
        // One point is added per call, so removing the oldest one is enough.
        if (m_points.size() > kMaxPoints) m_points.erase(m_points.begin());
    }
}

std::vector<Vector3> TrailRenderer::positions() const {
    std::vector<Vector3> out;
    out.reserve(m_points.size() + 1);
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) out.push_back(it->position);
    return out;
}

Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    Bounds b(m_points.front().position, Vector3::zero());
    for (const Point& p : m_points) b.encapsulate(p.position);
    return b;
}

void TrailRenderer::draw(const RenderContext& ctx) {
    std::vector<Vector3> pts = positions();
    // The head follows the object between dropped points.
    if (Transform* t = transform(); t && m_emitting && !pts.empty() && pts.front() != t->position()) {
        // Goes into the local copy only; the stored points do not change.
        pts.insert(pts.begin(), t->position());
    }
    LineRenderer::drawPolyline(ctx, pts, m_startWidth, m_endWidth, m_startColor, m_endColor);
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
const TemplateFields<TrailRenderer> kTrailRendererFields =
    TemplateFields<TrailRenderer>("TrailRenderer")
        .field("time", &TrailRenderer::setTime)
        .field("minVertexDistance", &TrailRenderer::setMinVertexDistance)
        .field("startWidth", &TrailRenderer::setStartWidth)
        .field("endWidth", &TrailRenderer::setEndWidth)
        .field("startColor", &TrailRenderer::setStartColor)
        .field("endColor", &TrailRenderer::setEndColor)
        .field("sortingOrder", &TrailRenderer::setSortingOrder);
}  // namespace
}  // namespace Engine
