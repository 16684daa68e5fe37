/*
 * Keeps a box as centre and half size, derives its corners for each test, and turns changed
 * corners back through setMinMax. Tests count touching faces as inside.
 */
#include "Engine/Math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Corners 2 and 6 give extents 2 and center 4.
void Bounds::setMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

bool Bounds::contains(Vector3 p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// The existing box is always kept, so start from a first point, not an unrelated box.
void Bounds::encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }

void Bounds::encapsulate(const Bounds& o) {
    encapsulate(o.min());
    encapsulate(o.max());
}

// Amount is added to the full size: 2 moves each face out by 1.
void Bounds::expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }

Vector3 Bounds::closestPoint(Vector3 p) const {
    const Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

float Bounds::sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }

bool Bounds::intersectRay(const Ray& ray, float& distance) const {
    // Slab test.
    float tMin = 0.0f;
    // Starting tMin at 0 rejects boxes behind the origin.
    float tMax = std::numeric_limits<float>::max();
    const Vector3 mn = min(), mx = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to this slab hits only if it starts within it; dividing would blow up.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[axis] || o > mx[axis]) return false;
            continue;
        }
        float t0 = (mn[axis] - o) / d;
        float t1 = (mx[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        // The axis intervals no longer overlap, so distance stays unwritten.
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

}  // namespace Engine
