/*
 * Wraps one physics body as a component: property calls go straight to the body, while the
 * lifecycle methods register it and the two step methods carry the pose between body and object.
 * Setting position or rotation updates both sides at once, whereas forces and velocity show on the
 * object only after a step.
 */
#pragma once
// A rigid body on a scene object: the physics moves the object, and the object's moves reach the physics.
#include "Engine/Core/Component.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsBody.h"

namespace Engine {

class Rigidbody : public Component, public PhysicsSyncClient {
public:
    Rigidbody();
    ~Rigidbody() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Where the body is; setting it moves the object too.
    Vector3 position() const { return m_body.position(); }
    void setPosition(Vector3 p);
    Quaternion rotation() const { return m_body.rotation(); }
    void setRotation(Quaternion q);
    Vector3 velocity() const { return m_body.velocity(); }
    void setVelocity(Vector3 v) { m_body.setVelocity(v); }
    float mass() const { return m_body.mass(); }
    void setMass(float m) { m_body.setMass(m); }
    float drag() const { return m_body.drag(); }
    void setDrag(float d) { m_body.setDrag(d); }
    bool useGravity() const { return m_body.useGravity(); }
    void setUseGravity(bool g) { m_body.setUseGravity(g); }
    bool isKinematic() const { return m_body.isKinematic(); }
    void setKinematic(bool k) { m_body.setKinematic(k); }

    // Touches the body only; the object follows in afterPhysicsStep once the body's position has
    // changed.
    void movePosition(Vector3 p) { m_body.movePosition(p); }
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force) { m_body.addForce(force, mode); }
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force) { m_body.addRelativeForce(force, mode); }
    void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force) {
        m_body.addForceAtPosition(force, position, mode);
    }

    PhysicsBody& body() { return m_body; }

    void beforePhysicsStep() override;
    void afterPhysicsStep() override;

private:
    // Held by value and handed to the world by reference, so this component must keep its address
    // while enabled.
    PhysicsBody m_body;
    // The pose on which body and object last agreed, meaningful only once m_synced is true.
    Vector3 m_syncedPosition;
    Quaternion m_syncedRotation;
    bool m_synced = false;
};

}  // namespace Engine
