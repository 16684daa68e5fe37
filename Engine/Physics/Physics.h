#pragma once
// The physics the game calls: the current world (replaceable), gravity, raycasts, the automatic
// simulation switch and the manual step.
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/PhysicsTypes.h"

namespace Engine {

class PhysicsWorld;

// Moves scene state into the world before a step and back after it (the rigid body and collider components).
class PhysicsSyncClient {
public:
    virtual ~PhysicsSyncClient() = default;
    virtual void beforePhysicsStep() = 0;
    virtual void afterPhysicsStep() = 0;
};

class Physics {
public:
    static PhysicsWorld& world();
    // Another simulation in place of the point-mass one; bodies and shapes must be added again.
    static void setWorld(std::unique_ptr<PhysicsWorld> world);
    // A fresh point-mass world with default settings (tests).
    static void reset();

    static Vector3 gravity();
    static void setGravity(Vector3 g);
    static bool autoSimulation();
    static void setAutoSimulation(bool on);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    // One step of `step` seconds: scene to world, simulation, world to scene, then the contact callbacks.
    static void simulate(float step);
    // The frame loop's fixed step: simulates one fixed step when automatic simulation is on.
    static void fixedStep();
    // Puts `fixedStep` into the frame loop's fixed-step phase once (the physics components do it).
    static void installFrameHook();

    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = kAllLayers);
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = kAllLayers);

    static void addSyncClient(PhysicsSyncClient* client);
    static void removeSyncClient(PhysicsSyncClient* client);
};

}  // namespace Engine
