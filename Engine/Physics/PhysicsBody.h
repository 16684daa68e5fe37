#pragma once
// A point-mass rigid body: position, rotation, velocity and the forces gathered until the next step.
#include <optional>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class PhysicsWorld;

class PhysicsBody {
public:
    PhysicsBody() = default;
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    Vector3 position() const { return m_position; }
    void setPosition(Vector3 p);
    Quaternion rotation() const { return m_rotation; }
    void setRotation(Quaternion q) { m_rotation = q.normalized(); }
    Vector3 velocity() const { return m_velocity; }
    void setVelocity(Vector3 v);

    float mass() const { return m_mass; }
    void setMass(float mass);
    float drag() const { return m_drag; }
    void setDrag(float drag);
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool use) { m_useGravity = use; }
    bool isKinematic() const { return m_isKinematic; }
    void setKinematic(bool kinematic);

    // Moves the body to `p` at the next step (a kinematic body is carried there; a dynamic one is put there).
    void movePosition(Vector3 p);
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Force in the body's own axes.
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A point mass has no turning, so a force at any point moves it as one at its centre.
    void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // World side.
    PhysicsWorld* world() const { return m_world; }
    void attach(PhysicsWorld* world) { m_world = world; }
    bool isDynamic() const { return !m_isKinematic; }
    float inverseMass() const { return m_isKinematic ? 0.0f : 1.0f / m_mass; }
    // Applies gravity, forces and drag over `dt`; moves the body. Returns how far it moved.
    Vector3 integrate(Vector3 gravity, float dt);
    void translate(Vector3 delta) { m_position += delta; }

private:
    PhysicsWorld* m_world = nullptr;
    Vector3 m_position;
    Quaternion m_rotation;
    Vector3 m_velocity;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    Vector3 m_force;         // mass-scaled, per second
    Vector3 m_acceleration;  // per second
    Vector3 m_impulse;       // mass-scaled, at once
    Vector3 m_velocityChange;
    std::optional<Vector3> m_moveTarget;
};

}  // namespace Engine
