/*
 * Keeps a collider's physics shape in step with its scene object and passes the shape's contacts
 * on to handler components. While the collider is enabled, its shape is in the physics world and
 * it is a sync client, so pose, tag, layer and body are copied to the shape before each step.
 * Contacts come back through the shape's receiver pointer, which also turns a ray hit into a
 * collider. The tables at the end name the setters that templates may use.
 */
#include "Engine/Physics/Collider.h"

#include <array>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/ContactHandler.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

Collider::Collider(PhysicsShape::eKind kind) : m_shape(kind) { m_shape.setReceiver(this); }

// The client list holds raw pointers, so the collider must leave it before its memory goes.
Collider::~Collider() { Physics::removeSyncClient(this); }

void Collider::awake() {
    Physics::installFrameHook();
    syncPose();
}

// The shape is posed before it is added, so it does not enter the world at a stale place.
void Collider::onEnable() {
    syncPose();
    Physics::world().addShape(m_shape);
    Physics::addSyncClient(this);
}

void Collider::onDisable() {
    Physics::removeSyncClient(this);
    if (m_shape.world()) m_shape.world()->removeShape(m_shape);
}

Rigidbody* Collider::attachedRigidbody() const {
    Object* o = object();
    return o ? o->getComponentInParent<Rigidbody>() : nullptr;
}

void Collider::syncPose() {
    Object* o = object();
    Transform* t = transform();
    if (!o || !t) return;
    m_shape.setPose(t->position(), t->rotation(), t->lossyScale());
    // An object on its way out touches nothing more.
    m_shape.setEnabled(!isDestroying());
    m_shape.setTag(o->tag());
    m_shape.setLayer(o->layer());
    Rigidbody* rb = attachedRigidbody();
    // A body that is disabled or inactive counts as none. The pointer is renewed at each sync, so
    // a rigid body added, removed or switched off later is noticed.
    m_shape.setBody(rb && rb->isActiveAndEnabled() ? &rb->body() : nullptr);
}

// The sync writes to the shape, hence the cast; without it the box would date from the last step.
Bounds Collider::bounds() const {
    const_cast<Collider*>(this)->syncPose();
    return m_shape.worldBounds();
}

void Collider::beforePhysicsStep() { syncPose(); }

Collider* Collider::fromHit(const RaycastHit& hit) {
    return hit.shape ? dynamic_cast<Collider*>(hit.shape->receiver()) : nullptr;
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance, int layerMask) {
    // Colliders moved since the last step are placed where their objects stand now.
    for (Collider* c : Object::findObjectsOfType<Collider>()) c->syncPose();
    return Physics::raycast(ray, maxDistance, layerMask);
}

// Works in two passes: first collect the handlers, then call them. A handler that adds or removes
// components therefore cannot upset the walk over the component list.
void Collider::onPhysicsContact(eContactEvent event, PhysicsShape&, PhysicsShape& otherShape, Vector3 relativeVelocity) {
    auto* other = dynamic_cast<Collider*>(otherShape.receiver());
    if (!other || !object()) return;
    // Handlers may destroy anything; everything is held by Ref and looked up again before each call.
    Ref<Collider> self(this), otherRef(other);
    // Contacts come every step: the few handlers are held on the stack, a list is made only past that.
    constexpr int kHeld = 8;
    std::array<Ref<Component>, kHeld> held;
    int heldCount = 0;
    std::vector<Ref<Component>> more;
    auto gather = [&](Object* o) {
        if (!o) return;
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->componentAt(i);
            if (!dynamic_cast<ContactHandler*>(c)) continue;
            if (heldCount < kHeld)
                held[static_cast<size_t>(heldCount++)] = Ref<Component>(c);
            else
                more.emplace_back(c);
        }
    };
    gather(object());
    Rigidbody* rb = attachedRigidbody();
    // When the rigid body sits on this same object, its handlers are already gathered and would
    // otherwise be called twice.
    if (rb && rb->object() != object()) gather(rb->object());
    const size_t total = static_cast<size_t>(heldCount) + more.size();
    for (size_t k = 0; k < total; ++k) {
        // With 10 handlers, k 0 to 7 read the stack array and k 8 and 9 read more[0] and more[1].
        const Ref<Component>& h = k < static_cast<size_t>(heldCount) ? held[k] : more[k - static_cast<size_t>(heldCount)];
        Component* c = h.get();
        Collider* o = otherRef.get();
        // An earlier handler may have destroyed any of these. Once either collider is gone, the
        // remaining handlers are not called.
        if (!c || !o || !self.get() || c->isDestroying()) continue;
        auto* handler = dynamic_cast<ContactHandler*>(c);
        Collision collision{o, o->attachedRigidbody(), o->object(), relativeVelocity};
        switch (event) {
            case eContactEvent::TriggerEnter: handler->onTriggerEnter(*o); break;
            case eContactEvent::TriggerStay: handler->onTriggerStay(*o); break;
            case eContactEvent::TriggerExit: handler->onTriggerExit(*o); break;
            case eContactEvent::CollisionEnter: handler->onCollisionEnter(collision); break;
            case eContactEvent::CollisionStay: handler->onCollisionStay(collision); break;
            case eContactEvent::CollisionExit: handler->onCollisionExit(collision); break;
        }
    }
}

}  // namespace Engine

#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {
// Holds the fields shared by both shapes; the two tables below take them in through
// base<Collider>().
const TemplateFields<Collider> kColliderFields = TemplateFields<Collider>::abstractBase("Collider")
                                                     .field("isTrigger", &Collider::setTrigger)
                                                     .field("center", &Collider::setCenter);
const TemplateFields<BoxCollider> kBoxColliderFields =
    TemplateFields<BoxCollider>("BoxCollider").base<Collider>().field("size", &BoxCollider::setSize);
const TemplateFields<SphereCollider> kSphereColliderFields =
    TemplateFields<SphereCollider>("SphereCollider").base<Collider>().field("radius", &SphereCollider::setRadius);
}  // namespace
}  // namespace Engine
