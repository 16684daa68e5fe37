#pragma once
// Box and sphere colliders on scene objects. A collider moves with the rigid body on its object or above
// it, or stands still without one. Its contacts reach the ContactHandler components of its object (and of
// the rigid body's object when that is another).
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsShape.h"

namespace Engine {

class Rigidbody;

class Collider : public Component, public PhysicsSyncClient, public PhysicsContactReceiver {
public:
    ~Collider() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    bool isTrigger() const { return m_shape.isTrigger(); }
    void setTrigger(bool trigger) { m_shape.setTrigger(trigger); }
    Vector3 center() const { return m_shape.center(); }
    void setCenter(Vector3 c) { m_shape.setCenter(c); }
    // World-space box around the collider where its object stands now.
    Bounds bounds() const;
    Rigidbody* attachedRigidbody() const;

    // The collider a raycast hit, or none.
    static Collider* fromHit(const RaycastHit& hit);
    // The nearest collider along the ray (the game's touch picking).
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = kAllLayers);

    PhysicsShape& shape() { return m_shape; }

    void beforePhysicsStep() override;
    void afterPhysicsStep() override {}
    void onPhysicsContact(eContactEvent event, PhysicsShape& self, PhysicsShape& other,
                          Vector3 relativeVelocity) override;

protected:
    explicit Collider(PhysicsShape::eKind kind);
    void syncPose();

    PhysicsShape m_shape;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(PhysicsShape::eKind::Box) {}
    Vector3 size() const { return m_shape.size(); }
    void setSize(Vector3 s) { m_shape.setSize(s); }
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(PhysicsShape::eKind::Sphere) {}
    float radius() const { return m_shape.radius(); }
    void setRadius(float r) { m_shape.setRadius(r); }
};

}  // namespace Engine
