#pragma once
// A joint from this object's rigid body to a connected one that limits their distance (the fishing line).
// Only the linear limit is kept; rotation is free since the bodies are point masses.
#include <limits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/DistanceJoint.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

class Rigidbody;

struct SoftJointLimit {
    float limit = std::numeric_limits<float>::max();
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

class ConfigurableJoint : public Component, public PhysicsSyncClient {
public:
    ~ConfigurableJoint() override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Rigidbody* connectedBody() const { return m_connected.get(); }
    // Reconnects at once; none anchors the joint at the world point `connectedAnchor`.
    void setConnectedBody(Rigidbody* body);
    SoftJointLimit linearLimit() const;
    void setLinearLimit(const SoftJointLimit& limit);
    Vector3 anchor() const { return m_joint.anchor(); }
    void setAnchor(Vector3 a) { m_joint.setAnchor(a); }
    Vector3 connectedAnchor() const { return m_joint.connectedAnchor(); }
    void setConnectedAnchor(Vector3 a) { m_joint.setConnectedAnchor(a); }

    DistanceJoint& joint() { return m_joint; }

    // The bodies are looked up again before each step, so a destroyed one is never used.
    void beforePhysicsStep() override { bindBodies(); }
    void afterPhysicsStep() override {}

private:
    void bindBodies();

    DistanceJoint m_joint;
    Ref<Rigidbody> m_connected;
};

}  // namespace Engine
