#pragma once
// The engine's own physics: point-mass bodies, box and sphere shapes, distance-limit joints, contacts
// with a small contact offset and no restitution.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

class PointMassWorld : public PhysicsWorld {
public:
    // Shapes closer than this count as touching; resting bodies keep their contacts.
    static constexpr float kContactOffset = 0.01f;

    PointMassWorld();
    ~PointMassWorld() override;

    void addBody(PhysicsBody& body) override;
    void removeBody(PhysicsBody& body) override;
    void addShape(PhysicsShape& shape) override;
    void removeShape(PhysicsShape& shape) override;
    void addJoint(DistanceJoint& joint) override;
    void removeJoint(DistanceJoint& joint) override;

    void simulate(float dt) override;
    void dispatchContacts() override;

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask) override;
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask) override;

    Vector3 gravity() const override { return m_gravity; }
    void setGravity(Vector3 g) override;
    void ignoreLayerCollision(int layerA, int layerB, bool ignore) override;
    bool getIgnoreLayerCollision(int layerA, int layerB) const override;
    bool queriesHitTriggers() const override { return m_queriesHitTriggers; }
    void setQueriesHitTriggers(bool hit) override { m_queriesHitTriggers = hit; }

    int bodyCount() const override { return static_cast<int>(m_bodies.size()); }
    int shapeCount() const override { return static_cast<int>(m_shapes.size()); }
    int contactCount() const { return static_cast<int>(m_contacts.size()); }

private:
    struct ShapeEntry {
        PhysicsShape* shape;
        uint64_t id;
    };
    struct PairState {
        bool trigger;
    };
    struct PendingEvent {
        eContactEvent event;
        uint64_t self;
        uint64_t other;
        Vector3 relativeVelocity;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;  // lower id first
    // Pairs in touch, sorted by key (a sorted list rather than a map, so that a step allocates nothing).
    using Contacts = std::vector<std::pair<PairKey, PairState>>;
    struct SweepItem {
        size_t index;
        Bounds bounds;
    };

    void moveShapesWithBodies(const std::vector<Vector3>& before);
    void solveJoints();
    void findContacts(Contacts& found);
    static const PairState* findPair(const Contacts& contacts, const PairKey& key);
    bool layersCollide(int a, int b) const;

    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    bool m_queriesHitTriggers = true;
    std::array<uint32_t, 32> m_ignoreLayers{};  // bit b of entry a: layers a and b never touch
    std::vector<PhysicsBody*> m_bodies;
    std::vector<ShapeEntry> m_shapes;
    std::unordered_map<uint64_t, PhysicsShape*> m_byId;
    std::vector<DistanceJoint*> m_joints;
    Contacts m_contacts;
    std::vector<PendingEvent> m_pending;
    // Scratch kept from step to step.
    std::vector<Vector3> m_before, m_mid;
    std::vector<std::pair<const PhysicsBody*, Vector3>> m_delta;
    std::vector<SweepItem> m_items;
    Contacts m_found;
    std::vector<PendingEvent> m_dispatching;
    uint64_t m_nextId = 1;
};

}  // namespace Engine
