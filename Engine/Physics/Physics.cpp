/*
 * Gives the program one current physics world and drives its steps. A frame hook calls the fixed
 * step, which simulates if automatic simulation is on: clients first copy their state in, the
 * world steps, clients read results back, and contacts go out last. Queries and settings pass
 * straight to the current world.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/PointMassWorld.h"

namespace Engine {

namespace {

struct PhysicsState {
    std::unique_ptr<PhysicsWorld> world = std::make_unique<PointMassWorld>();
    bool autoSimulation = true;
    std::vector<PhysicsSyncClient*> clients;
    std::vector<PhysicsSyncClient*> stepClients;  // the copy a step walks, kept between steps
    bool simulating = false;
};

PhysicsState& state() {
    static PhysicsState s;
    return s;
}

}  // namespace

PhysicsWorld& Physics::world() { return *state().world; }

void Physics::setWorld(std::unique_ptr<PhysicsWorld> world) {
    if (!world) {
        Log::error("Physics.setWorld: no world given; the current one stays");
        return;
    }
    // The previous world is destroyed here, so references taken from world() earlier end with it.
    state().world = std::move(world);
}

// Replaces the world and turns automatic simulation on; registered sync clients stay in the list.
void Physics::reset() {
    state().world = std::make_unique<PointMassWorld>();
    state().autoSimulation = true;
}

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::setGravity(Vector3 g) { world().setGravity(g); }
bool Physics::autoSimulation() { return state().autoSimulation; }
void Physics::setAutoSimulation(bool on) { state().autoSimulation = on; }
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool hit) { world().setQueriesHitTriggers(hit); }
void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    world().ignoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::getIgnoreLayerCollision(int layerA, int layerB) { return world().getIgnoreLayerCollision(layerA, layerB); }

void Physics::simulate(float step) {
    PhysicsState& s = state();
    if (s.simulating) {
        Log::error("Physics.simulate: called from inside a step; ignored");
        return;
    }
    s.simulating = true;
    // Clients may leave during the calls; each is looked up again before it is called.
    std::vector<PhysicsSyncClient*>& clients = s.stepClients;  // steps never nest (checked above)
    // Walking a copy lets clients join or leave during the calls without breaking the loop. One
    // that joins midway is first called in the next step.
    clients.assign(s.clients.begin(), s.clients.end());
    // Compares addresses only and never follows the pointer, which may belong to a client already
    // destroyed.
    auto live = [&](PhysicsSyncClient* c) { return std::find(s.clients.begin(), s.clients.end(), c) != s.clients.end(); };
    for (PhysicsSyncClient* c : clients) {
        if (live(c)) c->beforePhysicsStep();
    }
    s.world->simulate(step);
    for (PhysicsSyncClient* c : clients) {
        if (live(c)) c->afterPhysicsStep();
    }
    // Cleared before contacts are sent, so a contact handler may itself call simulate or change
    // the world's contents after the step is done.
    s.simulating = false;
    s.world->dispatchContacts();
}

void Physics::fixedStep() {
    if (state().autoSimulation) simulate(Time::fixedDeltaTime());
}

void Physics::installFrameHook() {
    // Zero means not yet installed. Every collider calls this from awake, but once a nonzero id is
    // stored no second hook is added, which would step physics twice a frame.
    static int hook = 0;
    if (hook == 0) hook = Frame::addEngineHook(eFramePhase::FixedStep, [] { Physics::fixedStep(); }, 0, "physics");
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask) {
    return world().raycast(ray, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return world().raycastAll(ray, maxDistance, layerMask);
}

void Physics::addSyncClient(PhysicsSyncClient* client) {
    if (!client) return;
    auto& c = state().clients;
    // A client is listed once however often it is added, so it gets one call per phase and a
    // single removal is enough.
    if (std::find(c.begin(), c.end(), client) == c.end()) c.push_back(client);
}

void Physics::removeSyncClient(PhysicsSyncClient* client) { std::erase(state().clients, client); }

}  // namespace Engine
