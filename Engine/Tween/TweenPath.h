#pragma once
// A path through points, walked at constant speed by arc length (a fraction 0..1 of its length).
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type);

    const std::vector<Vector3>& points() const { return m_points; }
    PathType type() const { return m_type; }
    float length() const { return m_length; }
    // The point at a fraction of the length; below 0 the first point, above 1 the last.
    Vector3 pointAt(float fraction) const;
    // The index of the last point passed at a fraction.
    int waypointAt(float fraction) const;

private:
    Vector3 segmentPoint(int segment, float t) const;

    std::vector<Vector3> m_points;
    PathType m_type = PathType::Linear;
    // Samples along the path: position and distance from the start.
    std::vector<Vector3> m_samples;
    std::vector<float> m_distances;
    std::vector<int> m_sampleSegment;
    float m_length = 0.0f;
};

}  // namespace Engine
