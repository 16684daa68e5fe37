/*
 * Ties a distance joint to scene components. Enabling binds the bodies and puts the joint in the
 * physics world; the bodies are then bound again before each step until disabling takes the joint
 * out.
 */
#include "Engine/Physics/ConfigurableJoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

ConfigurableJoint::~ConfigurableJoint() { Physics::removeSyncClient(this); }

void ConfigurableJoint::awake() {
    if (!object()->getComponent<Rigidbody>()) {
        Log::error("ConfigurableJoint on " + object()->name() + " needs a Rigidbody on the same object");
    }
}

void ConfigurableJoint::onEnable() {
    bindBodies();
    Physics::world().addJoint(m_joint);
    Physics::addSyncClient(this);
}

void ConfigurableJoint::onDisable() {
    Physics::removeSyncClient(this);
    if (m_joint.world()) m_joint.world()->removeJoint(m_joint);
}

// The joint keeps raw body pointers, while the connected side is held here by Ref. Binding again
// turns a destroyed component into a null body.
void ConfigurableJoint::bindBodies() {
    Rigidbody* own = object() ? object()->getComponent<Rigidbody>() : nullptr;
    m_joint.setBody(own ? &own->body() : nullptr);
    Rigidbody* other = m_connected.get();
    m_joint.setConnectedBody(other ? &other->body() : nullptr);
}

void ConfigurableJoint::setConnectedBody(Rigidbody* body) {
    m_connected = Ref<Rigidbody>(body);
    bindBodies();
}

SoftJointLimit ConfigurableJoint::linearLimit() const {
    return {m_joint.limit(), m_joint.bounciness(), m_joint.contactDistance()};
}

// Each value is checked on its own: a negative limit is logged and the old one stays, yet the
// other two still apply.
void ConfigurableJoint::setLinearLimit(const SoftJointLimit& limit) {
    m_joint.setLimit(limit.limit);
    m_joint.setBounciness(limit.bounciness);
    m_joint.setContactDistance(limit.contactDistance);
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
const TemplateFields<ConfigurableJoint> kConfigurableJointFields =
    TemplateFields<ConfigurableJoint>("ConfigurableJoint")
        .field("connectedBody", &ConfigurableJoint::setConnectedBody)
        .setter<float>("linearLimit", [](ConfigurableJoint& j, float limit) {
            // A template gives only the distance, so the current limit is read first to keep its
            // bounciness and contact distance.
            SoftJointLimit l = j.linearLimit();
            l.limit = limit;
            j.setLinearLimit(l);
        });
}  // namespace
}  // namespace Engine
