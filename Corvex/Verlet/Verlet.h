#pragma once
// A small position-based particle solver: each step carries motion over with friction, adds gravity, then
// relaxes the distance constraints and the pins sixty times.
#include <memory>
#include <vector>

#include "Corvex/Verlet/Constraint.h"
#include "Corvex/Verlet/VerletParticle.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class Verlet {
public:
    static constexpr int kRelaxPasses = 60;

    virtual ~Verlet() = default;

    void ForceUpdate(float deltaTime);
    // Every constraint that is exactly a distance constraint; pins and other kinds keep theirs.
    void SetStiffness(float stiffness);

    void Dispose() { Dispose(true); }

    Engine::Vector3 Gravity() const { return m_gravity; }
    void setGravity(Engine::Vector3 gravity) { m_gravity = gravity; }
    float Friction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }

    std::vector<std::shared_ptr<VerletParticle>> particles;
    std::vector<std::shared_ptr<Constraint>> constraints;

protected:
    virtual void Dispose(bool disposing);

private:
    // The relaxation runs on a flat copy of the positions: one index pair per distance, one index per pin.
    // The layout is kept between steps and rebuilt only when the lists no longer match it.
    struct FlatDistance {
        int a;
        int b;
        float stiffness;
        float distance;
    };
    struct FlatPin {
        int a;
        Engine::Vector3 pos;
    };
    bool layoutMatches() const;
    void relaxChain(float dt, float stepCoef);
    void relaxAny(float dt, float stepCoef);
    void rebuildLayout();
    int slotOf(VerletParticle* particle);

    Engine::Vector3 m_gravity{0.0f, 0.2f, 0.0f};
    float m_friction = 0.99f;
    std::vector<const Constraint*> m_layoutConstraints;  // the lists the layout was made from
    std::vector<const VerletParticle*> m_layoutParticles;
    std::vector<VerletParticle*> m_slots;                 // particle of each flat position
    std::vector<DistanceConstraint*> m_distances;         // in list order, parallel to m_flatDistances
    std::vector<PinConstraint*> m_pins;                   // in list order, parallel to m_flatPins
    std::vector<FlatDistance> m_flatDistances;
    std::vector<FlatPin> m_flatPins;
    std::vector<Engine::Vector3> m_pos;
    // A rope: distance i joins slots i and i+1, pins only on the two end slots. Its passes can then run
    // as a wavefront (see relaxChain).
    bool m_isChain = false;
    std::vector<FlatPin> m_startPins;
    std::vector<FlatPin> m_endPins;
};

}  // namespace Corvex
