#pragma once
// A collider shape in the world: a box or a sphere placed by a pose, with its trigger flag, tag and layer.
#include <optional>
#include <string>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class PhysicsBody;
class PhysicsWorld;

class PhysicsShape {
public:
    enum class eKind { Box, Sphere };

    explicit PhysicsShape(eKind kind) : m_kind(kind) {}
    ~PhysicsShape();
    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;

    eKind kind() const { return m_kind; }
    Vector3 center() const { return m_center; }
    void setCenter(Vector3 c) { m_center = c; }
    // Box: full size in local units. Sphere: radius in local units.
    Vector3 size() const { return m_size; }
    void setSize(Vector3 s);
    float radius() const { return m_radius; }
    void setRadius(float r);

    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger) { m_isTrigger = trigger; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    void setLayer(int layer);

    // Where the shape's owner stands in the world.
    void setPose(Vector3 position, Quaternion rotation, Vector3 scale);
    Vector3 posePosition() const { return m_position; }
    Quaternion poseRotation() const { return m_rotation; }
    Vector3 poseScale() const { return m_scale; }
    void movePose(Vector3 delta) { m_position += delta; }

    // The body the shape moves with, or none for a static shape.
    PhysicsBody* body() const { return m_body; }
    void setBody(PhysicsBody* body) { m_body = body; }
    PhysicsContactReceiver* receiver() const { return m_receiver; }
    void setReceiver(PhysicsContactReceiver* receiver) { m_receiver = receiver; }

    Vector3 worldCenter() const;
    // Box half sizes along its own world axes (scale applied); sphere radius in x.
    Vector3 worldHalfExtents() const;
    float worldRadius() const;
    Bounds worldBounds() const;
    // Distance along the ray to the surface; none when the ray misses or starts inside.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) const;
    Vector3 closestPoint(Vector3 p) const;

    PhysicsWorld* world() const { return m_world; }
    void attach(PhysicsWorld* world) { m_world = world; }

private:
    eKind m_kind;
    Vector3 m_center;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
    float m_radius = 0.5f;
    bool m_isTrigger = false;
    bool m_enabled = true;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_scale{1.0f, 1.0f, 1.0f};
    PhysicsBody* m_body = nullptr;
    PhysicsContactReceiver* m_receiver = nullptr;
    PhysicsWorld* m_world = nullptr;
};

}  // namespace Engine
