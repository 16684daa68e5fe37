#include "Engine/Physics/PointMassWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/DistanceJoint.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsShape.h"

namespace Engine {

namespace {

struct Contact {
    Vector3 normal;    // from the first shape toward the second
    float separation;  // negative when they overlap
};

Vector3 safeNormal(Vector3 d, float len) { return len > 1e-6f ? d / len : Vector3::up(); }

std::optional<Contact> sphereSphere(const PhysicsShape& a, const PhysicsShape& b) {
    Vector3 d = b.worldCenter() - a.worldCenter();
    float len = d.magnitude();
    float sep = len - a.worldRadius() - b.worldRadius();
    if (sep >= PointMassWorld::kContactOffset) return std::nullopt;
    return Contact{safeNormal(d, len), sep};
}

// Box first, sphere second.
std::optional<Contact> boxSphere(const PhysicsShape& box, const PhysicsShape& sphere) {
    Vector3 c = sphere.worldCenter();
    float r = sphere.worldRadius();
    Vector3 bc = box.worldCenter();
    Quaternion rot = box.poseRotation();
    Vector3 local = Quaternion::inverse(rot) * (c - bc);
    Vector3 h = box.worldHalfExtents();
    Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
    Vector3 d = local - clamped;
    float len = d.magnitude();
    if (len > 1e-6f) {
        float sep = len - r;
        if (sep >= PointMassWorld::kContactOffset) return std::nullopt;
        return Contact{rot * (d / len), sep};
    }
    // Centre inside the box: out through the nearest face.
    int axis = 0;
    float best = std::numeric_limits<float>::max();
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        float toMax = h[i] - local[i], toMin = local[i] + h[i];
        if (toMax < best) {
            best = toMax;
            axis = i;
            sign = 1.0f;
        }
        if (toMin < best) {
            best = toMin;
            axis = i;
            sign = -1.0f;
        }
    }
    Vector3 n;
    n[axis] = sign;
    return Contact{rot * n, -(best + r)};
}

std::optional<Contact> boxBox(const PhysicsShape& a, const PhysicsShape& b) {
    Quaternion ra = a.poseRotation(), rb = b.poseRotation();
    Vector3 axA[3] = {ra * Vector3::right(), ra * Vector3::up(), ra * Vector3::forward()};
    Vector3 axB[3] = {rb * Vector3::right(), rb * Vector3::up(), rb * Vector3::forward()};
    Vector3 ha = a.worldHalfExtents(), hb = b.worldHalfExtents();
    Vector3 t = b.worldCenter() - a.worldCenter();
    float bestSep = -std::numeric_limits<float>::max();
    Vector3 bestAxis = Vector3::up();
    auto test = [&](Vector3 axis) -> bool {
        float len = axis.magnitude();
        if (len < 1e-6f) return true;  // parallel edges give no axis
        axis = axis / len;
        float rA = ha.x * std::fabs(Vector3::dot(axA[0], axis)) + ha.y * std::fabs(Vector3::dot(axA[1], axis)) +
                   ha.z * std::fabs(Vector3::dot(axA[2], axis));
        float rB = hb.x * std::fabs(Vector3::dot(axB[0], axis)) + hb.y * std::fabs(Vector3::dot(axB[1], axis)) +
                   hb.z * std::fabs(Vector3::dot(axB[2], axis));
        float dist = Vector3::dot(t, axis);
        float sep = std::fabs(dist) - rA - rB;
        if (sep >= PointMassWorld::kContactOffset) return false;
        // Face axes win ties so resting boxes push straight out.
        if (sep > bestSep + 1e-5f) {
            bestSep = sep;
            bestAxis = dist < 0.0f ? -axis : axis;
        }
        return true;
    };
    for (const Vector3& ax : axA) {
        if (!test(ax)) return std::nullopt;
    }
    for (const Vector3& ax : axB) {
        if (!test(ax)) return std::nullopt;
    }
    for (const Vector3& x : axA) {
        for (const Vector3& y : axB) {
            if (!test(Vector3::cross(x, y))) return std::nullopt;
        }
    }
    return Contact{bestAxis, bestSep};
}

std::optional<Contact> contactOf(const PhysicsShape& a, const PhysicsShape& b) {
    using K = PhysicsShape::eKind;
    if (a.kind() == K::Sphere && b.kind() == K::Sphere) return sphereSphere(a, b);
    if (a.kind() == K::Box && b.kind() == K::Box) return boxBox(a, b);
    if (a.kind() == K::Box) return boxSphere(a, b);
    std::optional<Contact> c = boxSphere(b, a);
    if (c) c->normal = -c->normal;
    return c;
}

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

PointMassWorld::PointMassWorld() = default;

PointMassWorld::~PointMassWorld() {
    for (PhysicsBody* b : m_bodies) b->attach(nullptr);
    for (ShapeEntry& e : m_shapes) e.shape->attach(nullptr);
    for (DistanceJoint* j : m_joints) j->attach(nullptr);
}

void PointMassWorld::addBody(PhysicsBody& body) {
    if (body.world() == this) return;
    if (body.world()) body.world()->removeBody(body);
    body.attach(this);
    m_bodies.push_back(&body);
}

void PointMassWorld::removeBody(PhysicsBody& body) {
    if (body.world() != this) return;
    std::erase(m_bodies, &body);
    body.attach(nullptr);
    // Nothing may keep pointing at a body that has gone.
    for (ShapeEntry& e : m_shapes) {
        if (e.shape->body() == &body) e.shape->setBody(nullptr);
    }
    for (DistanceJoint* j : m_joints) {
        if (j->body() == &body) j->setBody(nullptr);
        if (j->connectedBody() == &body) j->setConnectedBody(nullptr);
    }
}

void PointMassWorld::addShape(PhysicsShape& shape) {
    if (shape.world() == this) return;
    if (shape.world()) shape.world()->removeShape(shape);
    shape.attach(this);
    uint64_t id = m_nextId++;
    m_shapes.push_back({&shape, id});
    m_byId.emplace(id, &shape);
}

void PointMassWorld::removeShape(PhysicsShape& shape) {
    if (shape.world() != this) return;
    shape.attach(nullptr);
    auto it = std::find_if(m_shapes.begin(), m_shapes.end(), [&](const ShapeEntry& e) { return e.shape == &shape; });
    if (it == m_shapes.end()) return;
    uint64_t id = it->id;
    m_shapes.erase(it);
    m_byId.erase(id);
    // A removed shape reports no exit; its pairs are simply forgotten.
    std::erase_if(m_contacts, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
}

void PointMassWorld::addJoint(DistanceJoint& joint) {
    if (joint.world() == this) return;
    if (joint.world()) joint.world()->removeJoint(joint);
    joint.attach(this);
    m_joints.push_back(&joint);
}

void PointMassWorld::removeJoint(DistanceJoint& joint) {
    if (joint.world() != this) return;
    std::erase(m_joints, &joint);
    joint.attach(nullptr);
}

void PointMassWorld::setGravity(Vector3 g) {
    if (!finite(g)) {
        Log::error("Physics.gravity: not a finite vector, ignored");
        return;
    }
    m_gravity = g;
}

void PointMassWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::error("Physics.ignoreLayerCollision: layers are 0..31");
        return;
    }
    auto set = [&](int a, int b) {
        if (ignore) {
            m_ignoreLayers[static_cast<size_t>(a)] |= (1u << b);
        } else {
            m_ignoreLayers[static_cast<size_t>(a)] &= ~(1u << b);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool PointMassWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (m_ignoreLayers[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

bool PointMassWorld::layersCollide(int a, int b) const { return !getIgnoreLayerCollision(a, b); }

void PointMassWorld::moveShapesWithBodies(const std::vector<Vector3>& before) {
    // Sorted by body for the look-ups below.
    m_delta.clear();
    for (size_t i = 0; i < m_bodies.size(); ++i) m_delta.emplace_back(m_bodies[i], m_bodies[i]->position() - before[i]);
    std::sort(m_delta.begin(), m_delta.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (ShapeEntry& e : m_shapes) {
        const PhysicsBody* body = e.shape->body();
        if (!body) continue;
        auto it = std::lower_bound(m_delta.begin(), m_delta.end(), body,
                                   [](const auto& entry, const PhysicsBody* b) { return entry.first < b; });
        if (it != m_delta.end() && it->first == body) e.shape->movePose(it->second);
    }
}

void PointMassWorld::solveJoints() {
    for (DistanceJoint* j : m_joints) {
        PhysicsBody* a = j->body();
        if (!j->enabled() || !a || a->world() != this) continue;
        PhysicsBody* b = j->connectedBody();
        if (b && b->world() != this) b = nullptr;
        float limit = j->limit();
        Vector3 d = j->anchorWorld() - j->connectedAnchorWorld();
        float dist = d.magnitude();
        if (!(dist > limit) || !std::isfinite(dist)) continue;
        float invA = a->inverseMass(), invB = b ? b->inverseMass() : 0.0f;
        float total = invA + invB;
        if (total <= 0.0f) continue;
        Vector3 n = d / dist;
        float excess = dist - limit;
        a->translate(n * (-excess * invA / total));
        if (b) b->translate(n * (excess * invB / total));
        // The part of the motion that stretches the line is taken away (or turned back by the bounciness).
        Vector3 vb = b ? b->velocity() : Vector3::zero();
        float vn = Vector3::dot(a->velocity() - vb, n);
        if (vn > 0.0f) {
            float jImpulse = vn * (1.0f + j->bounciness()) / total;
            a->setVelocity(a->velocity() - n * (jImpulse * invA));
            if (b) b->setVelocity(b->velocity() + n * (jImpulse * invB));
        }
    }
}

const PointMassWorld::PairState* PointMassWorld::findPair(const Contacts& contacts, const PairKey& key) {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != contacts.end() && it->first == key ? &it->second : nullptr;
}

void PointMassWorld::findContacts(Contacts& found) {
    found.clear();
    std::vector<SweepItem>& items = m_items;
    items.clear();
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        if (m_shapes[i].shape->enabled()) items.push_back({i, m_shapes[i].shape->worldBounds()});
    }
    // Sweep along x: only shapes whose x ranges meet are tested.
    std::sort(items.begin(), items.end(),
              [](const SweepItem& l, const SweepItem& r) { return l.bounds.min().x < r.bounds.min().x; });
    for (size_t i = 0; i < items.size(); ++i) {
        Vector3 maxI = items[i].bounds.max();
        for (size_t k = i + 1; k < items.size(); ++k) {
            Vector3 minK = items[k].bounds.min();
            if (minK.x > maxI.x + kContactOffset) break;
            const ShapeEntry& ea = m_shapes[items[i].index];
            const ShapeEntry& eb = m_shapes[items[k].index];
            PhysicsShape& a = *ea.shape;
            PhysicsShape& b = *eb.shape;
            PhysicsBody* ba = a.body() && a.body()->world() == this ? a.body() : nullptr;
            PhysicsBody* bb = b.body() && b.body()->world() == this ? b.body() : nullptr;
            if (!ba && !bb) continue;          // two static shapes never meet
            if (ba && ba == bb) continue;      // parts of one body
            if (!layersCollide(a.layer(), b.layer())) continue;
            Bounds ga = items[i].bounds, gb = items[k].bounds;
            ga.expand(kContactOffset);
            if (!ga.intersects(gb)) continue;
            bool trigger = a.isTrigger() || b.isTrigger();
            bool dynamicA = ba && ba->isDynamic(), dynamicB = bb && bb->isDynamic();
            // Solid contacts need a moving, non-kinematic body on one side.
            if (!trigger && !dynamicA && !dynamicB) continue;
            std::optional<Contact> c = contactOf(a, b);
            if (!c) continue;
            PairKey key = ea.id < eb.id ? PairKey{ea.id, eb.id} : PairKey{eb.id, ea.id};
            found.emplace_back(key, PairState{trigger});  // each pair is met once
            if (trigger || c->separation >= 0.0f) continue;
            float invA = dynamicA ? ba->inverseMass() : 0.0f;
            float invB = dynamicB ? bb->inverseMass() : 0.0f;
            float total = invA + invB;
            if (total <= 0.0f) continue;
            float depth = -c->separation;
            if (dynamicA) ba->translate(c->normal * (-depth * invA / total));
            if (dynamicB) bb->translate(c->normal * (depth * invB / total));
            Vector3 va = ba ? ba->velocity() : Vector3::zero();
            Vector3 vb = bb ? bb->velocity() : Vector3::zero();
            float vn = Vector3::dot(vb - va, c->normal);
            if (vn < 0.0f) {
                float jImpulse = -vn / total;
                if (dynamicA) ba->setVelocity(va - c->normal * (jImpulse * invA));
                if (dynamicB) bb->setVelocity(vb + c->normal * (jImpulse * invB));
            }
        }
    }
}

void PointMassWorld::simulate(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    std::vector<Vector3>& before = m_before;
    before.resize(m_bodies.size());
    for (size_t i = 0; i < m_bodies.size(); ++i) before[i] = m_bodies[i]->position();
    for (PhysicsBody* b : m_bodies) b->integrate(m_gravity, dt);
    moveShapesWithBodies(before);

    std::vector<Vector3>& mid = m_mid;
    mid.resize(m_bodies.size());
    for (size_t i = 0; i < m_bodies.size(); ++i) mid[i] = m_bodies[i]->position();
    Contacts& found = m_found;
    findContacts(found);
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    solveJoints();
    moveShapesWithBodies(mid);

    auto relVel = [&](uint64_t a, uint64_t b) {
        PhysicsBody* ba = m_byId[a]->body();
        PhysicsBody* bb = m_byId[b]->body();
        return (ba ? ba->velocity() : Vector3::zero()) - (bb ? bb->velocity() : Vector3::zero());
    };
    auto queue = [&](const PairKey& key, bool trigger, int phase) {
        eContactEvent ev = trigger ? (phase == 0 ? eContactEvent::TriggerEnter
                                                 : phase == 1 ? eContactEvent::TriggerStay : eContactEvent::TriggerExit)
                                   : (phase == 0 ? eContactEvent::CollisionEnter
                                                 : phase == 1 ? eContactEvent::CollisionStay
                                                              : eContactEvent::CollisionExit);
        Vector3 v = relVel(key.first, key.second);
        m_pending.push_back({ev, key.first, key.second, v});
        m_pending.push_back({ev, key.second, key.first, -v});
    };
    for (const auto& [key, state] : m_contacts) {
        const PairState* now = findPair(found, key);
        // A pair that changed between trigger and solid ends as one kind and starts as the other.
        if (!now || now->trigger != state.trigger) queue(key, state.trigger, 2);
    }
    for (const auto& [key, state] : found) {
        const PairState* was = findPair(m_contacts, key);
        queue(key, state.trigger, !was || was->trigger != state.trigger ? 0 : 1);
    }
    m_contacts.swap(found);
}

void PointMassWorld::dispatchContacts() {
    // The spare list takes this step's events (a receiver that steps again finds it empty and uses its own).
    std::vector<PendingEvent> events = std::move(m_dispatching);
    events.clear();
    events.swap(m_pending);
    for (const PendingEvent& e : events) {
        // A receiver may remove shapes; those that have gone are skipped.
        auto self = m_byId.find(e.self);
        auto other = m_byId.find(e.other);
        if (self == m_byId.end() || other == m_byId.end()) continue;
        PhysicsContactReceiver* receiver = self->second->receiver();
        if (receiver) receiver->onPhysicsContact(e.event, *self->second, *other->second, e.relativeVelocity);
    }
    events.clear();
    m_dispatching = std::move(events);
}

std::vector<RaycastHit> PointMassWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (!finite(ray.origin) || !finite(ray.direction) || std::isnan(maxDistance) || maxDistance < 0.0f) return hits;
    for (const ShapeEntry& e : m_shapes) {
        PhysicsShape& s = *e.shape;
        if (!s.enabled()) continue;
        if (((static_cast<uint32_t>(layerMask) >> s.layer()) & 1u) == 0) continue;
        if (s.isTrigger() && !m_queriesHitTriggers) continue;
        if (std::optional<RaycastHit> hit = s.raycast(ray, maxDistance)) {
            hit->shape = &s;
            hits.push_back(*hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PointMassWorld::raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = raycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace Engine
