#pragma once
// Holds a body within a distance of an anchor: a point on a connected body, or a world point without one.
#include <limits>

#include "Engine/Math/Vector3.h"

namespace Engine {

class PhysicsBody;
class PhysicsWorld;

class DistanceJoint {
public:
    DistanceJoint() = default;
    ~DistanceJoint();
    DistanceJoint(const DistanceJoint&) = delete;
    DistanceJoint& operator=(const DistanceJoint&) = delete;

    PhysicsBody* body() const { return m_body; }
    void setBody(PhysicsBody* body) { m_body = body; }
    PhysicsBody* connectedBody() const { return m_connected; }
    void setConnectedBody(PhysicsBody* body) { m_connected = body; }

    // The joint's point on its own body, in the body's axes.
    Vector3 anchor() const { return m_anchor; }
    void setAnchor(Vector3 a) { m_anchor = a; }
    // On the connected body in its axes; a world point when there is no connected body.
    Vector3 connectedAnchor() const { return m_connectedAnchor; }
    void setConnectedAnchor(Vector3 a) { m_connectedAnchor = a; }

    // The largest float (the default) leaves the body free.
    float limit() const { return m_limit; }
    void setLimit(float limit);
    float bounciness() const { return m_bounciness; }
    void setBounciness(float b);
    // Kept for the callers; the limit here is always hard, which is what a contact distance of 0 asks.
    float contactDistance() const { return m_contactDistance; }
    void setContactDistance(float d);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool e) { m_enabled = e; }

    Vector3 anchorWorld() const;
    Vector3 connectedAnchorWorld() const;

    PhysicsWorld* world() const { return m_world; }
    void attach(PhysicsWorld* world) { m_world = world; }

private:
    PhysicsBody* m_body = nullptr;
    PhysicsBody* m_connected = nullptr;
    Vector3 m_anchor;
    Vector3 m_connectedAnchor;
    float m_limit = std::numeric_limits<float>::max();
    float m_bounciness = 0.0f;
    float m_contactDistance = 0.0f;
    bool m_enabled = true;
    PhysicsWorld* m_world = nullptr;
};

}  // namespace Engine
