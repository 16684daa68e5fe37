/*
 * Turns waypoints into samples with their running distance, so that a fraction of the length can
 * be looked up as a position. The constructor builds the parallel sample, distance and segment
 * lists once; pointAt and waypointAt then only search the distances, which never decrease.
 */
#include "Engine/Tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr int kCurveSamples = 16;  // per segment of a curved path
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type) : m_points(std::move(points)), m_type(type) {
    if (m_points.empty()) return;
    const int segments = static_cast<int>(m_points.size()) - 1;
    const int per = m_type == PathType::Linear ? 1 : kCurveSamples;
    m_samples.push_back(m_points.front());
    m_distances.push_back(0.0f);
    m_sampleSegment.push_back(0);
    for (int s = 0; s < segments; ++s) {
        // A sample's segment is the one that ends at it. Three points on a curved path give 2
        // segments and 1 + 2 * 16 = 33 samples.
        for (int i = 1; i <= per; ++i) {
            Vector3 p = segmentPoint(s, static_cast<float>(i) / static_cast<float>(per));
            m_length += Vector3::distance(m_samples.back(), p);
            m_samples.push_back(p);
            m_distances.push_back(m_length);
            m_sampleSegment.push_back(s);
        }
    }
}

Vector3 TweenPath::segmentPoint(int s, float t) const {
    const Vector3& p1 = m_points[static_cast<size_t>(s)];
    const Vector3& p2 = m_points[static_cast<size_t>(s + 1)];
    if (m_type == PathType::Linear) return Vector3::lerpUnclamped(p1, p2, t);
    // Catmull-Rom through the points; the ends mirror their neighbour.
    const Vector3 p0 = s > 0 ? m_points[static_cast<size_t>(s - 1)] : p1 + (p1 - p2);
    const Vector3 p3 = s + 2 < static_cast<int>(m_points.size()) ? m_points[static_cast<size_t>(s + 2)] : p2 + (p2 - p1);
    // The result is p1 at t = 0 and p2 at t = 1, so neighbouring segments meet at the waypoints.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 TweenPath::pointAt(float fraction) const {
    if (m_samples.empty()) return Vector3::zero();
    if (!(fraction > 0.0f) || m_length <= 0.0f) return m_samples.front();
    if (fraction >= 1.0f) return m_samples.back();
    const float d = fraction * m_length;
    auto it = std::lower_bound(m_distances.begin(), m_distances.end(), d);
    if (it == m_distances.begin()) return m_samples.front();
    if (it == m_distances.end()) return m_samples.back();
    const size_t hi = static_cast<size_t>(it - m_distances.begin());
    const float d0 = m_distances[hi - 1], d1 = m_distances[hi];
    // With distances 0, 2, 6 and fraction 0.5, d is 3, hi is 2 and t is (3 - 2) / 4 = 0.25. Two
    // samples at the same distance would divide by zero, hence the check.
    const float t = d1 > d0 ? (d - d0) / (d1 - d0) : 1.0f;
    return Vector3::lerpUnclamped(m_samples[hi - 1], m_samples[hi], t);
}

int TweenPath::waypointAt(float fraction) const {
    if (m_samples.size() < 2 || !(fraction > 0.0f)) return 0;
    if (fraction >= 1.0f) return static_cast<int>(m_points.size()) - 1;
    const float d = fraction * m_length;
    // upper_bound makes a waypoint count as passed exactly at its distance: with 0, 2, 6 on a
    // linear path, d = 2 finds sample 2, whose segment starts at waypoint 1.
    auto it = std::upper_bound(m_distances.begin(), m_distances.end(), d);
    const size_t hi = static_cast<size_t>(it - m_distances.begin());
    if (hi >= m_sampleSegment.size()) return static_cast<int>(m_points.size()) - 1;
    return m_sampleSegment[hi];
}

}  // namespace Engine
