#pragma once
// Moves a point along a path that starts at the value read when the tween starts.
#include <functional>
#include <vector>

#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

class TweenPathValue final : public TweenValue {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;
    using WaypointCallback = std::function<void(int)>;

    TweenPathValue(Getter getter, Setter setter, std::vector<Vector3> points, PathType type);

    // Called with the index of each waypoint reached (0 is the start).
    void setWaypointCallback(WaypointCallback callback) { m_onWaypoint = std::move(callback); }
    const TweenPath& path() const { return m_path; }

    void capture(bool relative) override;
    void apply(float eased, int loopStep) override;

private:
    Getter m_getter;
    Setter m_setter;
    std::vector<Vector3> m_points;
    PathType m_type;
    TweenPath m_path;
    WaypointCallback m_onWaypoint;
    int m_lastWaypoint = -1;
};

}  // namespace Engine
