#pragma once
#include "Engine/Math/Ray.h"

namespace Engine {

// Axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void setSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void setMinMax(Vector3 mn, Vector3 mx);

    bool contains(Vector3 p) const;
    bool intersects(const Bounds& o) const;
    void encapsulate(Vector3 p);
    void encapsulate(const Bounds& o);
    void expand(float amount);
    Vector3 closestPoint(Vector3 p) const;
    float sqrDistance(Vector3 p) const;
    // Distance along the ray to the first contact (0 when the origin is inside), or false.
    bool intersectRay(const Ray& ray, float& distance) const;
};

}  // namespace Engine
