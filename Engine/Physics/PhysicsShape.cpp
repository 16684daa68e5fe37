#include "Engine/Physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 absVec(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

PhysicsShape::~PhysicsShape() {
    if (m_world) m_world->removeShape(*this);
}

void PhysicsShape::setSize(Vector3 s) {
    if (!finite(s)) {
        Log::error("PhysicsShape.size: not a finite vector, ignored");
        return;
    }
    m_size = absVec(s);
}

void PhysicsShape::setRadius(float r) {
    if (!std::isfinite(r)) {
        Log::error("PhysicsShape.radius: not a finite number, ignored");
        return;
    }
    m_radius = std::fabs(r);
}

void PhysicsShape::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("PhysicsShape.layer: " + std::to_string(layer) + " is not a layer (0..31)");
        return;
    }
    m_layer = layer;
}

void PhysicsShape::setPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (!finite(position) || !finite(scale)) return;
    m_position = position;
    m_rotation = rotation.normalized();
    m_scale = scale;
}

Vector3 PhysicsShape::worldCenter() const { return m_position + m_rotation * Vector3::scale(m_center, m_scale); }

Vector3 PhysicsShape::worldHalfExtents() const {
    if (m_kind == eKind::Sphere) {
        float r = worldRadius();
        return {r, r, r};
    }
    return Vector3::scale(m_size, absVec(m_scale)) * 0.5f;
}

float PhysicsShape::worldRadius() const {
    Vector3 s = absVec(m_scale);
    return m_radius * std::max({s.x, s.y, s.z});
}

Bounds PhysicsShape::worldBounds() const {
    Vector3 c = worldCenter();
    if (m_kind == eKind::Sphere) {
        float r = worldRadius();
        return Bounds(c, Vector3{r, r, r} * 2.0f);
    }
    Vector3 h = worldHalfExtents();
    Vector3 ax = m_rotation * Vector3::right(), ay = m_rotation * Vector3::up(), az = m_rotation * Vector3::forward();
    Vector3 e = absVec(ax) * h.x + absVec(ay) * h.y + absVec(az) * h.z;
    return Bounds(c, e * 2.0f);
}

Vector3 PhysicsShape::closestPoint(Vector3 p) const {
    Vector3 c = worldCenter();
    if (m_kind == eKind::Sphere) {
        Vector3 d = p - c;
        float r = worldRadius();
        float len = d.magnitude();
        if (len <= r) return p;
        return c + d * (r / len);
    }
    Quaternion inv = Quaternion::inverse(m_rotation);
    Vector3 local = inv * (p - c);
    Vector3 h = worldHalfExtents();
    Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
    return c + m_rotation * clamped;
}

std::optional<RaycastHit> PhysicsShape::raycast(const Ray& ray, float maxDistance) const {
    Vector3 c = worldCenter();
    if (m_kind == eKind::Sphere) {
        float r = worldRadius();
        Vector3 oc = ray.origin - c;
        float b = Vector3::dot(oc, ray.direction);
        float cc = oc.sqrMagnitude() - r * r;
        if (cc <= 0.0f) return std::nullopt;  // starts inside
        float disc = b * b - cc;
        if (disc < 0.0f) return std::nullopt;
        float t = -b - std::sqrt(disc);
        if (t < 0.0f || t > maxDistance) return std::nullopt;
        RaycastHit hit;
        hit.point = ray.getPoint(t);
        hit.normal = (hit.point - c).normalized();
        hit.distance = t;
        return hit;
    }
    Quaternion inv = Quaternion::inverse(m_rotation);
    Vector3 o = inv * (ray.origin - c);
    Vector3 d = inv * ray.direction;
    Vector3 h = worldHalfExtents();
    float tMin = -std::numeric_limits<float>::max(), tMax = std::numeric_limits<float>::max();
    int hitAxis = -1;
    float hitSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-h[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tMin) {
            tMin = t0;
            hitAxis = axis;
            hitSign = sign;
        }
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    if (hitAxis < 0 || tMin < 0.0f || tMin > maxDistance) return std::nullopt;  // inside, behind or too far
    RaycastHit hit;
    hit.distance = tMin;
    hit.point = ray.getPoint(tMin);
    Vector3 n;
    n[hitAxis] = hitSign;
    hit.normal = m_rotation * n;
    return hit;
}

}  // namespace Engine
