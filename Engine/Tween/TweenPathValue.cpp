/*
 * Ties a path to a getter and a setter; the path is built only when the tween starts, because its
 * first point is the value read then.
 */
#include "Engine/Tween/TweenPathValue.h"

namespace Engine {

TweenPathValue::TweenPathValue(Getter getter, Setter setter, std::vector<Vector3> points, PathType type)
    : m_getter(std::move(getter)), m_setter(std::move(setter)), m_points(std::move(points)), m_type(type) {}

void TweenPathValue::capture(bool relative) {
    Vector3 start = m_getter ? m_getter() : Vector3::zero();
    std::vector<Vector3> pts;
    pts.reserve(m_points.size() + 1);
    pts.push_back(start);
    // Relative points are all offsets from the start, not from the point before.
    for (const Vector3& p : m_points) pts.push_back(relative ? start + p : p);
    m_path = TweenPath(std::move(pts), m_type);
    m_lastWaypoint = -1;
}

void TweenPathValue::apply(float eased, int loopStep) {
    // Incremental loops carry the whole path forward by its end-to-start offset.
    Vector3 offset = Vector3::zero();
    if (loopStep != 0 && m_path.points().size() > 1)
        offset = (m_path.points().back() - m_path.points().front()) * static_cast<float>(loopStep);
    if (m_setter) m_setter(m_path.pointAt(eased) + offset);
    if (m_onWaypoint) {
        int wp = m_path.waypointAt(eased);
        if (wp != m_lastWaypoint) {
            // Stored before the call, so a callback that moves the tween again does not get the
            // same index twice.
            m_lastWaypoint = wp;
            m_onWaypoint(wp);
        }
    }
}

}  // namespace Engine
