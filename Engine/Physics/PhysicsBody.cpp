#include "Engine/Physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

namespace {

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bad numbers from game maths would spread through the world; they are refused here.
bool accept(Vector3 v, const char* what) {
    if (finite(v)) return true;
    Log::error(std::string("PhysicsBody.") + what + ": not a finite vector, ignored");
    return false;
}

}  // namespace

PhysicsBody::~PhysicsBody() {
    if (m_world) m_world->removeBody(*this);
}

void PhysicsBody::setPosition(Vector3 p) {
    if (accept(p, "position")) {
        m_position = p;
        m_moveTarget.reset();
    }
}

void PhysicsBody::setVelocity(Vector3 v) {
    if (accept(v, "velocity")) m_velocity = v;
}

void PhysicsBody::setMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::error("PhysicsBody.mass: must be above 0, kept " + std::to_string(m_mass));
        return;
    }
    m_mass = std::max(mass, 1e-7f);
}

void PhysicsBody::setDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::error("PhysicsBody.drag: must be 0 or more");
        return;
    }
    m_drag = drag;
}

void PhysicsBody::setKinematic(bool kinematic) {
    m_isKinematic = kinematic;
    if (kinematic) {
        m_force = m_acceleration = m_impulse = m_velocityChange = Vector3::zero();
    }
}

void PhysicsBody::movePosition(Vector3 p) {
    if (accept(p, "movePosition")) m_moveTarget = p;
}

void PhysicsBody::addForce(Vector3 force, ForceMode mode) {
    if (!accept(force, "addForce") || m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: m_force += force; break;
        case ForceMode::Acceleration: m_acceleration += force; break;
        case ForceMode::Impulse: m_impulse += force; break;
        case ForceMode::VelocityChange: m_velocityChange += force; break;
    }
}

void PhysicsBody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(m_rotation * force, mode); }

void PhysicsBody::addForceAtPosition(Vector3 force, Vector3 /*position*/, ForceMode mode) { addForce(force, mode); }

Vector3 PhysicsBody::integrate(Vector3 gravity, float dt) {
    Vector3 before = m_position;
    if (m_moveTarget) {
        if (m_isKinematic && dt > 0.0f) m_velocity = (*m_moveTarget - m_position) / dt;
        m_position = *m_moveTarget;
        m_moveTarget.reset();
        if (m_isKinematic) return m_position - before;
    }
    if (m_isKinematic) {
        m_velocity = Vector3::zero();
        return Vector3::zero();
    }
    float invMass = 1.0f / m_mass;
    Vector3 accel = m_acceleration + m_force * invMass;
    if (m_useGravity) accel += gravity;
    m_velocity += accel * dt + m_impulse * invMass + m_velocityChange;
    m_velocity *= std::clamp(1.0f - m_drag * dt, 0.0f, 1.0f);
    m_force = m_acceleration = m_impulse = m_velocityChange = Vector3::zero();
    if (!finite(m_velocity)) m_velocity = Vector3::zero();
    m_position += m_velocity * dt;
    return m_position - before;
}

}  // namespace Engine
