/*
 * Checks the joint's settings and works out its two anchor points in world space; a joint leaves
 * its world when destroyed.
 */
#include "Engine/Physics/DistanceJoint.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

DistanceJoint::~DistanceJoint() {
    if (m_world) m_world->removeJoint(*this);
}

void DistanceJoint::setLimit(float limit) {
    // NaN needs its own test, since comparing it with 0 is false and it would pass as a limit.
    if (std::isnan(limit) || limit < 0.0f) {
        Log::error("DistanceJoint.limit: must be 0 or more");
        return;
    }
    m_limit = limit;
}

void DistanceJoint::setBounciness(float b) {
    if (std::isnan(b)) return;
    m_bounciness = std::clamp(b, 0.0f, 1.0f);
}

void DistanceJoint::setContactDistance(float d) {
    if (std::isnan(d)) return;
    m_contactDistance = std::max(0.0f, d);
}

Vector3 DistanceJoint::anchorWorld() const {
    if (!m_body) return m_anchor;
    // Turns the anchor from the body's axes into world axes, then offsets it from the body's
    // position.
    return m_body->position() + m_body->rotation() * m_anchor;
}

Vector3 DistanceJoint::connectedAnchorWorld() const {
    if (!m_connected) return m_connectedAnchor;
    return m_connected->position() + m_connected->rotation() * m_connectedAnchor;
}

}  // namespace Engine
