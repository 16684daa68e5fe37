/*
 * Keeps a scene object's transform and its physics body in step, in both directions. Before a
 * physics step a transform that differs from the last synced pose is copied into the body, and
 * after it a moved body is copied back to the transform. That synced pose is the shared state:
 * each path that writes one side also records it, so a change made here is not mistaken for
 * someone else's.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { Physics::removeSyncClient(this); }

void Rigidbody::awake() {
    Physics::installFrameHook();
    if (Transform* t = transform()) {
        m_body.setPosition(t->position());
        m_body.setRotation(t->rotation());
        m_syncedPosition = t->position();
        m_syncedRotation = t->rotation();
        m_synced = true;
    }
}

void Rigidbody::onEnable() {
    Physics::world().addBody(m_body);
    Physics::addSyncClient(this);
}

void Rigidbody::onDisable() {
    Physics::removeSyncClient(this);
    // Goes through the world the body itself reports, which is null when it is in none.
    if (m_body.world()) m_body.world()->removeBody(m_body);
}

void Rigidbody::setPosition(Vector3 p) {
    m_body.setPosition(p);
    if (Transform* t = transform()) {
        t->setPosition(m_body.position());
        // Reads the transform back instead of storing p, because the later comparison is exact and
        // any rounding in the transform would look like an outside move.
        m_syncedPosition = t->position();
    }
}

void Rigidbody::setRotation(Quaternion q) {
    m_body.setRotation(q);
    if (Transform* t = transform()) {
        t->setRotation(m_body.rotation());
        m_syncedRotation = t->rotation();
    }
}

void Rigidbody::beforePhysicsStep() {
    Transform* t = transform();
    if (!t) return;
    // Someone moved the object since the last step: the body follows.
    Vector3 p = t->position();
    // An unset m_synced, left when awake found no transform, forces the first copy.
    if (!m_synced || p != m_syncedPosition) m_body.setPosition(p);
    Quaternion q = t->rotation();
    if (!m_synced || q != m_syncedRotation) m_body.setRotation(q);
    m_syncedPosition = p;
    m_syncedRotation = q;
    m_synced = true;
}

void Rigidbody::afterPhysicsStep() {
    Transform* t = transform();
    if (!t) return;
    // Only position is carried back here; rotation reaches the object through setRotation.
    if (m_body.position() != m_syncedPosition) {
        t->setPosition(m_body.position());
        m_syncedPosition = t->position();
    }
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
const TemplateFields<Rigidbody> kRigidbodyFields = TemplateFields<Rigidbody>("Rigidbody")
                                                       .field("mass", &Rigidbody::setMass)
                                                       .field("drag", &Rigidbody::setDrag)
                                                       .field("useGravity", &Rigidbody::setUseGravity)
                                                       .field("isKinematic", &Rigidbody::setKinematic);
}  // namespace
}  // namespace Engine
