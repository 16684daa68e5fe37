#pragma once
// What the engine asks of a physics simulation. The components talk to this seam only, so another
// simulation can take the place of the point-mass one (`Physics::setWorld`).
#include <optional>
#include <vector>

#include "Engine/Math/Ray.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class PhysicsBody;
class PhysicsShape;
class DistanceJoint;

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;

    // Registration; a body, shape or joint leaves its world by itself when it is destroyed.
    virtual void addBody(PhysicsBody& body) = 0;
    virtual void removeBody(PhysicsBody& body) = 0;
    virtual void addShape(PhysicsShape& shape) = 0;
    virtual void removeShape(PhysicsShape& shape) = 0;
    virtual void addJoint(DistanceJoint& joint) = 0;
    virtual void removeJoint(DistanceJoint& joint) = 0;

    // One step of `dt` seconds; contacts found are kept until `dispatchContacts`.
    virtual void simulate(float dt) = 0;
    // Hands the contacts of the last steps to the shapes' receivers (enter, stay, exit).
    virtual void dispatchContacts() = 0;

    virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask) = 0;
    // Every hit, nearest first.
    virtual std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask) = 0;

    virtual Vector3 gravity() const = 0;
    virtual void setGravity(Vector3 g) = 0;
    virtual void ignoreLayerCollision(int layerA, int layerB, bool ignore) = 0;
    virtual bool getIgnoreLayerCollision(int layerA, int layerB) const = 0;
    virtual bool queriesHitTriggers() const = 0;
    virtual void setQueriesHitTriggers(bool hit) = 0;

    virtual int bodyCount() const = 0;
    virtual int shapeCount() const = 0;
};

}  // namespace Engine
